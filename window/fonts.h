// The bold font of the window's labels, fields and buttons.
#pragma once

#include <QFont>

namespace sealwright {

// Corbel Bold where it is installed; otherwise DejaVu Sans Bold, or the system's bold sans.
[[nodiscard]] QFont window_font(int point_size);

} // namespace sealwright
