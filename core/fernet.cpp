// Fernet tokens, version 0x80: AES-128-CBC with PKCS #7 padding, signed with HMAC-SHA256.

#include "core/fernet.h"

#include "core/base64url.h"
#include "core/base64url_detail.h"
#include "core/fernet_detail.h"
#include "core/libcrypto_functions.h"
#include "core/openssl_handles.h"
#include "core/pkcs7.h"
#include "core/token_layout.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace sealwright {
namespace {

using namespace token_layout;

// HMAC-SHA256 of data under the signing key.
[[nodiscard]] bool sign(const libcrypto::Functions& crypto, const FernetKey& key, ByteView data,
                        std::uint8_t (&tag)[hmac_size]) {
    unsigned int tag_length = 0;
    return crypto.HMAC(crypto.EVP_sha256(), key.signing_key().data(),
                       static_cast<int>(key.signing_key().size()), data.data(), data.size(), tag,
                       &tag_length) != nullptr &&
           tag_length == hmac_size;
}

// Runs AES-128-CBC in the given direction with the cipher's padding off. Input and output are
// whole blocks; each piece of input is written to out in turn.
class CbcCipher {
public:
    explicit CbcCipher(const libcrypto::Functions& crypto) noexcept : crypto_(crypto) {}

    [[nodiscard]] bool start(const FernetKey& key, const std::uint8_t* iv, bool encrypt) {
        ctx_.reset(crypto_.EVP_CIPHER_CTX_new());
        return ctx_ != nullptr &&
               crypto_.EVP_CipherInit_ex(ctx_.get(), crypto_.EVP_aes_128_cbc(), nullptr,
                                         key.encryption_key().data(), iv, encrypt ? 1 : 0) == 1 &&
               crypto_.EVP_CIPHER_CTX_set_padding(ctx_.get(), 0) == 1;
    }

    // Precondition: size is a multiple of the block size.
    [[nodiscard]] bool update(const std::uint8_t* in, std::size_t size, std::uint8_t*& out) {
        while (size > 0) {
            // EVP takes int lengths: feed very long inputs in pieces.
            const std::size_t piece =
                std::min<std::size_t>(size, INT_MAX / 2 / block_size * block_size);
            const int piece_size = static_cast<int>(piece);
            int written = 0;
            if (crypto_.EVP_CipherUpdate(ctx_.get(), out, &written, in, piece_size) != 1 ||
                written != piece_size) {
                return false;
            }
            in += piece;
            out += piece;
            size -= piece;
        }
        return true;
    }

