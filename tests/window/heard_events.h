// What assistive technology is told while a test listens: every accessibility event, with the
// name and description of its item as they were when it was sent.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <vector>

struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString name;
    QString description;
};

// Listens as a screen reader does for as long as it lives; one at a time.
class HeardEvents {
public:
    HeardEvents() : previous_(QAccessible::installUpdateHandler(&HeardEvents::handler)) {
        heard().clear();
        QAccessible::setActive(true);
    }
    ~HeardEvents() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous_);
    }
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    // Whether events are told at all: a platform without an accessibility bridge (Qt's offscreen
    // one) tells none, and ctest runs the classes that listen again on a virtual X display with an
    // accessibility bus of its own.
    [[nodiscard]] static bool hearing() { return QAccessible::isActive(); }

    [[nodiscard]] const std::vector<HeardEvent>& events() const { return heard(); }
    void clear() { heard().clear(); }

    // The events of one type about object, in the order they were sent.
    [[nodiscard]] std::vector<HeardEvent> of(QAccessible::Event type, const QObject* object) const {
        std::vector<HeardEvent> found;
        for (const HeardEvent& event : heard()) {
            if (event.type == type && event.object == object) {
                found.push_back(event);
            }
        }
        return found;
    }

private:
    static std::vector<HeardEvent>& heard() {
        static std::vector<HeardEvent> events;
        return events;
    }
    static void handler(QAccessibleEvent* event) {
        HeardEvent heard_event{event->type(), event->object(), {}, {}};
        if (QAccessibleInterface* item = event->accessibleInterface()) {
            heard_event.name = item->text(QAccessible::Name);
            heard_event.description = item->text(QAccessible::Description);
        }
        heard().push_back(heard_event);
    }

    QAccessible::UpdateHandler previous_;
};
