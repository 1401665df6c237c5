// The prompt for a personal word: a label, one masked field that holds words of any length up
// to the fields' maximum, a hint on how hard the word is to guess, and OK and Cancel.
#pragma once

#include "window/messages/dialogs.h"

#include <QDialog>
#include <QString>

class QLabel;

namespace fields {
class LineField;
} // namespace fields

namespace sealwright {

class SpokenNote;

class WordPrompt final : public QDialog {
    Q_OBJECT

public:
    // A word that would not fit the field is refused with the fields' message, shown through
    // dialogs.
    WordPrompt(const QString& title, const QString& label, Dialogs& dialogs,
               QWidget* parent = nullptr);
    // The field wipes what it held.
    ~WordPrompt() override;
    WordPrompt(const WordPrompt&) = delete;
    WordPrompt& operator=(const WordPrompt&) = delete;

    // The word as typed; the field is empty afterwards, so that the caller holds the only copy
    // and can wipe it.
    [[nodiscard]] QString take_word();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_hint(const QString& word);

    Dialogs& dialogs_;
    fields::LineField* field_;
    SpokenNote* hint_;
};

} // namespace sealwright
