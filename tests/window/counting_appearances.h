// A test's count of the times an item appears on screen.
#pragma once

#include <QEvent>
#include <QObject>

// Counts the times the watched item appears, each of which assistive technology is told of (as
// an object shown) and reads out, while it lives.
class CountingAppearances final : public QObject {
public:
    explicit CountingAppearances(QObject* watched) : watched_(watched) {
        watched->installEventFilter(this);
    }
    [[nodiscard]] int count() const { return count_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::Show) {
            ++count_;
        }
        return false;
    }

private:
    QObject* watched_;
    int count_ = 0;
};
