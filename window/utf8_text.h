// Strict UTF-8 decoding of decrypted bytes, and the encoding of a plaintext or a personal word
// into a buffer that wipes itself.
#pragma once

#include "core/secret_bytes.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>

namespace sealwright {

// The text of bytes, or nullopt when they are not valid UTF-8 (a stray or cut-off sequence, an
// overlong form, a surrogate). A leading byte order mark is kept as a character.
// Text that is not valid UTF-8 is wiped before nullopt is given.
[[nodiscard]] std::optional<QString> decode_utf8(std::span<const std::uint8_t> bytes);

// The UTF-8 bytes of text, in one block that no other buffer preceded: nothing of it is left
// behind when it goes. A lone surrogate becomes "?", as QString::toUtf8 makes it.
[[nodiscard]] SecretBytes encode_utf8(QStringView text);

// Hands a personal word to the key derivation without leaving copies behind: gives its UTF-8
// bytes (encode_utf8), then overwrites the word's characters and empties it. Characters that
// other strings still share can't be reached; the caller holds the only copy when the prompt
// that made it is gone.
[[nodiscard]] SecretBytes take_utf8(QString& word);

} // namespace sealwright
