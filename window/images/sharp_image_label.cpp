#include "window/images/sharp_image_label.h"

#include "window/images/image_density.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

namespace sealwright {

SharpImageLabel::SharpImageLabel(const QImage& source, const QImage& reduced)
    : source_(source), reduced_(reduced) {
    setPixmap(QPixmap::fromImage(reduced));
}

void SharpImageLabel::paintEvent(QPaintEvent* event) {
    // The ratio of the device painted on: the window's backing store, or the image that a
    // grab or render paints into, whose ratio may differ from the screen's.
    qreal ratio = devicePixelRatioF();
    {
        QPainter probe(this);
        if (const QPaintEngine* engine = probe.paintEngine(); engine && engine->paintDevice()) {
            ratio = engine->paintDevice()->devicePixelRatioF();
        }
    }
    if (qFuzzyCompare(ratio, qreal(1)) || reduced_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    if (drawn_.isNull() || !qFuzzyCompare(drawn_ratio_, ratio)) {
        drawn_ = QPixmap::fromImage(image_for_ratio(source_, reduced_, ratio));
        drawn_ratio_ = ratio;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect target = QStyle::alignedRect(
        layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()), reduced_.size(),
        contentsRect());
    painter.drawPixmap(target, drawn_);
}

} // namespace sealwright
