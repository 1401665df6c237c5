// Making the application object: the toolkit's messages and stderr are held while it opens the
// display, and one clear line replaces a toolkit trace when that fails. Also the one-line end
// of any start-up that fails.
#pragma once

#include <QApplication>
#include <memory>

namespace sealwright {

// Creates the application object. When it can't show a window, prints one line on stderr that
// names the cause and ends the process with status 1 instead:
// - no display is named (none of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY is set),
// - the display named doesn't answer,
// - the platform plugin asked for is not installed, can't be loaded, or fails to start,
// - the platform has no screen (as linuxfb without a framebuffer).
[[nodiscard]] std::unique_ptr<QApplication> start_application(int& argc, char** argv);

// Ends the process with status 1 and line (which ends in a newline) on stderr, and nothing else:
// what the libraries below the toolkit wrote while the application object was being made is
// dropped. Safe from anywhere during start-up, also when memory has run out: it allocates
// nothing and runs no destructors.
[[noreturn]] void end_start_up(const char* line) noexcept;

} // namespace sealwright
