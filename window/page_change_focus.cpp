#include "window/page_change_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>

namespace sealwright {

namespace {

// When the focus is told again, in milliseconds after the page change: at once, once the change
// is done, and then as late as a busy screen reader may take to come to the tab's selection.
constexpr std::array<int, 4> retell_after_ms{0, 400, 1000, 2500};

class PageChangeFocus final : public QObject {
public:
    explicit PageChangeFocus(QTabWidget& notebook) : QObject(&notebook), notebook_(&notebook) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { retell(); });
        connect(&notebook, &QTabWidget::currentChanged, this, [this] { start(); });
    }

private:
    // The focus as the change left it, told from the event loop once the change is done.
    void start() {
        page_ = notebook_->currentWidget();
        focus_ = QApplication::focusWidget();
        if (!still_focused()) {
            timer_.stop();
            return;
        }
        next_ = 0;
        timer_.start(retell_after_ms[0]);
    }

    [[nodiscard]] bool still_focused() const {
        return page_ != nullptr && focus_ != nullptr && notebook_->currentWidget() == page_ &&
               QApplication::focusWidget() == focus_ && page_->isAncestorOf(focus_) &&
               focus_->isActiveWindow();
    }

    void retell() {
        if (!still_focused()) {
            return; // the focus has moved on, and screen readers were told where
        }
        if (QAccessible::isActive()) {
            QAccessibleEvent told(focus_.data(), QAccessible::Focus);
            QAccessible::updateAccessibility(&told);
        }
        ++next_;
        if (next_ < retell_after_ms.size()) {
            timer_.start(retell_after_ms[next_] - retell_after_ms[next_ - 1]);
        }
    }

    QPointer<QTabWidget> notebook_;
    QPointer<QWidget> page_;
    QPointer<QWidget> focus_;
    QTimer timer_;
    std::size_t next_ = 0;
};

} // namespace

void retell_focus_after_page_change(QTabWidget& notebook) {
    new PageChangeFocus(notebook);
}

} // namespace sealwright
