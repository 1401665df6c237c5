// A label that shows an image sharply at any pixel density.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace sealwright {

// Shows reduced, a reduction of source, at reduced's size in logical pixels. Where a logical
// pixel is one device pixel the label shows reduced exactly, as a plain QLabel would; on a
// high-density screen it draws the image from source's full detail instead of enlarging
// reduced (see image_for_ratio). pixmap() is reduced, and so is the size the label asks for.
class SharpImageLabel final : public QLabel {
public:
    SharpImageLabel(const QImage& source, const QImage& reduced);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage source_;
    QImage reduced_;
    // The image drawn at the last ratio other than 1, made once per ratio.
    qreal drawn_ratio_ = 1;
    QPixmap drawn_;
};

} // namespace sealwright
