#include "window/messages/spoken_note.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace sealwright {

namespace {

// A notification, named by the note it shows.
class SpokenNoteAccessible final : public QAccessibleWidget {
public:
    explicit SpokenNoteAccessible(SpokenNote* note)
        : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const SpokenNote*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* spoken_note_interface(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(SpokenNote::staticMetaObject.className()) &&
        object != nullptr) {
        return new SpokenNoteAccessible(static_cast<SpokenNote*>(object));
    }
    return nullptr;
}

} // namespace

SpokenNote::SpokenNote(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(spoken_note_interface);
        return true;
    }();
    static_cast<void>(installed);
    setTextFormat(Qt::PlainText);
}

void SpokenNote::say(const QString& note) {
    setText(note);
    // Each appearance is a new notification. Nothing is painted in between.
    hide();
    show();
}

} // namespace sealwright
