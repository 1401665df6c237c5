// PKCS #7 padding (RFC 5652, section 6.3) to the cipher's blocks of 16 bytes.
#pragma once

#include "core/bytes.h"
#include "core/token_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sealwright::pkcs7 {

using Block = std::array<std::uint8_t, token_layout::block_size>;

// Makes last_block the padded end of data: the bytes after data's last whole block, then n
// bytes that each hold n, up to the block's end. n is 1 to 16, so data that ends on a block
// gets a whole block of padding. The whole blocks before it go to the cipher as they are, so
// that a plaintext is never copied whole.
void pad(ByteView data, Block& last_block) noexcept;

// The size of padded without its padding, or nullopt where the padding is not valid: padded
// is empty or not whole blocks, its last byte is not 1 to 16, or a byte that it counts as
// padding differs from it.
[[nodiscard]] std::optional<std::size_t> unpad(ByteView padded) noexcept;

} // namespace sealwright::pkcs7
