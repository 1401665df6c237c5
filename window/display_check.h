// Starting the toolkit, with one clear line instead of a toolkit trace when there is no display.
#pragma once

#include <QApplication>
#include <memory>

namespace sealwright {

// Creates the application object. When no display can be reached (none is named in DISPLAY or
// WAYLAND_DISPLAY, or the one named doesn't answer), prints one line on stderr and ends the
// process with status 1 instead.
[[nodiscard]] std::unique_ptr<QApplication> open_display(int& argc, char** argv);

} // namespace sealwright
