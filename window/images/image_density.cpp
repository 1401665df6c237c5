#include "window/images/image_density.h"

#include <QtMath>

namespace sealwright {

QImage image_for_ratio(const QImage& source, const QImage& reduced, qreal ratio) {
    if (reduced.isNull() || qFuzzyCompare(ratio, qreal(1)) || ratio <= 0 || source.isNull()) {
        return reduced;
    }
    // Whole device pixels that cover the logical size; at a ratio like 1.5, where the logical
    // size times the ratio is not whole, rounding up leaves no device pixel uncovered.
    const QSize device_size(qCeil(reduced.width() * ratio - 0.001),
                            qCeil(reduced.height() * ratio - 0.001));
    QImage image = source.size() == device_size
                       ? source
                       : source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace sealwright
