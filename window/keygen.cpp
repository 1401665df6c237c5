/*
 * Runs key generation from the prompt for a word to the closing message. The entry point turns
 * away a cancelled or empty word and a missing crypto library before anything is derived or
 * written, then hands the word's bytes to a helper that derives the key and writes the file. The
 * helper shows no dialogs: it returns an outcome, from which the entry point picks the one message
 * to show. A failed write travels in that outcome as its reason, and a table turns the reason into
 * words.
 */
#include "window/keygen.h"

#include "core/crypto_library_available.h"
#include "core/key_file.h"
#include "window/messages/crypto_library_message.h"
#include "window/messages/dialogs.h"
#include "window/messages/wait_cursor.h"
#include "window/utf8_text.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace sealwright {

namespace {

// The context in which the texts of key generation are translated.
struct Keygen {
    // Gives the free functions here a tr() bound to the context "Keygen". The table entries below
    // name the same context as a string; if the two differed, their translations would not be
    // found and the English would show.
    Q_DECLARE_TR_FUNCTIONS(Keygen)
};

QString complete_message() {
    return Keygen::tr("Your secret key file (crypter.key)\n"
                      "have been successfully created out of the word"
                      "\n\nIMPORTANT! DO NOT FORGET THIS!\nIf you do, you won't be able to\n"
                      "decrypt any encrypted text!");
}

// What became of a key generation; write_failure tells why, when the key file was not written.
struct KeygenOutcome {
    // Two fields tell three results apart: {false, empty} when no key was made, {true, reason}
    // when the write failed, {true, empty} on success. An empty write_failure alone does not mean
    // success, so derived has to be tested first.
    bool derived = false;
    std::optional<KeyFileWriteFailure> write_failure;
};

// Makes the key from the word and writes it, under a wait cursor. The word's bytes are wiped
// as soon as the key is made.
KeygenOutcome make_key_file(SecretBytes word_utf8) {
    // Named so that it lives until the function returns; the wait is then over before the caller
    // opens a dialog.
    const WaitCursor wait;
    auto key_text = derive_key(as_view(word_utf8));
    // Stands before the test of key_text, so the word is dropped on a failed derivation too, and
    // is not held during the disk write.
    word_utf8 = SecretBytes();
    if (!key_text) {
        return {};
    }
    const auto written = write_key_file(as_view(*key_text));
    if (!written) {
        return {true, written.failure()};
    }
    return {true, std::nullopt};
}

// Why the key file was not saved, in words that say what to do about it, for each failure but
// not_written, whose words serve also for a failure without words of its own.
struct NotSavedText {
    KeyFileWriteFailure failure;
    // The English source text, only marked for extraction here. It is translated when it is looked
    // up, which lets the table be constexpr.
    const char* text;
};
// A failure without a row gets the general words of not_saved_message, which say that the old key
// file is unchanged. A new failure for which that is untrue needs a row of its own, as
// old_key_not_restored has.
constexpr NotSavedText not_saved_texts[] = {
    {KeyFileWriteFailure::folder_not_writable,
     QT_TRANSLATE_NOOP(
         "Keygen", "Can't save the key file crypter.key in this folder!\nYour old key file, if "
                   "any, is unchanged.\nThe folder isn't writable for you, or it is on a read-only "
                   "disk. Start the program in a folder of your own, then try that again.")},
    {KeyFileWriteFailure::file_not_writable,
     QT_TRANSLATE_NOOP("Keygen",
                       "Can't replace the key file crypter.key: you may not write it!\nYour old "
                       "key file is unchanged.\nIt is read-only, or it belongs to someone else. "
                       "Make it writable for you, then try that again.")},
    {KeyFileWriteFailure::not_a_file,
     QT_TRANSLATE_NOOP("Keygen", "Can't save the key file: crypter.key in this folder is not a "
                                 "file!\nWhat is there (a folder, a device or the like) is left as "
                                 "it is.\nMove it out of the way, then try that again.")},
    {KeyFileWriteFailure::not_replaceable,
     QT_TRANSLATE_NOOP("Keygen",
                       "Can't replace the key file crypter.key where it stands: it is mounted "
                       "there from another place!\nYour old key file is unchanged.\nGenerate the "
                       "key in the folder the file comes from, then try that again.")},
    {KeyFileWriteFailure::link_of_another_user,
     QT_TRANSLATE_NOOP(
         "Keygen",
         "Can't save the key file: crypter.key in this folder is a link that another user "
         "made!\nThe key is not written where it leads, and that file is unchanged.\nRemove the "
         "link, or start the program in a folder of your own, then try that again.")},
    {KeyFileWriteFailure::file_of_another_user,
     QT_TRANSLATE_NOOP(
         "Keygen",
         "Can't replace the key file crypter.key: it belongs to another user!\nThe key is not "
         "written into another user's file, and that file is unchanged.\nMove it out of the way, "
         "or start the program in a folder of your own, then try that again.")},
    {KeyFileWriteFailure::shared_hard_link,
     QT_TRANSLATE_NOOP(
         "Keygen", "Can't replace the key file crypter.key: it has other names (hard links), and "
                   "this folder belongs to another user!\nThe key is not written into a file that "
                   "someone else may have linked here, and your old key file is unchanged.\nStart "
                   "the program in a folder of your own, then try that again.")},
    {KeyFileWriteFailure::not_private,
     QT_TRANSLATE_NOOP(
         "Keygen", "Can't write the new key into the key file crypter.key where it stands!\nYour "
                   "old key file is unchanged.\nOther users may read it, another program has it "
                   "open, or it is too large to be a key file; and no new file can take its place "
                   "in this folder. Make it readable by you alone and close the programs that use "
                   "it, or start the program in a folder of your own, then try that again.")},
    {KeyFileWriteFailure::folder_missing,
     QT_TRANSLATE_NOOP("Keygen",
                       "Can't save the key file crypter.key: the folder the program works in no "
                       "longer exists!\nIt was deleted while the program ran, and nothing was "
                       "saved.\nStart the program in a folder that exists, then try that again.")},
    {KeyFileWriteFailure::old_key_not_restored,
     QT_TRANSLATE_NOOP(
         "Keygen",
         "Can't write the new key to the disk, and the old key could not be put back!\nThe key "
         "file crypter.key may hold neither key now.\nThe disk may be full or failing. Once it "
         "works again, generate the key again: the same word always makes the same key.")},
};

// Searches the table row by row: not_a_file matches at the third row, while not_written matches
// none of the ten and falls through to the text after the loop.
QString not_saved_message(KeyFileWriteFailure failure) {
    for (const NotSavedText& text : not_saved_texts) {
        if (text.failure == failure) {
            return Keygen::tr(text.text);
        }
    }
    return Keygen::tr("Can't write the new key to the disk!\n"
                      "Your old key file, if any, is unchanged.\n"
                      "The disk may be full, or a limit on file sizes was reached. Free "
                      "some space, then try that again.");
}

} // namespace

