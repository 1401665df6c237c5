// Every message and prompt the window shows goes through Dialogs, so that tests can answer them.
// The real ones, message boxes and the word prompt, are MessageBoxDialogs
// (window/message_box_dialogs.h).
#pragma once

#include <QString>
#include <optional>

namespace sealwright {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Modal message boxes with one OK button, each with the icon of its kind.
    virtual void information(const QString& title, const QString& text) = 0;
    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void error(const QString& title, const QString& text) = 0;

    // A modal prompt for a personal word, with masked entry, OK and Cancel. Gives the word as
    // typed (possibly empty) on OK, and nullopt on Cancel or when the prompt is closed. The
    // caller holds the only copy of the word.
    [[nodiscard]] virtual std::optional<QString> ask_word(const QString& title,
                                                          const QString& label) = 0;
};

} // namespace sealwright
