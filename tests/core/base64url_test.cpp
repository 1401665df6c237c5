// URL-safe Base64: the RFC 4648 vectors, and how strict the decoder is with pasted and
// hand-edited texts.
#include "core/base64url.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace sealwright {
namespace {

// Checks the encoder and decoder against each other and against fixed texts. One table of byte and
// text pairs serves both directions, so each pair in it must hold the exact padded text the
// encoder writes. A round trip then covers the lengths from 0 to 256 bytes. Two further tables go
// through the decoder alone: texts it takes although the encoder would write them otherwise, and
// texts it must refuse.
Bytes bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}

struct Pair {
    Bytes bytes;
    std::string text;
};

// RFC 4648, section 10, plus the two characters where the URL-safe alphabet differs.
const Pair known_pairs[] = {
    {bytes_of(""), ""},
    {bytes_of("f"), "Zg=="},
    {bytes_of("fo"), "Zm8="},
    {bytes_of("foo"), "Zm9v"},
    {bytes_of("foob"), "Zm9vYg=="},
    {bytes_of("fooba"), "Zm9vYmE="},
    {bytes_of("foobar"), "Zm9vYmFy"},
    {{0xfb, 0xef, 0xbe}, "----"},
    {{0xff, 0xff, 0xff}, "____"},
    {{0xfb, 0xff}, "-_8="},
    {{0x00}, "AA=="},
    {{0x00, 0x00, 0x00}, "AAAA"},
};

TEST(Base64Url, EncodesTheKnownPairsWithPadding) {
    for (const auto& pair : known_pairs) {
        EXPECT_EQ(base64url_encode(pair.bytes), pair.text);
    }
}

TEST(Base64Url, DecodesTheKnownPairs) {
    for (const auto& pair : known_pairs) {
        SCOPED_TRACE(pair.text);
        const auto decoded = base64url_decode(pair.text);
        // Stops the test here, since the next line dereferences the result.
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, pair.bytes);
    }
}

TEST(Base64Url, RoundTripsEveryByteAtEveryLength) {
    Bytes every_byte(256);
    std::iota(every_byte.begin(), every_byte.end(), 0);
    // The bound is inclusive, so both the empty input and all 256 values are tried, and every
    // remainder of the length by three comes up.
    for (std::size_t length = 0; length <= every_byte.size(); ++length) {
        const ByteView bytes(every_byte.data(), length);
        const auto text = base64url_encode(bytes);
        // Each started group of three bytes gives four characters, padding included: 4 bytes give
        // (4 + 2) / 3 * 4 = 8, and 0 bytes give 0. The division must come before the
        // multiplication, as it rounds down.
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
        const auto decoded = base64url_decode(text);
        ASSERT_TRUE(decoded.has_value()) << text;
        EXPECT_TRUE(std::equal(decoded->begin(), decoded->end(), bytes.begin(), bytes.end()))
            << text;
    }
}

TEST(Base64Url, SkipsBlanksTabsAndLineEndsAndTakesMissingPadding) {
    const Pair accepted[] = {
        {bytes_of("foob"), "Zm9vYg"},
        {bytes_of("fooba"), "Zm9vYmE"},
        {bytes_of("f"), "Zg"},
        {bytes_of("foobar"), " Zm9vYmFy"},
        {bytes_of("foobar"), "Zm9vYmFy\n"},
        {bytes_of("foobar"), "Zm9vYmFy\r\n"},
        {bytes_of("foobar"), "Zm9v\tYmFy"},
        {bytes_of("foobar"), "Z m 9 v Y m F y"},
        {bytes_of("foobar"), "Zm9v\r\nYmFy\r\n"},
        {bytes_of("foob"), "Zm9vYg==\n"},
        {bytes_of("foob"), "Zm9vYg= ="},
        {bytes_of("foob"), "Zm9vYg\n=="},
        {bytes_of(""), " \t\r\n"},
    };
    for (const auto& pair : accepted) {
        // Printed with escapes, so that tabs and line ends can be told apart in a failure message.
        SCOPED_TRACE(testing::PrintToString(pair.text));
        const auto decoded = base64url_decode(pair.text);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, pair.bytes);
    }
}

TEST(Base64Url, RejectsWhatNoEncodingHolds) {
    // The text with a zero byte needs its length, 9, spelled out: built from the literal alone it
    // would end at the zero and become "Zm9v", which decodes.
    const std::string rejected[] = {
        // plain Base64's alphabet and other characters
        "Zm9v+mFy",
        "Zm9v/mFy",
        "Zm9v.mFy",
        "Zm9v%mFy",
        "Zm9vYmFy!",
        "Zm9v\vYmFy",
        "Zm9v\fYmFy",
        std::string("Zm9v\0YmFy", 9),
        "Zm9v\xc3\xa9mFy",
        // "=" anywhere but at the end
        "=Zm9v",
        "Zm=9v",
        "Zg==Zg==",
        "Zg=g",
        "=",
        "==",
        "====",
        // lengths no encoding can have
        "Z",
        "Zm9vY",
        "Zm9vY=",
        "Zm9vY===",
        "Z===",
        "Zm9vYg===",
        "Zm9vYmFy=",
        "Zm9vYmFy==",
        "Zm9vYmE==",
    };
    for (const auto& text : rejected) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_FALSE(base64url_decode(text).has_value());
    }
}

} // namespace
} // namespace sealwright
