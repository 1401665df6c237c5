// Fernet tokens (version 0x80), written in URL-safe Base64 (core/base64url.h); their layout is
// core/token_layout.h.
#pragma once

#include "core/base64url.h"
#include "core/bytes.h"
#include "core/result.h"
#include "core/secret_bytes.h"
#include "core/token_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sealwright {

// A decrypted plaintext's bytes, wiped when they go.
using PlaintextBytes = std::vector<std::uint8_t, WipingAllocator<std::uint8_t>>;

// The key text could not be made into a key: not URL-safe Base64, or not 32 bytes once decoded.
struct KeyRejected {};
// The token text is not a token made under this key. One kind for every fault, on purpose.
struct TokenRejected {};
// No token could be made: the secure random source or the cipher failed.
struct EncryptFailed {};

// The 32-byte Fernet key: bytes 0 to 15 sign (HMAC-SHA256), bytes 16 to 31 encrypt (AES-128).
// Both halves are wiped when the key goes away.
class FernetKey {
public:
    static constexpr std::size_t half_size = token_layout::key_half_size;
    static constexpr std::size_t size = token_layout::key_size;
    // The key text, the key in padded URL-safe Base64, as the key file holds it: 44 characters.
    static constexpr std::size_t text_size = base64url_text_size(size);
    using Half = std::array<std::uint8_t, half_size>;

    // Precondition: raw.size() == size.
    explicit FernetKey(ByteView raw) noexcept;
    FernetKey(const FernetKey&) noexcept = default;
    FernetKey& operator=(const FernetKey&) noexcept = default;
    ~FernetKey();

    [[nodiscard]] const Half& signing_key() const noexcept { return signing_key_; }
    [[nodiscard]] const Half& encryption_key() const noexcept { return encryption_key_; }

private:
    Half signing_key_{};
    Half encryption_key_{};
};

// Reads a key text (44 characters of URL-safe Base64) into a key.
[[nodiscard]] Result<FernetKey, KeyRejected> parse_key(std::string_view key_text);

// The length of the token text that fernet_encrypt makes of a plaintext of plaintext_size
// bytes: version, time stamp, IV, the PKCS #7 padded ciphertext and the HMAC, in Base64 with
// "=" padding. Its callers keep far below the sizes where this would overflow.
[[nodiscard]] constexpr std::size_t token_text_size(std::size_t plaintext_size) noexcept {
    return base64url_text_size(token_layout::token_size(plaintext_size));
}

// Makes the token text of plaintext, stamped with the clock's time and a fresh random IV.
[[nodiscard]] Result<std::string, EncryptFailed> fernet_encrypt(const FernetKey& key,
                                                                ByteView plaintext);

// Gives back the plaintext of a token text made under key. Tokens of any age are accepted.
[[nodiscard]] Result<PlaintextBytes, TokenRejected> fernet_decrypt(const FernetKey& key,
                                                                   std::string_view token_text);

} // namespace sealwright
