// The window's images at the screen's pixel density.
#pragma once

#include <QImage>

namespace sealwright {

// The image to show for reduced, the reduction of source, on a device with ratio device pixels
// to the logical pixel: reduced itself at a ratio of 1, so that an ordinary screen shows exactly
// the reduction; at any other ratio an image of reduced's size times ratio drawn from source's
// full detail: source's own pixels where that is source's size, a smooth reduction where it is
// smaller, and a smooth enlargement where it is larger. The result carries ratio as its device
// pixel ratio, so that it covers the same logical size as reduced. A null image stays null.
[[nodiscard]] QImage image_for_ratio(const QImage& source, const QImage& reduced, qreal ratio);

} // namespace sealwright
