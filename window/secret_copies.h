// Where a plaintext may go when it is copied. A plaintext goes nowhere unmarked, the decrypted
// one and the one typed to be encrypted alike: every copy of it asks clipboard managers to keep
// none, and selecting it offers nothing as the primary selection, which any program may read at
// any time and which no clipboard manager is asked to pass over. Tokens are made to be passed on.
#pragma once

class QMimeData;

namespace sealwright {

struct PageFields;

// Adds to data the mark that tells clipboard managers to keep no copy of it in their history,
// which password managers set on what they copy.
void mark_as_secret(QMimeData& data);

// Makes the fields that hold a plaintext, the Decrypt page's result and the Encrypt page's input,
// mark every copy of their text as secret and offer nothing as the primary selection.
void keep_plaintexts_secret(const PageFields& decrypt_page, const PageFields& encrypt_page);

// The pages' Copy to Clipboard: put the result field's whole text on the clipboard, also when it
// is empty or disabled; the decrypted text marked as secret, the token not.
void copy_decrypted_text_to_clipboard(const PageFields& page);
void copy_encrypted_text_to_clipboard(const PageFields& page);

} // namespace sealwright
