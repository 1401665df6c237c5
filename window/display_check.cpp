#include "window/display_check.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace sealwright {

namespace {

bool is_set(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

[[noreturn]] void fail(const std::string& reason) {
    std::fprintf(stderr, "sealwright: cannot start: %s\n", reason.c_str());
    std::fflush(stderr);
    // Called from within the toolkit's start-up, where running destructors isn't safe.
    std::_Exit(1);
}

std::string named_displays() {
    std::string names;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (is_set(name)) {
            names += names.empty() ? "" : ", ";
            names += std::string(name) + "=" + qgetenv(name).toStdString();
        }
    }
    return names;
}

// While the application object is made, the toolkit's messages are held back: if it fails
// for want of a display, one line of our own replaces its trace; otherwise they are passed on.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held_messages;
QtMessageHandler previous_handler = nullptr;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        fail("could not connect to the display (" + named_displays() + ")");
    }
    held_messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> open_display(int& argc, char** argv) {
    if (!is_set("QT_QPA_PLATFORM") && !is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY")) {
        fail("no display found (DISPLAY/WAYLAND_DISPLAY not set)");
    }
    previous_handler = qInstallMessageHandler(hold_message);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous_handler);
    for (const HeldMessage& message : held_messages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    held_messages.clear();
    return app;
}

} // namespace sealwright
