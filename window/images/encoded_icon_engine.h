// A window icon that keeps its ICO file encoded and decodes a size only when it is first asked
// for.
#pragma once

#include "window/images/icon_file.h"

#include <QIcon>

namespace sealwright {

// An icon with every size of file. It answers as an icon made with QIcon::addPixmap of each
// decoded size does (the same sizes, the same pixmaps, the same choice of size for a request),
// but it holds only the file's bytes and the small sizes asked for so far: each size is decoded
// when it is asked for, and a size of up to 64 x 64 pixels is kept for later requests, also by
// copies of the icon. A platform that never asks for the pixels (Wayland with Qt 6.4, offscreen)
// is spared decoding them at start-up. X11 asks for every size once the window is shown; there
// the 256 x 256 size, decoded for the window manager, is not kept afterwards (docs/startup.md).
[[nodiscard]] QIcon encoded_icon(IconFile file);

} // namespace sealwright
