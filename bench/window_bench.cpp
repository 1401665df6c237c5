// What the benchmarks of the real window share.
#include "bench/window_bench.h"

#include "core/key_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <variant>

namespace window_bench {

void fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    // std::_Exit doesn't flush stdio buffers, so result lines still held for a piped stdout would
    // be lost without this.
    std::fflush(nullptr);
    std::_Exit(1);
}

long status_kib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Position 0 makes rfind test only the line's start, and the colon rules out longer field
        // names that begin alike.
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    fail("no " + field + " in /proc/self/status");
}

KeyFileDirectory::KeyFileDirectory() {
    if (!dir_.isValid()) {
        fail("cannot make a temporary directory");
    }
    // Comes before write_key_file, which is passed only the key and no folder.
    std::filesystem::current_path(dir_.path().toStdString());
    if (!sealwright::write_key_file(key_text)) {
        fail("cannot write the key file");
    }
}

sealwright::Resources resources() {
    auto loaded = sealwright::load_resources({QStringLiteral(SEALWRIGHT_RES_DIR)});
    if (const auto* failure = std::get_if<sealwright::ResourceFailure>(&loaded)) {
        // fail doesn't return, so std::get below runs only when no failure is held.
        fail(failure->message.toStdString());
    }
    return std::get<sealwright::Resources>(std::move(loaded));
}

void FailingDialogs::stop(const QString& title, const QString& text) {
    fail("the window showed a dialog: " + title.toStdString() + ": " + text.toStdString());
}

void show_until_exposed(QWidget& window) {
    window.show();
    QElapsedTimer waited;
    waited.start();
    // windowHandle() is null until the widget has a native window, hence the order of the tests.
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 10'000) {
            fail("the window was not exposed within 10 s");
        }
        // The 50 ms cap lets the deadline be checked even while events keep coming.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
}

} // namespace window_bench
