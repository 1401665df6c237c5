#include "window/page_actions.h"

#include "core/fernet.h"
#include "core/key_file.h"
#include "window/dialogs.h"
#include "window/utf8_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <string_view>

namespace sealwright {

namespace {

std::string_view view_of(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void show_missing_key_file(Dialogs& dialogs) {
    dialogs.warning(QStringLiteral("Missing KeyFile"),
                    QStringLiteral("Can't find any encryption keys!\nYou need to generate a KEY "
                                   "first in File Menu.."));
}

void show_unreadable_key_file(Dialogs& dialogs) {
    dialogs.error(QStringLiteral("Unreadable KeyFile"),
                  QStringLiteral("Can't read the key file crypter.key!\nCheck that it is a "
                                 "readable file, then try that again."));
}

void show_rejected_key(Dialogs& dialogs) {
    dialogs.error(QStringLiteral("Invalid KeyFile"),
                  QStringLiteral("The key file crypter.key doesn't hold a valid key!\nGenerate "
                                 "the KEY again from your personal word in File Menu.."));
}

// Replaces the result field's whole text, showing it from its start, and leaves the field
// read-only (and enabled, if it was still disabled from start-up).
void show_result(QLineEdit& output, const QString& text) {
    output.setText(text);
    output.setCursorPosition(0);
    output.setEnabled(true);
    output.setReadOnly(true);
}

// The key to run a page's action with, or nullopt after telling the user why there is none.
// The checks run in a fixed order: the key file is there, it can be read, the input is not
// empty, and the file holds a key. The file is read on every call, so that a key generated in
// between is used at once.
std::optional<FernetKey> key_for_input(Dialogs& dialogs, const QString& input,
                                       const QString& empty_input_message) {
    if (!key_file_present()) {
        show_missing_key_file(dialogs);
        return std::nullopt;
    }
    const auto key_text = read_key_file();
    if (!key_text) {
        show_unreadable_key_file(dialogs);
        return std::nullopt;
    }
    if (input.isEmpty()) {
        dialogs.error(QStringLiteral("Error"), empty_input_message);
        return std::nullopt;
    }
    auto key = parse_key(as_view(*key_text));
    if (!key) {
        show_rejected_key(dialogs);
        return std::nullopt;
    }
    return std::move(*key);
}

void clear_fields(const PageFields& page) {
    page.output->clear();
    page.input->clear();
    page.output->setEnabled(true);
    page.output->setReadOnly(true);
}

void copy_result(const PageFields& page) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(page.output->text());
}

} // namespace

void encrypter(Dialogs& dialogs, const PageFields& page) {
    const QString text = page.input->text();
    const auto key = key_for_input(
        dialogs, text,
        QStringLiteral("I would need at least something to encrypt..\nPlease try that again."));
    if (!key) {
        return;
    }
    const QByteArray plaintext = text.toUtf8();
    const auto token = fernet_encrypt(*key, as_bytes(view_of(plaintext)));
    if (!token) {
        dialogs.error(QStringLiteral("Encryption Error"),
                      QStringLiteral("Unable to EnCrypt the text: the system's secure random "
                                     "source or its cipher failed.\nNothing was changed. Please "
                                     "try that again."));
        return;
    }
    show_result(*page.output, QString::fromLatin1(token->data(), qsizetype(token->size())));
}

void decrypter(Dialogs& dialogs, const PageFields& page) {
    const QString text = page.input->text();
    const auto key = key_for_input(dialogs, text,
                                   QStringLiteral("I would need at least something to be able to "
                                                  "decrypt..\nPlease try that again."));
    if (!key) {
        return;
    }
    const QByteArray token = text.toUtf8();
    const auto plaintext = fernet_decrypt(*key, view_of(token));
    if (!plaintext) {
        dialogs.error(QStringLiteral("ERROR"),
                      QStringLiteral("Decryption Error!!\n\nUnable to DeCrypt the input with the "
                                     "secret key stored in crypter.key\n\nThe current KEY does "
                                     "not match.."));
        return;
    }
    const auto decoded = decode_utf8(*plaintext);
    if (!decoded) {
        dialogs.error(QStringLiteral("Not a Text"),
                      QStringLiteral("The token is valid, but what it holds is not text (it "
                                     "isn't UTF-8).\nIt was made by another program and can't "
                                     "be shown here."));
        return;
    }
    show_result(*page.output, *decoded);
}

void copy_decrypted_text_to_clipboard(const PageFields& page) {
    copy_result(page);
}

void copy_encrypted_text_to_clipboard(const PageFields& page) {
    copy_result(page);
}

void clear_decrypt_fields(const PageFields& page) {
    clear_fields(page);
}

void clear_encrypt_fields(const PageFields& page) {
    clear_fields(page);
}

} // namespace sealwright
