// Ends a Qt program at its first frame, for the start-up map (bench/startup_map.py); nothing of
// it is in the program. Loaded with LD_PRELOAD, it watches the application's events from the
// moment the application object is made. Right after the first Expose event of a shown window
// has been handled (the first frame is painted by then), it writes one line of what the process
// has used so far and ends the process with status 0, before any window closes or any
// destructor runs:
//   main_thread_cpu_ms  the main thread's processor time (CLOCK_THREAD_CPUTIME_ID)
//   process_cpu_ms      user + system time of every thread of the process (getrusage)
//   vm_rss_kib          the resident memory (VmRSS of /proc/self/status)
//   trim_returned_kib   how much less resident memory malloc_trim(0) leaves then
// to the file that SEALWRIGHT_FIRST_FRAME_REPORT names, or to stderr; and, when
// SEALWRIGHT_FIRST_FRAME_SMAPS names a file, a copy of /proc/self/smaps there first.
//
// Each of these, set to 1, makes a start as a program changed for one item of the start-up
// would make it, without a change to the program:
//   SEALWRIGHT_FIRST_FRAME_NO_FONT_WARM_UP      FcInit called from any thread but the main one
//                                               does nothing, which turns a font warm-up on a
//                                               second thread off: the toolkit then loads the
//                                               font configuration on the main thread, as it
//                                               would without the warm-up;
//   SEALWRIGHT_FIRST_FRAME_LIBCRYPTO_AT_START   libcrypto is loaded, and every function the
//                                               program calls looked up in it, as the application
//                                               object is made, before any window;
//   SEALWRIGHT_FIRST_FRAME_ICON_BEFORE_MAP      what a window has queued for itself by the time
//                                               its native window is about to be shown runs
//                                               then, before the map request: a window icon
//                                               queued at show is set before the map, as one set
//                                               at construction would be;
//   SEALWRIGHT_FIRST_FRAME_DECODE_WINDOW_ICON   every size of each window's icon is drawn at the
//                                               first frame and held, before the figures are
//                                               read, as an icon decoded whole at load and kept
//                                               would hold them;
//   SEALWRIGHT_FIRST_FRAME_DETECT_IMAGE_FORMAT  QImageReader::setAutoDetectImageFormat(false) is
//                                               taken as true: an image reader named a format
//                                               also asks every image format plugin;
//   SEALWRIGHT_FIRST_FRAME_KEEP_STYLE           QApplication::setStyle does nothing: the style
//                                               that QApplication made stays, without a proxy
//                                               the program puts over it.
#include "core/libcrypto_functions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool variant(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

long vm_rss_kib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

double ms_of(const timeval& time) {
    return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0;
}

// Copies /proc/self/smaps to the file SEALWRIGHT_FIRST_FRAME_SMAPS names, when it names one:
// the resident memory mapping by mapping, to see where it goes.
void copy_smaps() {
    const char* path = std::getenv("SEALWRIGHT_FIRST_FRAME_SMAPS");
    if (path == nullptr || *path == '\0') {
        return;
    }
    std::FILE* in = std::fopen("/proc/self/smaps", "r");
    std::FILE* out = std::fopen(path, "w");
    char buffer[4096];
    std::size_t got = 0;
    while (in != nullptr && out != nullptr &&
           (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (std::fwrite(buffer, 1, got, out) != got) {
            std::_Exit(3);
        }
    }
    if (in == nullptr || out == nullptr || std::fclose(out) != 0) {
        std::_Exit(3);
    }
    std::fclose(in);
}

// Draws every size of every top-level window's icon, and holds the pixmaps until the end.
void decode_window_icons() {
    static QList<QPixmap> held;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QIcon icon = window->windowIcon();
        for (const QSize size : icon.availableSizes()) {
            held.append(icon.pixmap(size));
            if (held.constLast().isNull()) {
                std::_Exit(3);
            }
        }
    }
}

