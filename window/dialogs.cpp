#include "window/dialogs.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <limits>

namespace sealwright {

namespace {

void show_message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void MessageBoxDialogs::information(const QString& title, const QString& text) {
    show_message(parent_, QMessageBox::Information, title, text);
}

void MessageBoxDialogs::warning(const QString& title, const QString& text) {
    show_message(parent_, QMessageBox::Warning, title, text);
}

void MessageBoxDialogs::error(const QString& title, const QString& text) {
    show_message(parent_, QMessageBox::Critical, title, text);
}

std::optional<QString> MessageBoxDialogs::ask_word(const QString& title, const QString& label) {
    QInputDialog prompt(parent_);
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setWindowTitle(title);
    prompt.setLabelText(label);
    // The prompt's label takes markup as rich text; its text is shown as written instead.
    for (auto* text : prompt.findChildren<QLabel*>()) {
        text->setTextFormat(Qt::PlainText);
    }
    prompt.setTextEchoMode(QLineEdit::Password);
    // The entry would cut a word at 32767 characters, and the key would then be made from
    // another word than the one typed.
    if (auto* entry = prompt.findChild<QLineEdit*>()) {
        entry->setMaxLength(std::numeric_limits<int>::max());
    }
    if (prompt.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    std::optional<QString> word = prompt.textValue();
    // Drop the prompt's own references, so that the caller holds the only copy and can wipe it.
    prompt.setTextValue(QString());
    return word;
}

} // namespace sealwright
