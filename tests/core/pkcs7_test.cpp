// PKCS #7 padding on its own: the padded end of data of every length around a block, and what
// unpad refuses. The codec's tests reach the same refusals through signed tokens.
#include "core/pkcs7.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace sealwright {
namespace {

using pkcs7::Block;

Bytes counting(std::size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return bytes;
}

TEST(Pkcs7, PadsTheLastBlockWithItsOwnLength) {
    struct Case {
        std::size_t size;
        Block last_block;
    };
    const Case cases[] = {
        {0, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},
        {1, {1, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
        {15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}},
        {16, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},
        {17, {17, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
        {31, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const Bytes data = counting(c.size);
        Block last_block;
        last_block.fill(0xEE);
        pkcs7::pad(data, last_block);
        EXPECT_EQ(last_block, c.last_block);

        // The whole blocks before it and the padded end, together, unpad to the data.
        Bytes padded(data.begin(), data.end() - static_cast<std::ptrdiff_t>(c.size % 16));
        padded.insert(padded.end(), last_block.begin(), last_block.end());
        EXPECT_EQ(pkcs7::unpad(padded), c.size);
    }
}

TEST(Pkcs7, UnpadRefusesWhatNoPaddingMakes) {
    const auto block = [](std::uint8_t last, std::uint8_t rest) {
        Bytes bytes(16, rest);
        bytes.back() = last;
        return bytes;
    };
    // Two blocks: the first would be sound padding on its own, the last is not.
    Bytes bad_second(32, 17);
    std::fill_n(bad_second.begin(), 16, std::uint8_t{1});
    struct Case {
        const char* what;
        Bytes padded;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"half a block", Bytes(8, 8)},
        {"a block and a byte", Bytes(17, 1)},
        {"padding byte 0", block(0, 0)},
        {"padding byte 17", block(17, 17)},
        {"padding byte 255", block(255, 255)},
        {"padding bytes differ", block(4, 3)},
        {"padding 16 over a mixed block", block(16, 15)},
        {"bad padding in the last of two blocks", bad_second},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pkcs7::unpad(c.padded), std::nullopt);
    }
    // Beside them, the shortest and longest padding that are sound.
    EXPECT_EQ(pkcs7::unpad(block(1, 0)), 15u);
    EXPECT_EQ(pkcs7::unpad(block(16, 16)), 0u);
}

} // namespace
} // namespace sealwright
