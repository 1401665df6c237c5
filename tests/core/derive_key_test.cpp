// The key derived from a personal word, against answers computed outside this program:
//   base64.urlsafe_b64encode(hashlib.pbkdf2_hmac('sha256', word.encode(), b'tavo_', 100000, 32))
// Each derivation takes a noticeable moment, so the words are few and chosen to tell apart
// trimming, case folding and Unicode normalisation.
#include "core/fernet.h"
#include "core/key_file.h"

#include <gtest/gtest.h>
#include <string>

namespace sealwright {
namespace {

// A table of words and expected key texts drives a value-parameterised test: each word is derived
// afresh and compared, as text, with its stored answer. The derive helper turns a failed
// derivation into an exception, so the tests compare plain strings. A separate test derives one
// word twice, then checks the form of the result and that parse_key takes it.
struct KnownKey {
    const char* name;
    std::string word_utf8;
    std::string key_text;
};

// GoogleTest finds this overload by argument-dependent lookup. Without it, a failing case would
// print the struct as raw bytes.
void PrintTo(const KnownKey& known, std::ostream* out) {
    *out << known.name;
}

// The text is copied into a string because the derived key is a local that ends with this call.
std::string derive(std::string_view word) {
    auto key_text = derive_key(word);
    if (!key_text) {
        throw std::runtime_error("derivation failed");
    }
    return std::string(as_view(*key_text));
}

class DeriveKeyKnownAnswer : public testing::TestWithParam<KnownKey> {};

TEST_P(DeriveKeyKnownAnswer, GivesTheKnownKeyText) {
    EXPECT_EQ(derive(GetParam().word_utf8), GetParam().key_text);
}

// The name becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores. The German words are split before the last "e" because a hex escape takes in every
// hex digit that follows, and "e" is one.
INSTANTIATE_TEST_SUITE_P(
    Words, DeriveKeyKnownAnswer,
    testing::Values(
        KnownKey{"plain", "hello", "387xSbBvBK3lzxiQeOwn4z-Xz-f4ThKiry3aiwdnDPo="},
        KnownKey{"blank_before", " hello", "xBNEKWPq6Pjak5Z8HaOysvRNkV6RoNk-VS06eNs1RS8="},
        KnownKey{"blank_after", "hello ", "L6XyvetF16eoPBSBPk9n0nhkNNzQy3QuRB5T_JLE1qQ="},
        KnownKey{"line_end_after", "hello\n", "z4mzVDUqThZnJMsxwn3sPpHNPvNd8mfnvuQ-0jtfKWA="},
        KnownKey{"capital", "Hello", "hPgnJw8VQ3hNclGNrHTRCApO9Cq9oYj39lkTgSyYKb8="},
        KnownKey{"one_blank", " ", "gU-W-mNweXUu7XwdZ0GBjjynDD0wy7iH3f-28QQoj5I="},
        KnownKey{"three_blanks", "   ", "zh-e0HWUtXyZAcSi8i0xhZFJelK6gZBTHBLJkK2XB2o="},
        KnownKey{"two_words", "correct horse", "UnYzGm1GgW1QP4x7UvvJR6IrGhEq80maUqeb22cyX0s="},
        // "Grüße" with precomposed letters (NFC), and the same word decomposed (NFD).
        KnownKey{"german_nfc",
                 "Gr\xc3\xbc\xc3\x9f"
                 "e",
                 "Im81W7dzzaHpvrFMLHmY-XE3zs-7_Va8h28J1DKnwmA="},
        KnownKey{"german_nfd",
                 "Gru\xcc\x88\xc3\x9f"
                 "e",
                 "t3CeO6ryDD4r3SeZJhqi-S7kR93bsDjL5J0TfNQyzpc="},
        KnownKey{"cyrillic", "\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c",
                 "FEFfh_hty1GygDkuQoPXKaNhn6XJzEq6KWauwFC5kv8="}),
    [](const testing::TestParamInfo<KnownKey>& info) { return std::string(info.param.name); });

TEST(DeriveKey, SameWordGivesTheSameKeyTextThatParsesAsAKey) {
    const auto first = derive("same word twice");
    const auto second = derive("same word twice");
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), FernetKey::text_size);
    // 32 bytes are ten groups of three and two bytes over: 40 characters, then 3 and one pad, 44
    // in all.
    EXPECT_EQ(first.back(), '=');
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                      "0123456789-_="),
              std::string::npos);
    EXPECT_TRUE(parse_key(first).ok());
}

} // namespace
} // namespace sealwright
