// The Fernet codec: token sizes and alphabet, round trips, and rejection of every altered,
// foreign or malformed token. Keys that are not keys fail as keys, not as tokens.
#include "core/base64url.h"
#include "core/fernet.h"
#include "core/fernet_detail.h"
#include "core/openssl_handles.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <string>
#include <type_traits>
#include <utility>

namespace sealwright {
namespace {

// Most tests make a token under a fixed key, alter it or leave it alone, and hand it to
// fernet_decrypt, which must give back the plaintext or refuse. The must_ helpers unwrap results
// and throw on failure, so a broken set-up step fails the test before its real check. FernetTest
// supplies two parsed keys, and ForgedTokenTest adds helpers that encrypt and sign hand-made
// tokens under key_a. The ParseKey tests need no fixture and give their texts straight to
// parse_key.
constexpr std::string_view key_text_a = "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=";
// The same text that the derivation test expects for the word "hello".
constexpr std::string_view key_text_b = "387xSbBvBK3lzxiQeOwn4z-Xz-f4ThKiry3aiwdnDPo=";

// GoogleTest's ASSERT macros return without a value, so they can't be used in a function that
// returns one. The exception fails the test instead, also when it is thrown while the fixture is
// being built.
FernetKey must_parse(std::string_view key_text) {
    auto key = parse_key(key_text);
    if (!key) {
        throw std::runtime_error("test key rejected");
    }
    return *key;
}

std::string must_encrypt(const FernetKey& key, ByteView plaintext) {
    auto token = fernet_encrypt(key, plaintext);
    if (!token) {
        throw std::runtime_error("encryption failed");
    }
    return *token;
}

Bytes must_decode(std::string_view text) {
    auto bytes = base64url_decode(text);
    if (!bytes) {
        throw std::runtime_error("not base64url");
    }
    return *bytes;
}

Bytes bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}

// A decrypted plaintext, as plain bytes to compare.
Bytes plain(const PlaintextBytes& plaintext) {
    return {plaintext.begin(), plaintext.end()};
}

// An empty text passes, and so does '=' in any position, so this says nothing of length or
// padding; the tests check those apart.
bool is_token_alphabet(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '=';
    });
}

