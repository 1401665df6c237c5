#include "window/bridge_start.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace sealwright {

namespace {

class FocusTeller final : public QObject, public QAccessible::ActivationObserver {
public:
    explicit FocusTeller(QWidget& window) : QObject(&window), window_(&window) {
        QAccessible::installActivationObserver(this);
        window.installEventFilter(this);
    }
    ~FocusTeller() override { QAccessible::removeActivationObserver(this); }
    FocusTeller(const FocusTeller&) = delete;
    FocusTeller& operator=(const FocusTeller&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (!active) {
            return;
        }
        // Told once the bridge has finished starting, from the event loop.
        const auto tell = [this] {
            tell_focus(true);
        };
        QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
    }

protected:
    // The window is active again, as when a dialog over it closes: the toolkit gives the focus
    // back to the item that had it, and tells screen readers of it before they have heard that
    // the window is active, so that some say the window and not the item. The item is told again
    // once the activation is done.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowActivate) {
            const auto tell = [this] {
                tell_focus(false);
            };
            QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Tells the focused item of the window; or, with or_window, the window where nothing in it
    // has the focus.
    void tell_focus(bool or_window) const {
        if (window_ == nullptr || !window_->isVisible() || !window_->isActiveWindow() ||
            !QAccessible::isActive()) {
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        QObject* told = nullptr;
        if (focus != nullptr && (focus == window_ || window_->isAncestorOf(focus))) {
            told = focus;
        } else if (or_window) {
            told = window_.data();
        } else {
            return;
        }
        QAccessibleEvent event(told, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    QPointer<QWidget> window_;
};

} // namespace

void tell_focus_when_bridge_starts(QWidget& window) {
    new FocusTeller(window);
}

} // namespace sealwright
