#include "window/page_actions.h"

#include "core/crypto_library_available.h"
#include "core/fernet.h"
#include "core/key_file.h"
#include "fields/line_field.h"
#include "window/messages/crypto_library_message.h"
#include "window/messages/dialogs.h"
#include "window/messages/field_limit.h"
#include "window/messages/wait_cursor.h"
#include "window/utf8_text.h"

#include <QCoreApplication>
#include <optional>
#include <string_view>

namespace sealwright {

namespace {

// The context in which the texts of the page actions are translated.
struct PageActions {
    Q_DECLARE_TR_FUNCTIONS(PageActions)
};

std::string_view view_of(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void show_missing_key_file(Dialogs& dialogs) {
    dialogs.warning(PageActions::tr("Missing KeyFile"),
                    PageActions::tr("Can't find any encryption keys!\nYou need to generate a KEY "
                                    "first in File Menu.."));
}

void show_unreadable_key_file(Dialogs& dialogs) {
    dialogs.error(PageActions::tr("Unreadable KeyFile"),
                  PageActions::tr("Can't read the key file crypter.key!\nCheck that it is a "
                                  "readable file, then try that again."));
}

void show_rejected_key(Dialogs& dialogs) {
    dialogs.error(PageActions::tr("Invalid KeyFile"),
                  PageActions::tr("The key file crypter.key doesn't hold a valid key!\nGenerate "
                                  "the KEY again from your personal word in File Menu.."));
}

// Replaces the result field's whole text, showing it from its start, and leaves the field
// read-only (and enabled, if it was still disabled from start-up). The caller makes sure that
// the text fits the field.
void show_result(fields::LineField& output, const QString& text) {
    output.setEnabled(true);
    output.setReadOnly(true);
    // The focus goes to the field, and a screen reader reads it out with the result. It moves
    // before the text is written: a screen reader that first sees the text change in the field
    // with the focus takes the field in silence.
    output.setFocus(Qt::OtherFocusReason);
    output.setText(text);
    output.setCursorPosition(0);
    // Painted now rather than on the event loop's next turn, so that a wait cursor put up for a
    // long text is still there while it is shown.
    output.repaint();
}

// After a message about the input, the focus is where it can be put right.
void refocus_input(const PageFields& page) {
    page.input->setFocus(Qt::OtherFocusReason);
}

// The start that Encrypt and Decrypt share: the key to run a page's action with, or nullopt
// after telling the user why the action can't run. The checks run in a fixed order: the key file
// is there, it can be read, the input is not empty, the file holds a key, and the crypto library
// that uses the key can be loaded. The file is read on every call, so that a key generated in
// between is used at once.
std::optional<FernetKey> key_for_action(Dialogs& dialogs, const PageFields& page,
                                        const QString& input, const QString& empty_input_message) {
    if (!key_file_present()) {
        show_missing_key_file(dialogs);
        return std::nullopt;
    }
    const auto key_text = read_key_file();
    if (!key_text) {
        if (key_text.failure() == KeyFileReadFailure::too_large) {
            show_rejected_key(dialogs); // far too large to hold a key
        } else {
            show_unreadable_key_file(dialogs);
        }
        return std::nullopt;
    }
    if (input.isEmpty()) {
        dialogs.error(PageActions::tr("Error"), empty_input_message);
        refocus_input(page);
        return std::nullopt;
    }
    auto key = parse_key(as_view(*key_text));
    if (!key) {
        show_rejected_key(dialogs);
        return std::nullopt;
    }
    if (!crypto_library_available()) {
        show_crypto_library_missing(dialogs);
        return std::nullopt;
    }
    return std::move(*key);
}

// Texts from this length on take a visible moment to encrypt, decrypt and lay out.
constexpr qsizetype long_text_length = 100'000;

// A wait cursor while a long text is worked on; none for a short one, where it would only
// flicker. The dialogs lift it while a message is open.
std::optional<WaitCursor> wait_cursor_for(const QString& text) {
    if (text.size() < long_text_length) {
        return std::nullopt;
    }
    return std::optional<WaitCursor>(std::in_place);
}

} // namespace

void encrypter(Dialogs& dialogs, const PageFields& page) {
    const QString text = page.input->text();
    const auto key = key_for_action(
        dialogs, page, text,
        PageActions::tr("I would need at least something to encrypt..\nPlease try that again."));
    if (!key) {
        return;
    }
    auto wait = wait_cursor_for(text);
    const SecretBytes plaintext = encode_utf8(text);
    // A token too long for the result field is not made at all.
    const auto token_size = qsizetype(token_text_size(std::size_t(plaintext.size())));
    if (token_size > page.output->maxLength()) {
        show_too_long_token(dialogs, token_size);
        refocus_input(page);
        return;
    }
    const auto token = fernet_encrypt(*key, as_bytes(as_view(plaintext)));
    if (!token) {
        dialogs.error(PageActions::tr("Encryption Error"),
                      PageActions::tr("Unable to EnCrypt the text: the system's secure random "
                                      "source or its cipher failed.\nNothing was changed. Please "
                                      "try that again."));
        return;
    }
    show_result(*page.output, QString::fromLatin1(token->data(), qsizetype(token->size())));
}

void decrypter(Dialogs& dialogs, const PageFields& page) {
    const QString text = page.input->text();
    const auto key = key_for_action(dialogs, page, text,
                                    PageActions::tr("I would need at least something to be able to "
                                                    "decrypt..\nPlease try that again."));
    if (!key) {
        return;
    }
    auto wait = wait_cursor_for(text);
    const QByteArray token = text.toUtf8();
    const auto plaintext = fernet_decrypt(*key, view_of(token));
    if (!plaintext) {
        dialogs.error(PageActions::tr("ERROR"),
                      PageActions::tr("Decryption Error!!\n\nUnable to DeCrypt the input with the "
                                      "secret key stored in crypter.key\n\nThe current KEY does "
                                      "not match.."));
        refocus_input(page);
        return;
    }
    // The plaintext always fits the result field: it is shorter than its token, which fitted the
    // input field.
    const auto decoded = decode_utf8(*plaintext);
    if (!decoded) {
        dialogs.error(PageActions::tr("Not a Text"),
                      PageActions::tr("The token is valid, but what it holds is not text (it "
                                      "isn't UTF-8).\nIt was made by another program and can't "
                                      "be shown here."));
        refocus_input(page);
        return;
    }
    show_result(*page.output, *decoded);
}

void clear_page(const PageFields& page) {
    // For good: no undo brings a text back, and what the fields held of the texts is wiped.
    page.output->wipe();
    page.input->wipe();
    page.output->setEnabled(true);
    page.output->setReadOnly(true);
}

} // namespace sealwright