// For "ab==" the last other character is at 1, which gives 4 - 1 - 1 = 2. A text of nothing but
// pads has no such character, so its whole size is the count, and an empty text gives 0.
std::size_t trailing_pads(std::string_view text) {
    const auto last = text.find_last_not_of('=');
    return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

// Checked by the compiler alone: decltype doesn't run the calls, and declval stands for a key
// without making one. Merging the two failure types would stop the build here.
static_assert(std::is_same_v<decltype(parse_key("").failure()), KeyRejected>);
static_assert(
    std::is_same_v<decltype(fernet_decrypt(std::declval<const FernetKey&>(), "").failure()),
                   TokenRejected>);

// GoogleTest builds a new fixture for each test, so no test sees keys changed by another.
class FernetTest : public ::testing::Test {
protected:
    FernetKey key_a = must_parse(key_text_a);
    FernetKey key_b = must_parse(key_text_b);
};

TEST_F(FernetTest, TokenSizesFollowThePlaintextLength) {
    struct Case {
        std::size_t plaintext_length;
        std::size_t token_length;
        std::size_t pads;
    };
    // A token holds 1 version byte, 8 of time, 16 of IV, the ciphertext and 32 of HMAC: 57 bytes
    // and the ciphertext. Padding adds at least one byte, so 15 bytes fill one block and 16 need
    // two. That makes 73 bytes, or 100 characters with two pads, against 89 bytes, or 120
    // characters with one. Each pair of rows is the shortest and longest plaintext of one
    // ciphertext size.
    const Case cases[] = {{0, 100, 2},  {15, 100, 2}, {16, 120, 1}, {31, 120, 1},
                          {32, 140, 0}, {47, 140, 0}, {48, 164, 2}, {63, 164, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plaintext_length);
        const Bytes plaintext(c.plaintext_length, 'x');
        const auto token = must_encrypt(key_a, plaintext);
        EXPECT_EQ(token.size(), c.token_length);
        EXPECT_EQ(token_text_size(c.plaintext_length), c.token_length);
        EXPECT_EQ(trailing_pads(token), c.pads);
        EXPECT_TRUE(is_token_alphabet(token)) << token;
        const auto decrypted = fernet_decrypt(key_a, token);
        ASSERT_TRUE(decrypted.ok());
        EXPECT_EQ(plain(*decrypted), plaintext);
    }
}

TEST_F(FernetTest, RoundTripsAnyBytes) {
    Bytes every_byte(256);
    std::iota(every_byte.begin(), every_byte.end(), 0);
    Bytes large(1 << 20);
    for (std::size_t i = 0; i < large.size(); ++i) {
        // 131 is odd, so the low byte takes all 256 values before it repeats: 7, 138, 13 and so
        // on.
        large[i] = static_cast<std::uint8_t>(i * 131 + 7);
    }
    // Parentheses and braces differ here: Bytes(16, 16) is sixteen bytes of value 16, while
    // Bytes{0} is a single zero byte.
    const Bytes cases[] = {
        {},
        bytes_of("0123456789abcdef"), // one whole block: a whole block of padding follows
        bytes_of("  blanks at either end, Grüße, пароль \n"),
        Bytes(16, 16), // looks like a block of padding itself
        Bytes{0},
        every_byte,
        large,
    };
    for (const auto& plaintext : cases) {
        SCOPED_TRACE(plaintext.size());
        const auto token = must_encrypt(key_a, plaintext);
        EXPECT_TRUE(is_token_alphabet(token));
        EXPECT_EQ(token.size(), token_text_size(plaintext.size()));
        const auto decrypted = fernet_decrypt(key_a, token);
        ASSERT_TRUE(decrypted.ok());
        EXPECT_EQ(plain(*decrypted), plaintext);
    }
}

TEST_F(FernetTest, TokenCarriesVersionClockTimeAndAFreshIv) {
    const auto plaintext = bytes_of("same text");
    // The two clock readings must enclose both encryptions, since the stamp is compared with them
    // below.
    const auto before = std::chrono::system_clock::now();
    const auto first = must_encrypt(key_a, plaintext);
    const auto second = must_encrypt(key_a, plaintext);
    const auto after = std::chrono::system_clock::now();

    EXPECT_NE(first, second);
    const auto first_bytes = must_decode(first);
    const auto second_bytes = must_decode(second);
    // Nine bytes of text pad to one block: 1 + 8 + 16 + 16 + 32 = 73. Stopping here on any other
    // size keeps the fixed offsets below within the token.
    ASSERT_EQ(first_bytes.size(), 73U);
    EXPECT_EQ(first_bytes[0], 0x80);
    std::uint64_t stamp = 0;
    // The time is in bytes 1 to 8, most significant first, so each step moves the earlier bytes up
    // by eight bits.
    for (int i = 1; i <= 8; ++i) {
        stamp = (stamp << 8) | first_bytes[static_cast<std::size_t>(i)];
    }
    // Both readings are cut to whole seconds like the stamp; otherwise a token made within the
    // same second could seem older than the reading before it.
    const auto to_seconds = [](auto t) {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count());
    };
    EXPECT_GE(stamp, to_seconds(before));
    EXPECT_LE(stamp, to_seconds(after));
    // The IV is bytes 9 to 24. This form of std::equal takes the second range's length on trust,
    // which holds because equal plaintexts give tokens of equal size.
    EXPECT_FALSE(
        std::equal(first_bytes.begin() + 9, first_bytes.begin() + 25, second_bytes.begin() + 9))
        << "two tokens share an IV";
    for (const auto& token : {first, second}) {
        const auto decrypted = fernet_decrypt(key_a, token);
        ASSERT_TRUE(decrypted.ok());
        EXPECT_EQ(plain(*decrypted), plaintext);
    }
}

TEST_F(FernetTest, AcceptsTokensOfAnyAge) {
    const detail::Iv iv{};
    // The last value sets all 64 bits, where a signed conversion or an added time-to-live would go
    // wrong.
    for (const std::uint64_t stamp :
         {std::uint64_t{0}, std::uint64_t{1} << 40, ~std::uint64_t{0}}) {
        SCOPED_TRACE(stamp);
        const auto token = detail::fernet_encrypt_at(key_a, as_bytes("timeless"), stamp, iv);
        ASSERT_TRUE(token.ok());
        const auto decrypted = fernet_decrypt(key_a, *token);
        ASSERT_TRUE(decrypted.ok());
        EXPECT_EQ(plain(*decrypted), bytes_of("timeless"));
    }
}

