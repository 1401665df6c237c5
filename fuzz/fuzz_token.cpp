// Feeds arbitrary bytes to everything in the core that reads outside input: the Base64 decoder,
// the key parser and the token decoder under a fixed key. Each accepted input must behave:
//   - decoded Base64 encodes and decodes back to the same bytes;
//   - a parsed key is exactly 32 decoded bytes and makes tokens that it reads back;
//   - an accepted token's plaintext round-trips through fernet_encrypt and fernet_decrypt, and
//     encrypting it again with the token's own time and IV gives the very same token.
// The input is also taken as the bytes of a token before its tag and signed under the fixed key,
// so that the checks behind the HMAC (ciphertext length, padding) are reached as well.
#include "core/base64url.h"
#include "core/fernet.h"
#include "core/fernet_detail.h"
#include "core/token_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <string_view>

namespace {

using namespace sealwright;
using namespace sealwright::token_layout;

// The key of the published Fernet vectors, so that their tokens in the seed corpus verify.
constexpr std::string_view fixed_key_text = "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=";

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

const FernetKey& fixed_key() {
    static const FernetKey key = [] {
        auto parsed = parse_key(fixed_key_text);
        check(parsed.ok());
        return *parsed;
    }();
    return key;
}

void check_base64url(std::string_view text) {
    const auto decoded = base64url_decode(text);
    if (!decoded) {
        return;
    }
    const auto encoded = base64url_encode(*decoded);
    check(encoded.size() == (decoded->size() + 2) / 3 * 4);
    const auto again = base64url_decode(encoded);
    check(again.has_value() && *again == *decoded);
}

void check_parse_key(std::string_view text) {
    const auto key = parse_key(text);
    const auto decoded = base64url_decode(text);
    check(key.ok() == (decoded.has_value() && decoded->size() == key_size));
    if (!key) {
        return;
    }
    check(std::equal(key->signing_key().begin(), key->signing_key().end(), decoded->begin()));
    check(std::equal(key->encryption_key().begin(), key->encryption_key().end(),
                     decoded->begin() + key_half_size));
}

// An accepted token: its plaintext must make a token again, with the same bytes when the same
// time and IV are used, and a fresh one must read back.
void check_accepted(std::string_view token_text, ByteView plaintext) {
    const auto token = base64url_decode(token_text);
    check(token.has_value() && token->size() >= min_size && (*token)[0] == version);
    std::uint64_t timestamp = 0;
    for (std::size_t i = timestamp_offset; i < timestamp_offset + timestamp_size; ++i) {
        timestamp = (timestamp << 8) | (*token)[i];
    }
    detail::Iv iv{};
    std::copy_n(token->begin() + iv_offset, iv.size(), iv.begin());
    const auto remade = detail::fernet_encrypt_at(fixed_key(), plaintext, timestamp, iv);
    check(remade.ok() && *remade == base64url_encode(*token));

    const auto fresh = fernet_encrypt(fixed_key(), plaintext);
    check(fresh.ok());
    const auto read_back = fernet_decrypt(fixed_key(), *fresh);
    check(read_back.ok() && std::ranges::equal(*read_back, plaintext));
}

void check_token(std::string_view token_text) {
    const auto plaintext = fernet_decrypt(fixed_key(), token_text);
    if (plaintext) {
        check_accepted(token_text, *plaintext);
    }
}

// The input as a token's bytes up to its tag, signed with the fixed key.
void check_signed(const std::uint8_t* data, std::size_t size) {
    Bytes token(data, data + size);
    unsigned char tag[EVP_MAX_MD_SIZE];
    unsigned int tag_length = 0;
    check(HMAC(EVP_sha256(), fixed_key().signing_key().data(), key_half_size, data, size, tag,
               &tag_length) != nullptr &&
          tag_length == hmac_size);
    token.insert(token.end(), tag, tag + tag_length);
    const auto token_text = base64url_encode(token);
    const auto plaintext = fernet_decrypt(fixed_key(), token_text);
    // Signed bytes are a token exactly when the header is whole, the version is right and the
    // ciphertext is whole blocks; the padding then decides.
    const bool well_formed = size >= header_size + block_size && data[0] == version &&
                             (size - header_size) % block_size == 0;
    if (!well_formed) {
        check(!plaintext.ok());
        return;
    }
    if (plaintext) {
        const std::size_t ciphertext_length = size - header_size;
        check(plaintext->size() < ciphertext_length &&
              plaintext->size() + block_size >= ciphertext_length);
        check_accepted(token_text, *plaintext);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_base64url(text);
    check_parse_key(text);
    check_token(text);
    check_signed(data, size);
    return 0;
}
