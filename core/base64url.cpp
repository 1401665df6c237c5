// URL-safe Base64 (RFC 4648, section 5).

#include "base64url_detail.h"

#include <array>
#include <cstdint>

namespace sealwright {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::uint8_t not_in_alphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> make_decode_table() {
    std::array<std::uint8_t, 256> table{};
    table.fill(not_in_alphabet);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> decode_table = make_decode_table();

// Characters that pasted tokens and hand-edited key files often carry; skipped wherever they are.
constexpr bool is_skipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

namespace detail {

template <typename Text> void base64url_encode_to(ByteView bytes, Text& out) {
    const std::size_t start = out.size();
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    auto* dst = out.data() + start;
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        *dst++ = alphabet[(group >> 18) & 0x3F];
        *dst++ = alphabet[(group >> 12) & 0x3F];
        *dst++ = alphabet[(group >> 6) & 0x3F];
        *dst++ = alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        *dst++ = alphabet[(group >> 18) & 0x3F];
        *dst++ = alphabet[(group >> 12) & 0x3F];
        *dst++ = rest == 2 ? alphabet[(group >> 6) & 0x3F] : '=';
        *dst++ = '=';
    }
}

template <typename Buffer> bool base64url_decode_to(std::string_view text, Buffer& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t group = 0;
    std::size_t in_group = 0; // alphabet characters in the current group of four
    std::size_t padding = 0;
    for (const char c : text) {
        if (is_skipped(c)) {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        const std::uint8_t value = decode_table[static_cast<unsigned char>(c)];
        if (value == not_in_alphabet || padding > 0) {
            return false; // a foreign character, or data after the padding
        }
        group = (group << 6) | value;
        if (++in_group == 4) {
            out.push_back(static_cast<typename Buffer::value_type>((group >> 16) & 0xFF));
            out.push_back(static_cast<typename Buffer::value_type>((group >> 8) & 0xFF));
            out.push_back(static_cast<typename Buffer::value_type>(group & 0xFF));
            group = 0;
            in_group = 0;
        }
    }
    // A last group of one character holds no whole byte. The padding, if there is any, must
    // complete the last group exactly.
    if (in_group == 1 || (padding > 0 && (in_group == 0 || in_group + padding != 4))) {
        return false;
    }
    if (in_group == 2) {
        out.push_back(static_cast<typename Buffer::value_type>((group >> 4) & 0xFF));
    } else if (in_group == 3) {
        out.push_back(static_cast<typename Buffer::value_type>((group >> 10) & 0xFF));
        out.push_back(static_cast<typename Buffer::value_type>((group >> 2) & 0xFF));
    }
    return true;
}

template void base64url_encode_to(ByteView, std::string&);
template void base64url_encode_to(ByteView, SecretBytes&);
template bool base64url_decode_to(std::string_view, Bytes&);
template bool base64url_decode_to(std::string_view, SecretBytes&);

} // namespace detail

std::string base64url_encode(ByteView bytes) {
    std::string text;
    detail::base64url_encode_to(bytes, text);
    return text;
}

std::optional<Bytes> base64url_decode(std::string_view text) {
    Bytes bytes;
    if (!detail::base64url_decode_to(text, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace sealwright
