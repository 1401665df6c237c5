// Loading the system's font configuration ahead of the window's first text.
#pragma once

#include <thread>

namespace sealwright {

// Reads fontconfig's configuration and font caches (FcInit) on a second thread. Without it, the
// first text field of the window does this on the main thread: 27.5 M instructions, a quarter of
// the start-up's, about 9 ms of CPU time in which nothing else happens. With it, the work
// overlaps with connecting to the display, which mostly waits on the display server; on X11,
// finish() found it done in every start measured (docs/startup.md).
class FontWarmUp {
public:
    FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    ~FontWarmUp() = default;

    // Waits until the configuration is loaded. Call it before the first font is used, so that
    // the toolkit finds the configuration ready instead of loading a second one alongside.
    void finish();

private:
    std::jthread thread_;
};

} // namespace sealwright
