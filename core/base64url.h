// URL-safe Base64 (RFC 4648, section 5), the alphabet of Fernet keys and tokens.
#pragma once

#include "core/bytes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sealwright {

// The length of the padded encoding of size bytes: four characters for every three bytes begun.
[[nodiscard]] constexpr std::size_t base64url_text_size(std::size_t size) noexcept {
    return (size + 2) / 3 * 4;
}

// URL-safe Base64, always with "=" padding.
[[nodiscard]] std::string base64url_encode(ByteView bytes);

// Decodes URL-safe Base64. Blanks, tabs, CR and LF are skipped wherever they stand, and the "="
// padding may be left off. Any other character outside the alphabet, a "=" that is not at the
// end, or a length that no encoding can have gives nullopt.
[[nodiscard]] std::optional<Bytes> base64url_decode(std::string_view text);

} // namespace sealwright