TEST_F(FernetTest, EveryFlippedBitIsRejected) {
    const auto token = must_encrypt(key_a, as_bytes("flip me"));
    const auto raw = must_decode(token);
    // The bits are flipped in the decoded bytes and encoded again, so the text stays well formed
    // and the refusal must come from the token checks, not from the decoder. The loop covers all
    // parts of the token, its HMAC included.
    for (std::size_t bit = 0; bit < raw.size() * 8; ++bit) {
        auto altered = raw;
        // Bit 13, for example, is in byte 1 with the mask 1 << 5 = 32.
        altered[bit / 8] ^= static_cast<std::uint8_t>(1U << (bit % 8));
        EXPECT_FALSE(fernet_decrypt(key_a, base64url_encode(altered)).ok()) << "bit " << bit;
    }
}

TEST_F(FernetTest, ShortenedOrLengthenedTokensAreRejected) {
    const auto raw = must_decode(must_encrypt(key_a, as_bytes("cut me")));
    for (std::size_t length = 0; length < raw.size(); ++length) {
        // A view into raw, not a copy, so raw must stay unchanged in this loop; the lengthened
        // token below is built in a copy. Length 0 gives an empty text.
        const ByteView prefix(raw.data(), length);
        EXPECT_FALSE(fernet_decrypt(key_a, base64url_encode(prefix)).ok()) << length << " bytes";
    }
    auto longer = raw;
    longer.push_back(0);
    EXPECT_FALSE(fernet_decrypt(key_a, base64url_encode(longer)).ok());
    EXPECT_FALSE(fernet_decrypt(key_a, "").ok());
}

TEST_F(FernetTest, TokenOfAnotherKeyIsRejected) {
    const auto token = must_encrypt(key_a, as_bytes("for key a only"));
    EXPECT_FALSE(fernet_decrypt(key_b, token).ok());
    // The same key bytes with the halves swapped are another key, too.
    auto raw_key = must_decode(key_text_a);
    // The encryption half moves to the front, where the signing key is read, and the signing half
    // takes its place.
    std::rotate(raw_key.begin(), raw_key.begin() + FernetKey::half_size, raw_key.end());
    EXPECT_FALSE(fernet_decrypt(FernetKey(raw_key), token).ok());
    // Shows that the token itself is sound, so the refusals above are due to the keys.
    EXPECT_TRUE(fernet_decrypt(key_a, token).ok());
}

TEST_F(FernetTest, PastedTokensMayCarryBlanksLineEndsAndNoPadding) {
    const auto token = must_encrypt(key_a, as_bytes("pasted"));
    // The last variant cuts two characters off, which must be pads and not data.
    ASSERT_EQ(trailing_pads(token), 2U);
    // The line end after 50 characters falls inside a group of four (50 = 12 * 4 + 2), so blanks
    // must be skipped within groups, not just between them.
    const std::string variants[] = {
        token + "\n",
        token + "\r\n",
        "  " + token + "\t",
        token.substr(0, 50) + "\n" + token.substr(50),
        token.substr(0, token.size() - 2),
    };
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant);
        const auto decrypted = fernet_decrypt(key_a, variant);
        ASSERT_TRUE(decrypted.ok());
        EXPECT_EQ(plain(*decrypted), bytes_of("pasted"));
    }
}

TEST_F(FernetTest, TokenInTheStandardAlphabetIsRejected) {
    // The same bytes in the "+" "/" alphabet of plain Base64 are not a token text.
    std::string token;
    // The IV is fresh each time, so a token may happen to have neither character. The replacements
    // would then change nothing, and the token would rightly be accepted.
    do {
        token = must_encrypt(key_a, as_bytes("alphabet"));
    } while (token.find_first_of("-_") == std::string::npos);
    std::replace(token.begin(), token.end(), '-', '+');
    std::replace(token.begin(), token.end(), '_', '/');
    EXPECT_FALSE(fernet_decrypt(key_a, token).ok());
}

