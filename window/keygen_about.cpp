#include "window/keygen_about.h"

#include "core/key_file.h"
#include "window/app_info.h"
#include "window/dialogs.h"
#include "window/secret_word.h"
#include "window/wait_cursor.h"

#include <QCoreApplication>
#include <QString>

namespace sealwright {

namespace {

// The context in which the texts of key generation and About are translated.
struct KeygenAbout {
    Q_DECLARE_TR_FUNCTIONS(KeygenAbout)
};

QString complete_message() {
    return KeygenAbout::tr("Your secret key file (crypter.key)\n"
                           "have been successfully created out of the word"
                           "\n\nIMPORTANT! DO NOT FORGET THIS!\nIf you do, you won't be able to\n"
                           "decrypt any encrypted text!");
}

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
        dialogs.ask_word(KeygenAbout::tr("Secret Key"), KeygenAbout::tr("Enter a personal Key"));
    if (!word) {
        dialogs.warning(KeygenAbout::tr("Aborted!"), KeygenAbout::tr("User aborted the keygen."));
        return;
    }
    if (word->isEmpty()) {
        dialogs.error(
            KeygenAbout::tr("Error"),
            KeygenAbout::tr("I can't make a key out of nothing..\nPlease try that again."));
        return;
    }
    SecretBytes word_utf8 = take_utf8(*word);
    switch (make_key_file(std::move(word_utf8))) {
    case KeygenOutcome::written:
        dialogs.information(KeygenAbout::tr("Complete!"), complete_message());
        return;
    case KeygenOutcome::derive_failed:
        dialogs.error(KeygenAbout::tr("Keygen Error"),
                      KeygenAbout::tr("Unable to make a key out of the word.\nYour key file is "
                                      "unchanged. Please try that again."));
        return;
    case KeygenOutcome::write_failed:
        dialogs.error(KeygenAbout::tr("KeyFile Not Saved"),
                      KeygenAbout::tr(
                          "Can't write the key file crypter.key in this folder!\n"
                          "Your old key file, if any, is unchanged.\n"
                          "Check that the folder is writable and that crypter.key, if there, is a "
                          "file you may write, then try that again."));
        return;
    }
}

void about(Dialogs& dialogs) {
    //: %1 is the program's name, %2 the language it is written in, %3 its author and %4 its
    //: maker's web address.
    const QString text = KeygenAbout::tr("%1\n\nCode Language:\n%2\n\nWritten by:\n%3\n\n%4")
                             .arg(app_name, QStringLiteral("C++"), app_author, app_web_address);
    dialogs.information(KeygenAbout::tr("About this Software!"), text);
}

} // namespace sealwright
