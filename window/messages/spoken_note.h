// A label that screen readers read out each time it is given a note, as they read a notification,
// without a message box or a window of its own.
#pragma once

#include <QLabel>
#include <QString>

namespace sealwright {

class SpokenNote final : public QLabel {
    Q_OBJECT

public:
    // Shows plain text, as every label of the window does.
    explicit SpokenNote(QWidget* parent = nullptr);

    // Shows note and has screen readers read it out now, also when it is the note shown before.
    // The toolkit has no call of its own to announce a text, and its bridge to assistive
    // technology doesn't pass on the text of a changed name or description; a notification that
    // appears is read.
    void say(const QString& note);
};

} // namespace sealwright
