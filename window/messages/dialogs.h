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
    void information(const QString& title, const QString& text);
    void warning(const QString& title, const QString& text);
    void error(const QString& title, const QString& text);

    // A modal prompt for a personal word, with masked entry, OK and Cancel. Gives the word as
    // typed (possibly empty) on OK, and nullopt on Cancel or when the prompt is closed. The
    // caller holds the only copy of the word.
    [[nodiscard]] std::optional<QString> ask_word(const QString& title, const QString& label);

private:
    // What the calls above show. A wait cursor that an action has put up is lifted while they
    // run and put back afterwards: a wait cursor over a message or prompt would say that the
    // program is busy while it waits for the user.
    virtual void show_information(const QString& title, const QString& text) = 0;
    virtual void show_warning(const QString& title, const QString& text) = 0;
    virtual void show_error(const QString& title, const QString& text) = 0;
    [[nodiscard]] virtual std::optional<QString> show_word_prompt(const QString& title,
                                                                  const QString& label) = 0;
};

} // namespace sealwright
