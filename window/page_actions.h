// The actions behind the buttons of the Decrypt and Encrypt pages.
#pragma once

class QMimeData;

namespace fields {
class LineField;
} // namespace fields

namespace sealwright {

class Dialogs;

// A page's input field and its result field.
struct PageFields {
    fields::LineField* input;
    fields::LineField* output;
};

// Encrypts the input field's text under the key in the key file into the result field.
void encrypter(Dialogs& dialogs, const PageFields& page);
// Decrypts the input field's token under the key in the key file into the result field.
void decrypter(Dialogs& dialogs, const PageFields& page);

// Adds to data the mark that tells clipboard managers to keep no copy of it in their history,
// which password managers set on what they copy.
void mark_as_secret(QMimeData& data);

// Put the result field's whole text on the clipboard, also when it is empty or disabled.
void copy_decrypted_text_to_clipboard(const PageFields& page);
void copy_encrypted_text_to_clipboard(const PageFields& page);

// Empty the result field, then the input field, and make the result field read-only.
void clear_decrypt_fields(const PageFields& page);
void clear_encrypt_fields(const PageFields& page);

} // namespace sealwright
