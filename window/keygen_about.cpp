#include "window/keygen_about.h"

#include "core/key_file.h"
#include "window/app_info.h"
#include "window/dialogs.h"
#include "window/secret_word.h"
#include "window/wait_cursor.h"

#include <QString>

namespace sealwright {

namespace {

const QString complete_message =
    QStringLiteral("Your secret key file (crypter.key)\n"
                   "have been successfully created out of the word") +
    QStringLiteral("\n\nIMPORTANT! DO NOT FORGET THIS!\nIf you do, you won't be able to\n"
                   "decrypt any encrypted text!");

enum class KeygenOutcome { written, derive_failed, write_failed };

// Makes the key from the word and writes it, under a wait cursor. The word's bytes are wiped
// as soon as the key is made.
KeygenOutcome make_key_file(SecretBytes word_utf8) {
    const WaitCursor wait;
    auto key_text = derive_key(as_view(word_utf8));
    word_utf8 = SecretBytes();
    if (!key_text) {
        return KeygenOutcome::derive_failed;
    }
    if (!write_key_file(as_view(*key_text))) {
        return KeygenOutcome::write_failed;
    }
    return KeygenOutcome::written;
}

} // namespace

void keygen(Dialogs& dialogs) {
    std::optional<QString> word =
        dialogs.ask_word(QStringLiteral("Secret Key"), QStringLiteral("Enter a personal Key"));
    if (!word) {
        dialogs.warning(QStringLiteral("Aborted!"), QStringLiteral("User aborted the keygen."));
        return;
    }
    if (word->isEmpty()) {
        dialogs.error(
            QStringLiteral("Error"),
            QStringLiteral("I can't make a key out of nothing..\nPlease try that again."));
        return;
    }
    SecretBytes word_utf8 = take_utf8(*word);
    switch (make_key_file(std::move(word_utf8))) {
    case KeygenOutcome::written:
        dialogs.information(QStringLiteral("Complete!"), complete_message);
        return;
    case KeygenOutcome::derive_failed:
        dialogs.error(QStringLiteral("Keygen Error"),
                      QStringLiteral("Unable to make a key out of the word.\nYour key file is "
                                     "unchanged. Please try that again."));
        return;
    case KeygenOutcome::write_failed:
        dialogs.error(
            QStringLiteral("KeyFile Not Saved"),
            QStringLiteral("Can't write the key file crypter.key in this folder!\n"
                           "Your old key file, if any, is unchanged.\n"
                           "Check that the folder is writable and that crypter.key, if there, is a "
                           "file you may write, then try that again."));
        return;
    }
}

void about(Dialogs& dialogs) {
    dialogs.information(QStringLiteral("About this Software!"),
                        app_name + QStringLiteral("\n\nCode Language:\nC++\n\nWritten by:\n") +
                            app_author + QStringLiteral("\n\n") + app_web_address);
}

} // namespace sealwright
