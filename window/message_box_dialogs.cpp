#include "window/message_box_dialogs.h"

#include "window/word_prompt/word_prompt.h"

#include <QMessageBox>

namespace sealwright {

namespace {

void show_message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void MessageBoxDialogs::show_information(const QString& title, const QString& text) {
    show_message(parent_, QMessageBox::Information, title, text);
}

void MessageBoxDialogs::show_warning(const QString& title, const QString& text) {
    show_message(parent_, QMessageBox::Warning, title, text);
}

void MessageBoxDialogs::show_error(const QString& title, const QString& text) {
    show_message(parent_, QMessageBox::Critical, title, text);
}

std::optional<QString> MessageBoxDialogs::show_word_prompt(const QString& title,
                                                           const QString& label) {
    // What the prompt itself has to say (a word too long for its field) shows over the prompt.
    MessageBoxDialogs over_prompt(nullptr);
    WordPrompt prompt(title, label, over_prompt, parent_);
    over_prompt.parent_ = &prompt;
    if (prompt.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return prompt.take_word();
}

} // namespace sealwright
