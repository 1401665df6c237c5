// Strict UTF-8 decoding of decrypted bytes.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace sealwright {

// The text of bytes, or nullopt when they are not valid UTF-8 (a stray or cut-off sequence, an
// overlong form, a surrogate). A leading byte order mark is kept as a character.
[[nodiscard]] std::optional<QString> decode_utf8(std::span<const std::uint8_t> bytes);

} // namespace sealwright
