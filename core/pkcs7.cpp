// PKCS #7 padding.

#include "core/pkcs7.h"

#include <algorithm>

namespace sealwright::pkcs7 {

using token_layout::block_size;

void pad(ByteView data, Block& last_block) noexcept {
    const std::size_t rest = data.size() % block_size;
    // For 20 bytes of data, rest is 4 and padding 12: the block gets the last 4 bytes, then twelve
    // bytes of 12.
    const auto padding = static_cast<std::uint8_t>(block_size - rest);
    std::copy(data.end() - static_cast<std::ptrdiff_t>(rest), data.end(), last_block.begin());
    std::fill(last_block.begin() + static_cast<std::ptrdiff_t>(rest), last_block.end(), padding);
}

std::optional<std::size_t> unpad(ByteView padded) noexcept {
    if (padded.empty() || padded.size() % block_size != 0) {
        return std::nullopt;
    }
    const std::uint8_t padding = padded.back();
    // The range is checked first, so that end() - padding stays inside padded, which has at least
    // 16 bytes here.
    if (padding < 1 || padding > block_size ||
        !std::all_of(padded.end() - padding, padded.end(),
                     [padding](std::uint8_t b) { return b == padding; })) {
        return std::nullopt;
    }
    // 16 bytes that each hold 16 give 0, an empty plaintext, not nullopt.
    return padded.size() - padding;
}

} // namespace sealwright::pkcs7