    [[nodiscard]] bool finish(std::uint8_t* out) {
        int written = 0;
        return crypto_.EVP_CipherFinal_ex(ctx_.get(), out, &written) == 1 && written == 0;
    }

private:
    const libcrypto::Functions& crypto_;
    ossl::CipherCtx ctx_;
};

void put_big_endian(std::uint64_t value, std::uint8_t* out) {
    for (std::size_t i = timestamp_size; i-- > 0;) {
        out[i] = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

} // namespace

FernetKey::FernetKey(ByteView raw) noexcept {
    std::copy_n(raw.begin(), half_size, signing_key_.begin());
    std::copy_n(raw.begin() + half_size, half_size, encryption_key_.begin());
}

FernetKey::~FernetKey() {
    wipe(signing_key_.data(), signing_key_.size());
    wipe(encryption_key_.data(), encryption_key_.size());
}

Result<FernetKey, KeyRejected> parse_key(std::string_view key_text) {
    SecretBytes raw;
    if (!detail::base64url_decode_to(key_text, raw) || raw.size() != FernetKey::size) {
        return KeyRejected{};
    }
    return FernetKey(as_bytes(as_view(raw)));
}

Result<std::string, EncryptFailed> detail::fernet_encrypt_at(const FernetKey& key,
                                                             ByteView plaintext,
                                                             std::uint64_t timestamp,
                                                             const Iv& iv) {
    const libcrypto::Functions* crypto = libcrypto::functions();
    if (crypto == nullptr) {
        return EncryptFailed{};
    }
    Bytes token(token_size(plaintext.size()));
    token[0] = version;
    put_big_endian(timestamp, token.data() + timestamp_offset);
    std::copy(iv.begin(), iv.end(), token.begin() + iv_offset);

    // The whole blocks of the plaintext go to the cipher as they are, then its padded end.
    const std::size_t whole_blocks = plaintext.size() - plaintext.size() % block_size;
    pkcs7::Block last_block;
    pkcs7::pad(plaintext, last_block);

    CbcCipher cipher(*crypto);
    std::uint8_t* out = token.data() + ciphertext_offset;
    const bool encrypted = cipher.start(key, iv.data(), true) &&
                           cipher.update(plaintext.data(), whole_blocks, out) &&
                           cipher.update(last_block.data(), block_size, out) && cipher.finish(out);
    wipe(last_block.data(), last_block.size());
    if (!encrypted) {
        return EncryptFailed{};
    }

    std::uint8_t tag[hmac_size];
    const std::size_t signed_size = token.size() - hmac_size;
    if (!sign(*crypto, key, ByteView(token.data(), signed_size), tag)) {
        return EncryptFailed{};
    }
    std::copy(std::begin(tag), std::end(tag),
              token.begin() + static_cast<std::ptrdiff_t>(signed_size));
    return base64url_encode(token);
}

Result<std::string, EncryptFailed> fernet_encrypt(const FernetKey& key, ByteView plaintext) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    const libcrypto::Functions* crypto = libcrypto::functions();
    detail::Iv iv;
    if (crypto == nullptr || crypto->RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        return EncryptFailed{}; // never a token with a weak IV
    }
    return detail::fernet_encrypt_at(key, plaintext,
                                     seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds), iv);
}

Result<PlaintextBytes, TokenRejected> fernet_decrypt(const FernetKey& key,
                                                     std::string_view token_text) {
    // The checks run in a fixed order, and every failure is the same opaque rejection, also a
    // crypto library that can't be loaded.
    const libcrypto::Functions* crypto = libcrypto::functions();
    if (crypto == nullptr) {
        return TokenRejected{};
    }
    Bytes token;
    if (!detail::base64url_decode_to(token_text, token)) {
        return TokenRejected{};
    }
    if (token.empty() || token[0] != version) {
        return TokenRejected{};
    }
    if (token.size() < version_size + timestamp_size + hmac_size) {
        return TokenRejected{}; // no room for the timestamp and the tag
    }
    // The tag is checked before anything is decrypted: an altered token, or one made under
    // another key, never reaches the cipher.
    const std::size_t signed_size = token.size() - hmac_size;
    std::uint8_t tag[hmac_size];
    if (!sign(*crypto, key, ByteView(token.data(), signed_size), tag) ||
        crypto->CRYPTO_memcmp(tag, token.data() + signed_size, hmac_size) != 0) {
        return TokenRejected{};
    }
    if (signed_size <= ciphertext_offset || (signed_size - ciphertext_offset) % block_size != 0) {
        return TokenRejected{}; // no IV, or no whole blocks of ciphertext
    }
    const std::size_t ciphertext_size = signed_size - ciphertext_offset;

    PlaintextBytes plaintext(ciphertext_size);
    CbcCipher cipher(*crypto);
    std::uint8_t* out = plaintext.data();
    if (!cipher.start(key, token.data() + iv_offset, false) ||
        !cipher.update(token.data() + ciphertext_offset, ciphertext_size, out) ||
        !cipher.finish(out)) {
        return TokenRejected{};
    }

    const auto unpadded_size = pkcs7::unpad(plaintext);
    if (!unpadded_size) {
        return TokenRejected{};
    }
    plaintext.resize(*unpadded_size);
    return plaintext;
}

} // namespace sealwright
