#include "window/images/deferred_style_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace sealwright {

namespace {

// What the style was asked, kept to ask it again later, and its answer once it has been asked.
// The option is copied (its base part: direction, palette, state, rect, which are what a standard
// icon depends on); the widget is watched, and left out once it is gone.
struct IconRequest {
    QPointer<const QStyle> style;
    QStyle::StandardPixmap which = QStyle::SP_CustomBase;
    std::optional<QStyleOption> option;
    QPointer<const QWidget> widget;
    std::optional<QIcon> made;

    const QIcon& icon() {
        if (!made) {
            made = style != nullptr
                       ? style->standardIcon(which, option ? &*option : nullptr, widget.data())
                       : QIcon();
        }
        return *made;
    }
};

// The size that QIcon::pixmap() was asked for, from the one it hands an engine's scaledPixmap():
// up to Qt 6.7 that one is in device pixels (the asked size times the scale), from Qt 6.8 on it is
// the asked size itself.
QSize logical_size(const QSize& handed, qreal scale) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(scale);
    return handed;
#else
    return handed / scale;
#endif
}

// An icon that stands for the style's standard icon and asks the style for it on first use; its
// copies share the one answer.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<IconRequest> request)
        : request_(std::move(request)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        request_->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return request_->icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return request_->icon().pixmap(logical_size(size, scale), scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return request_->icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return request_->icon().availableSizes(mode, state);
    }
    QString iconName() override { return request_->icon().name(); }
    bool isNull() override { return request_->icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(request_); }

private:
    std::shared_ptr<IconRequest> request_;
};

class DeferredIconsStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        auto request = std::make_shared<IconRequest>();
        request->style = baseStyle();
        request->which = which;
        if (option != nullptr) {
            request->option = *option;
            request->option->styleObject = nullptr;
        }
        request->widget = widget;
        return QIcon(new DeferredIconEngine(std::move(request)));
    }
};

} // namespace

QStyle* deferring_standard_icons(QStyle* style) {
    return new DeferredIconsStyle(style);
}

void defer_standard_icons() {
    QApplication::setStyle(deferring_standard_icons(QApplication::style()));
}

} // namespace sealwright
