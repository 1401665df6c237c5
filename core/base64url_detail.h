// Base64url into and out of any byte container, so that secrets can be encoded and decoded
// straight into buffers that wipe themselves.
#pragma once

#include "core/base64url.h"
#include "core/bytes.h"
#include "core/secret_bytes.h"

#include <string>
#include <string_view>

namespace sealwright::detail {

// Appends the padded encoding of bytes to out.
template <typename Text> void base64url_encode_to(ByteView bytes, Text& out);

// Replaces out with the decoding of text; false when text is not valid (see base64url_decode).
template <typename Buffer>
[[nodiscard]] bool base64url_decode_to(std::string_view text, Buffer& out);

extern template void base64url_encode_to(ByteView, std::string&);
extern template void base64url_encode_to(ByteView, SecretBytes&);
extern template bool base64url_decode_to(std::string_view, Bytes&);
extern template bool base64url_decode_to(std::string_view, SecretBytes&);

} // namespace sealwright::detail
