// The layout of a Fernet token (version 0x80) before its Base64 encoding, and of its key:
//
//   version (1 byte, 0x80) | time stamp (8 bytes, big-endian seconds) | IV (16 bytes)
//   | ciphertext (AES-128-CBC, whole blocks of 16 bytes) | HMAC-SHA256 of all before it (32 bytes)
//
// The key is 32 bytes: the first 16 sign (HMAC-SHA256), the last 16 encrypt (AES-128).
#pragma once

#include <cstddef>
#include <cstdint>

namespace sealwright::token_layout {

inline constexpr std::uint8_t version = 0x80;
inline constexpr std::size_t version_size = 1;
inline constexpr std::size_t timestamp_offset = version_size;
inline constexpr std::size_t timestamp_size = 8;
inline constexpr std::size_t iv_offset = timestamp_offset + timestamp_size;
inline constexpr std::size_t iv_size = 16;
inline constexpr std::size_t ciphertext_offset = iv_offset + iv_size;
// What comes before the ciphertext: version, time stamp and IV.
inline constexpr std::size_t header_size = ciphertext_offset;
inline constexpr std::size_t block_size = 16; // AES's block
inline constexpr std::size_t hmac_size = 32;
// The shortest token: one block of ciphertext, which holds the padding of an empty plaintext.
inline constexpr std::size_t min_size = header_size + block_size + hmac_size;

inline constexpr std::size_t key_half_size = 16;
inline constexpr std::size_t key_size = 2 * key_half_size;

// The ciphertext's size for a plaintext of plaintext_size bytes: PKCS #7 padding always adds
// 1 to 16 bytes, up to the next whole block.
[[nodiscard]] constexpr std::size_t ciphertext_size(std::size_t plaintext_size) noexcept {
    return (plaintext_size / block_size + 1) * block_size;
}

// The token's size for a plaintext of plaintext_size bytes.
[[nodiscard]] constexpr std::size_t token_size(std::size_t plaintext_size) noexcept {
    return header_size + ciphertext_size(plaintext_size) + hmac_size;
}

static_assert(min_size == token_size(0));

} // namespace sealwright::token_layout
