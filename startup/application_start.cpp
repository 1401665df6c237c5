// Making the application object, with the toolkit's messages and stderr held meanwhile.
#include "startup/application_start.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace sealwright {

namespace {

bool is_set(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

// The variables that choose the display, as "NAME=value, ...".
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

// While the application object is made, whatever the libraries below the toolkit write to
// stderr themselves (libwayland-client does, for one) goes to a file in memory instead. It is
// passed on once the start has succeeded, and dropped when it has failed.
class HeldStderr {
public:
    void hold() noexcept {
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        held_ = ::memfd_create("sealwright-start-up-stderr", MFD_CLOEXEC);
        if (saved_ < 0 || held_ < 0 || ::dup2(held_, STDERR_FILENO) != STDERR_FILENO) {
            restore(false);
        }
    }
    // Points stderr back where it was; with pass_on, writes there what was held.
    void restore(bool pass_on) noexcept {
        if (saved_ >= 0) {
            std::fflush(stderr);
            (void)::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            if (pass_on) {
                pass_on_held();
            }
        }
        if (held_ >= 0) {
            ::close(held_);
        }
        saved_ = -1;
        held_ = -1;
    }

private:
    void pass_on_held() const noexcept {
        char buffer[4096];
        off_t offset = 0;
        ssize_t got = 0;
        while ((got = ::pread(held_, buffer, sizeof buffer, offset)) > 0) {
            offset += got;
            for (ssize_t done = 0; done < got;) {
                const ssize_t written =
                    ::write(STDERR_FILENO, buffer + done, static_cast<std::size_t>(got - done));
                if (written <= 0) {
                    return;
                }
                done += written;
            }
        }
    }

    int saved_ = -1;
    int held_ = -1;
};
HeldStderr held_stderr;

[[noreturn]] void fail(const std::string& reason) {
    held_stderr.restore(false);
    const std::string displays = named_displays();
    std::fprintf(stderr, "sealwright: cannot start: %s%s\n", reason.c_str(),
                 displays.empty() ? "" : (" (" + displays + ")").c_str());
    std::fflush(stderr);
    // Called from within the toolkit's start-up, where running destructors isn't safe.
    std::_Exit(1);
}

// While the application object is made, the toolkit's messages are held back: if it fails, one
// line of our own replaces its trace; otherwise they are passed on.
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

// What the platform plugins said about a failed start, read from their messages. Qt has said
// these words since Qt 5; should they change, the fatal message itself is shown instead.
std::string cause_of_failed_start(const QString& fatal_text) {
    const QLatin1String plugin_loading("qt.qpa.plugin");
    for (const HeldMessage& message : held_messages) {
        // A plugin that was loaded and then could not reach its display server says so:
        // xcb "could not connect to display :1", Wayland "Failed to create wl_display (...)".
        if (plugin_loading != QLatin1String(message.category ? message.category : "") &&
            message.text.contains(QLatin1String("display"), Qt::CaseInsensitive)) {
            return "could not connect to the display";
        }
    }
    // "Could not find the Qt platform plugin "x" in ..." for one that isn't installed, and
    // "Could not load the Qt platform plugin "x" in ... even though it was found." for one that
    // is, but whose libraries can't be loaded or which could not start.
    static const QRegularExpression plugin_message(
        QStringLiteral("^Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    for (auto message = held_messages.rbegin(); message != held_messages.rend(); ++message) {
        const QRegularExpressionMatch match = plugin_message.match(message->text);
        if (match.hasMatch()) {
            const std::string plugin = match.captured(2).toStdString();
            return match.captured(1) == QLatin1String("find")
                       ? "the Qt platform plugin \"" + plugin + "\" is not installed"
                       : "the Qt platform plugin \"" + plugin + "\" could not be loaded";
        }
    }
    const QString first_line = fatal_text.section(u'\n', 0, 0).trimmed();
    return "the display platform failed to start: " + first_line.toStdString();
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        fail(cause_of_failed_start(text));
    }
    held_messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

void end_start_up(const char* line) noexcept {
    // Two threads may fail at once; the first one's line ends the process.
    static std::atomic_flag ending;
    if (ending.test_and_set()) {
        for (;;) {
            ::pause();
        }
    }
    held_stderr.restore(false);
    for (std::size_t done = 0, size = std::strlen(line); done < size;) {
        const ssize_t written = ::write(STDERR_FILENO, line + done, size - done);
        if (written <= 0) {
            break;
        }
        done += std::size_t(written);
    }
    std::_Exit(1);
}

std::unique_ptr<QApplication> start_application(int& argc, char** argv) {
    if (!is_set("QT_QPA_PLATFORM") && !is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY")) {
        fail("no display found (DISPLAY/WAYLAND_DISPLAY not set)");
    }
    previous_handler = qInstallMessageHandler(hold_message);
    held_stderr.hold();
    auto app = std::make_unique<QApplication>(argc, argv);
    // A platform without a screen (linuxfb without a framebuffer, for one) starts, but the first
    // window would end the program in an abort.
    if (QGuiApplication::primaryScreen() == nullptr) {
        fail("no screen found");
    }
    held_stderr.restore(true);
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
