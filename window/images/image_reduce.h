// Shrinking an image by an integer factor without smoothing.
#pragma once

#include <QImage>

namespace sealwright {

// Keeps every n-th pixel of every n-th row, starting with the first pixel of the first row. A
// W x H image becomes ceil(W / n) x ceil(H / n). Precondition: n >= 1. A null image stays null.
[[nodiscard]] QImage reduce_image(const QImage& image, int n);

} // namespace sealwright
