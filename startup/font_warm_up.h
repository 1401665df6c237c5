// Loading the system's font configuration ahead of the window's first text.
#pragma once

#include <thread>

namespace sealwright {

// Reads fontconfig's configuration and font caches (FcInit) on a second thread. Without it, the
// first text field of the window does this on the main thread, a few milliseconds in which
// nothing else happens; with it, the work overlaps with connecting to the display.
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