// Tokens with a valid HMAC but a fault behind it, so that the checks after the HMAC are reached.
class ForgedTokenTest : public FernetTest {
protected:
    // AES-128-CBC of whole blocks under key_a, with no padding added.
    Bytes encrypt_blocks(const Bytes& blocks, const detail::Iv& iv) const {
        ossl::CipherCtx ctx(EVP_CIPHER_CTX_new());
        // OpenSSL may ask for a block more than the input, so there is room for one; the resize
        // below cuts the result to what was written.
        Bytes out(blocks.size() + 16);
        int written = 0, final_written = 0;
        // The context is tested first, so a null one isn't passed on. Padding is turned off only
        // after the cipher is set. With it off, the final call fails unless the input is whole
        // blocks, so callers must pass multiples of 16 bytes.
        if (!ctx ||
            EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key_a.encryption_key().data(),
                               iv.data()) != 1 ||
            EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
            EVP_EncryptUpdate(ctx.get(), out.data(), &written, blocks.data(),
                              static_cast<int>(blocks.size())) != 1 ||
            EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &final_written) != 1) {
            throw std::runtime_error("AES failed");
        }
        out.resize(static_cast<std::size_t>(written + final_written));
        return out;
    }

    // Version, zero timestamp, IV and ciphertext, signed with key_a's signing key.
    std::string sign(std::uint8_t version, const detail::Iv& iv, const Bytes& ciphertext) const {
        Bytes token{version, 0, 0, 0, 0, 0, 0, 0, 0};
        token.insert(token.end(), iv.begin(), iv.end());
        token.insert(token.end(), ciphertext.begin(), ciphertext.end());
        unsigned char tag[EVP_MAX_MD_SIZE];
        unsigned int tag_length = 0;
        // The HMAC covers everything put in so far, so the tag must be appended last. The buffer
        // fits the largest digest, and only the tag_length bytes that were filled are added.
        if (HMAC(EVP_sha256(), key_a.signing_key().data(), FernetKey::half_size, token.data(),
                 token.size(), tag, &tag_length) == nullptr) {
            throw std::runtime_error("HMAC failed");
        }
        token.insert(token.end(), tag, tag + tag_length);
        return base64url_encode(token);
    }

    // The tests give this same IV to encrypt_blocks and to sign. In CBC, another IV in the token
    // would change the first decrypted block, and with it the padding under test.
    const detail::Iv iv{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
};

TEST_F(ForgedTokenTest, SignedTokenOfWellPaddedBlocksIsAccepted) {
    // Guards the forging itself: the same construction with sound content decrypts.
    Bytes block = bytes_of("forged");
    // Six bytes of text leave ten, so the padding is ten bytes of value 10.
    block.resize(16, 10);
    const auto decrypted = fernet_decrypt(key_a, sign(0x80, iv, encrypt_blocks(block, iv)));
    ASSERT_TRUE(decrypted.ok());
    EXPECT_EQ(plain(*decrypted), bytes_of("forged"));
}