// Loads libcrypto and looks up every function the program calls in it, as the program does on
// first use; the library stays loaded.
void load_libcrypto() {
    void* library = ::dlopen(sealwright::libcrypto::library_name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::_Exit(3);
    }
#define SEALWRIGHT_FIRST_FRAME_LOOK_UP(name)                                                       \
    if (::dlvsym(library, #name, sealwright::libcrypto::symbol_version) == nullptr) {              \
        std::_Exit(3);                                                                             \
    }
    SEALWRIGHT_LIBCRYPTO_FUNCTIONS(SEALWRIGHT_FIRST_FRAME_LOOK_UP)
#undef SEALWRIGHT_FIRST_FRAME_LOOK_UP
}

[[noreturn]] void report_and_end() {
    if (variant("SEALWRIGHT_FIRST_FRAME_DECODE_WINDOW_ICON")) {
        decode_window_icons();
    }
    copy_smaps();
    timespec thread_time = {};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread_time) != 0) {
        std::_Exit(3);
    }
    rusage usage = {};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        std::_Exit(3);
    }
    const long rss = vm_rss_kib();
    malloc_trim(0);
    const long trimmed = vm_rss_kib();
    char line[256];
    const int length = std::snprintf(
        line, sizeof line,
        "main_thread_cpu_ms=%.3f process_cpu_ms=%.3f vm_rss_kib=%ld trim_returned_kib=%ld\n",
        double(thread_time.tv_sec) * 1000.0 + double(thread_time.tv_nsec) / 1e6,
        ms_of(usage.ru_utime) + ms_of(usage.ru_stime), rss, rss - trimmed);
    std::FILE* out = stderr;
    const char* path = std::getenv("SEALWRIGHT_FIRST_FRAME_REPORT");
    if (path != nullptr && *path != '\0') {
        out = std::fopen(path, "w");
        if (out == nullptr) {
            std::_Exit(3);
        }
    }
    if (length <= 0 || std::fputs(line, out) < 0 || std::fflush(out) != 0) {
        std::_Exit(3);
    }
    std::_Exit(0);
}

class FirstFrame final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && icon_before_map_) {
            // A window's Show event comes right before its native window is shown.
            if (auto* window = qobject_cast<QWindow*>(watched)) {
                run_queued_calls_of(window);
            }
        }
        if (!seen_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                seen_ = true;
                // Queued: runs once the Expose event, and the paint it brings, is handled.
                const auto report = [] {
                    report_and_end();
                };
                QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void run_queued_calls_of(const QWindow* window) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window) {
                QCoreApplication::sendPostedEvents(widget, QEvent::MetaCall);
            }
        }
    }

    bool seen_ = false;
    const bool icon_before_map_ = variant("SEALWRIGHT_FIRST_FRAME_ICON_BEFORE_MAP");
};

void watch_application() {
    if (variant("SEALWRIGHT_FIRST_FRAME_LIBCRYPTO_AT_START")) {
        load_libcrypto();
    }
    QCoreApplication* app = QCoreApplication::instance();
    auto* watcher = new FirstFrame;
    watcher->moveToThread(app->thread());
    app->installEventFilter(watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_application)

extern "C" FcBool FcInit() {
    using Real = FcBool (*)();
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "FcInit"));
    if (variant("SEALWRIGHT_FIRST_FRAME_NO_FONT_WARM_UP") &&
        getpid() != pid_t(syscall(SYS_gettid))) {
        return FcTrue;
    }
    return real != nullptr ? real() : FcFalse;
}

// Qt's own, called through this one: the program's calls find this definition first.
void QImageReader::setAutoDetectImageFormat(bool enabled) {
    using Real = void (*)(QImageReader*, bool);
    static const auto real =
        reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN12QImageReader24setAutoDetectImageFormatEb"));
    if (real == nullptr) {
        std::_Exit(3);
    }
    real(this, enabled || variant("SEALWRIGHT_FIRST_FRAME_DETECT_IMAGE_FORMAT"));
}

void QApplication::setStyle(QStyle* style) {
    using Real = void (*)(QStyle*);
    static const auto real =
        reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN12QApplication8setStyleEP6QStyle"));
    if (real == nullptr) {
        std::_Exit(3);
    }
    if (!variant("SEALWRIGHT_FIRST_FRAME_KEEP_STYLE")) {
        real(style);
    }
}