void keygen(Dialogs& dialogs) {
    std::optional<QString> word =
        dialogs.ask_word(Keygen::tr("Secret Key"), Keygen::tr("Enter a personal Key"));
    // No value means the prompt was cancelled; a word confirmed while blank arrives as an empty
    // string and is handled next.
    if (!word) {
        dialogs.warning(Keygen::tr("Aborted!"), Keygen::tr("User aborted the keygen."));
        return;
    }
    // Only a length of zero is refused: a string of one space is not empty and goes on to the
    // derivation.
    if (word->isEmpty()) {
        dialogs.error(Keygen::tr("Error"),
                      Keygen::tr("I can't make a key out of nothing..\nPlease try that again."));
        return;
    }
    // Tested before deriving so that a missing library gets its own message, and a failed
    // derivation further down can be put down to another cause.
    if (!crypto_library_available()) {
        show_crypto_library_missing(dialogs);
        return;
    }
    SecretBytes word_utf8 = take_utf8(*word);
    // Moved into a by-value parameter, so the helper owns the bytes it clears; word_utf8 is not to
    // be read after this.
    const KeygenOutcome outcome = make_key_file(std::move(word_utf8));
    if (!outcome.derived) {
        // The library is loaded, so the derivation ran out of memory.
        dialogs.error(Keygen::tr("Keygen Error"),
                      Keygen::tr("Unable to make a key out of the word.\nYour key file is "
                                 "unchanged. Please try that again."));
        return;
    }
    if (outcome.write_failure) {
        dialogs.error(Keygen::tr("KeyFile Not Saved"), not_saved_message(*outcome.write_failure));
        return;
    }
    // Reached only with derived true and no write failure, so the success text is never shown for
    // a key that was not saved.
    dialogs.information(Keygen::tr("Complete!"), complete_message());
}

} // namespace sealwright
