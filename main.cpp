// Sealwright: turns a line of text into a Fernet token and back.
//
// The start-up, in order: the process is made safe to run (startup/), the display is opened,
// the images and translations are loaded from the folders that resources/ finds (the word list's
// folders are handed on for the strength hint), and the main window (window/) is shown until it
// is closed.
#include "resources/data_folders.h"
#include "startup/application_start.h"
#include "startup/font_warm_up.h"
#include "startup/inherited_state.h"
#include "startup/out_of_memory.h"
#include "startup/process_hardening.h"
#include "window/app_info.h"
#include "window/images/deferred_style_icons.h"
#include "window/images/resources.h"
#include "window/main_window.h"
#include "window/translations/translations.h"
#include "window/word_prompt/strength_hint.h"

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    // Before anything else opens a file: a closed stderr must not become the display connection.
    sealwright::open_closed_standard_streams();
    // A closed pipe on stderr or a file-size limit must not end the program at its next write.
    sealwright::survive_failed_writes();
    // Memory that runs out before the window is up ends the start with one line.
    std::optional<sealwright::OutOfMemoryAtStartUp> out_of_memory(std::in_place);
    sealwright::harden_process();
    // The font configuration loads on a second core while the display connection is made: a
    // quarter of the start-up's instructions off the main thread (docs/startup.md).
    sealwright::FontWarmUp font_warm_up;
    // The program reads no command-line arguments, and Qt is given none to read either: its own
    // options would let an argument choose the platform or the style, or open a style sheet
    // file. Qt is handed the program's name alone; the platform is still chosen through
    // QT_QPA_PLATFORM where it must be.
    static char fallback_name[] = "sealwright";
    static char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
    static int qt_argc = 1;
    const auto app = sealwright::start_application(qt_argc, qt_argv);
    QApplication::setApplicationName(sealwright::app_name);
    QApplication::setApplicationVersion(sealwright::app_version);
    QGuiApplication::setDesktopFileName(sealwright::desktop_file_name);
    // No image format plugin is loaded for an icon that the window shows only when it is too
    // narrow for its menus (docs/startup.md).
    sealwright::defer_standard_icons();

    auto resources = sealwright::load_resources(sealwright::resource_dirs_of_this_process());
    // Joined before anything else can end: the application object, destroyed on the way out,
    // shuts the font configuration down, which must not race with its loading.
    font_warm_up.finish();
    if (const auto* failure = std::get_if<sealwright::ResourceFailure>(&resources)) {
        std::fprintf(stderr, "%s\n", qPrintable(failure->message));
        return 1;
    }
    const auto translations =
        sealwright::load_translations(sealwright::message_languages_of_this_process(),
                                      sealwright::program_resource_dirs_of_this_process());
    sealwright::look_for_common_words_in_program_folders();
    sealwright::MainWindow window(std::get<sealwright::Resources>(resources));
    window.show();
    out_of_memory.reset();
    return QApplication::exec();
}
