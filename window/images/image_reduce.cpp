/*
 * Samples an image on a grid of step n by direct copies between scan lines, after bringing the
 * source to a format with one QRgb per pixel.
 */
#include "window/images/image_reduce.h"

namespace sealwright {

namespace {

bool is_32_bit(QImage::Format format) {
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage reduce_image(const QImage& image, int n) {
    if (image.isNull()) {
        return {};
    }
    // Copying whole 32-bit pixels keeps every colour and alpha value exactly as it was.
    const QImage source =
        is_32_bit(image.format()) ? image : image.convertToFormat(QImage::Format_ARGB32);
    // Rounds up so that a partial last block still gives a pixel: width 5 at n = 2 gives 3, read
    // from columns 0, 2 and 4, and x * n stays below the source's width.
    const int width = (source.width() + n - 1) / n;
    const int height = (source.height() + n - 1) / n;
    QImage reduced(width, height, source.format());
    reduced.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y * n));
        auto* to = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < width; ++x) {
            to[x] = from[x * n];
        }
    }
    return reduced;
}

} // namespace sealwright
