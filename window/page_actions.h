// The actions behind the buttons of the Decrypt and Encrypt pages.
#pragma once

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

// Either page's Clear: empties the result field, then the input field, and makes the result
// field read-only. The page's Copy to Clipboard is in window/secret_copies.h.
void clear_page(const PageFields& page);

} // namespace sealwright
