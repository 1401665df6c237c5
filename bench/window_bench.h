// What the benchmarks of the real window share: ending with a message, the process's memory
// figures, a working directory with the benchmarks' key file, the window's images, dialogs that
// stop the benchmark, and a shown window.
#pragma once

#include "window/images/resources.h"
#include "window/messages/dialogs.h"

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace window_bench {

// The key of every benchmark (that of the published Fernet vectors).
inline constexpr std::string_view key_text = "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=";

// Prints "PROGRAM: why" on stderr and ends the process with status 1 at once, after flushing
// what it printed before: no destructor runs, so that a window, a dialog or a thread halfway
// through its work can't hold the end up.
[[noreturn]] void fail(const std::string& why);

// A field of /proc/self/status in KiB (VmRSS, VmHWM).
[[nodiscard]] long status_kib(const std::string& field);

// A fresh temporary directory made the working directory, with the key file in it, for as long
// as this lives: the window's actions read the key file from the working directory.
class KeyFileDirectory {
public:
    KeyFileDirectory();
    [[nodiscard]] QString file_path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// The window's images, from the source tree's res/.
[[nodiscard]] sealwright::Resources resources();

// Any dialog means the action failed: the benchmark stops and says which.
class FailingDialogs final : public sealwright::Dialogs {
public:
    void show_information(const QString& title, const QString& text) override { stop(title, text); }
    void show_warning(const QString& title, const QString& text) override { stop(title, text); }
    void show_error(const QString& title, const QString& text) override { stop(title, text); }
    std::optional<QString> show_word_prompt(const QString& title, const QString& label) override {
        stop(title, label);
    }

private:
    [[noreturn]] static void stop(const QString& title, const QString& text);
};

// Shows window and handles events until it is exposed; fails after 10 s.
void show_until_exposed(QWidget& window);

} // namespace window_bench