TEST_F(ForgedTokenTest, SignedButMalformedTokensAreRejected) {
    // Sets the last byte apart from the other fifteen: (4, 3) gives fifteen 3s and a 4, whose
    // length byte is in range though the bytes before it don't match.
    const auto padded_block = [](std::uint8_t last, std::uint8_t rest) {
        Bytes block(16, rest);
        block.back() = last;
        return block;
    };
    // A whole block of padding, the ciphertext of an empty text. In the version cases this leaves
    // the version as the only fault.
    auto sound_ciphertext = encrypt_blocks(padded_block(16, 16), iv);
    auto ragged_ciphertext = sound_ciphertext;
    ragged_ciphertext.push_back(0);
    // The first block ends in valid padding of one byte and only the second is bad, so a check
    // that looked at the wrong block would let it through.
    Bytes two_blocks = padded_block(1, 1);
    const auto bad_second = padded_block(17, 17);
    two_blocks.insert(two_blocks.end(), bad_second.begin(), bad_second.end());

    struct Case {
        const char* what;
        std::string token;
    };
    const Case cases[] = {
        {"version 0x81", sign(0x81, iv, sound_ciphertext)},
        {"version 0x00", sign(0x00, iv, sound_ciphertext)},
        {"no ciphertext", sign(0x80, iv, {})},
        {"ciphertext not whole blocks", sign(0x80, iv, ragged_ciphertext)},
        {"half a block", sign(0x80, iv, Bytes(8, 0))},
        {"padding byte 0", sign(0x80, iv, encrypt_blocks(padded_block(0, 0), iv))},
        {"padding byte 17", sign(0x80, iv, encrypt_blocks(padded_block(17, 17), iv))},
        {"padding byte 255", sign(0x80, iv, encrypt_blocks(padded_block(255, 255), iv))},
        {"padding bytes differ", sign(0x80, iv, encrypt_blocks(padded_block(4, 3), iv))},
        {"padding 16 over a mixed block", sign(0x80, iv, encrypt_blocks(padded_block(16, 15), iv))},
        {"bad padding in the last of two blocks", sign(0x80, iv, encrypt_blocks(two_blocks, iv))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(fernet_decrypt(key_a, c.token).ok());
    }
}

TEST(ParseKey, ReadsTheTwoHalvesInOrder) {
    Bytes raw(FernetKey::size);
    // Bytes 0 to 31 in order: the signing half must be 0 to 15 and the encryption half 16 to 31,
    // so swapped halves fail both checks.
    std::iota(raw.begin(), raw.end(), 0);
    const auto key = parse_key(base64url_encode(raw));
    ASSERT_TRUE(key.ok());
    EXPECT_TRUE(std::equal(key->signing_key().begin(), key->signing_key().end(), raw.begin()));
    EXPECT_TRUE(std::equal(key->encryption_key().begin(), key->encryption_key().end(),
                           raw.begin() + FernetKey::half_size));
}

TEST(ParseKey, AcceptsKeyTextsAsWrittenOrEditedByHand) {
    const std::string key(key_text_a);
    // The last text drops the single pad, leaving 43 characters.
    const std::string accepted[] = {key, key + "\n", key + "\r\n", " " + key + " ",
                                    key.substr(0, FernetKey::text_size - 1)};
    for (const auto& text : accepted) {
        SCOPED_TRACE(text);
        const auto parsed = parse_key(text);
        ASSERT_TRUE(parsed.ok());
        // The same key: a token under one decrypts under the other.
        const auto token = must_encrypt(*parsed, as_bytes("same key"));
        EXPECT_TRUE(fernet_decrypt(must_parse(key_text_a), token).ok());
    }
}

TEST(ParseKey, RejectsTextsThatAreNotA32ByteKey) {
    const std::string key(key_text_a);
    std::string standard_alphabet = key;
    // The key text holds both '-' and '_', so the replacements do change it.
    std::replace(standard_alphabet.begin(), standard_alphabet.end(), '-', '+');
    std::replace(standard_alphabet.begin(), standard_alphabet.end(), '_', '/');
    // Dropping two characters takes the pad and one of data: 42 characters carry 252 bits, short
    // of the 256 a key needs. The last text gives its length as 45 to keep the zero byte at its
    // end, which the constructor would otherwise take as the end of the string.
    const std::string rejected[] = {
        "",
        "\n",
        "not a key at all!",
        // As many characters as a key text, too: the length alone proves nothing.
        base64url_encode(Bytes(FernetKey::size - 1, 7)),
        base64url_encode(Bytes(FernetKey::size + 1, 7)),
        base64url_encode(Bytes(16, 7)),
        base64url_encode(Bytes(64, 7)),
        standard_alphabet,
        key.substr(0, FernetKey::text_size - 2),
        key + key,
        std::string("cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=\0", 45),
    };
    for (const auto& text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_key(text).ok());
    }
}

TEST(ParseKey, KeyOf31Or33BytesFailsAsAKeyBeforeAnyToken) {
    // Both encode to as many characters as a real key text; only the decoded length tells.
    for (const std::size_t length : {FernetKey::size - 1, FernetKey::size + 1}) {
        SCOPED_TRACE(length);
        auto raw = must_decode(key_text_a);
        // Cuts the last byte off for 31 and adds a zero byte for 33.
        raw.resize(length, 0);
        const auto key_text = base64url_encode(raw);
        // 31 bytes give 44 characters with two pads, and 33 give 44 with none.
        ASSERT_EQ(key_text.size(), FernetKey::text_size);
        const auto key = parse_key(key_text);
        ASSERT_FALSE(key.ok());
        // The declared type is the check: the test doesn't compile if the failure isn't a
        // KeyRejected.
        [[maybe_unused]] const KeyRejected failure = key.failure();
    }
}

} // namespace
} // namespace sealwright
