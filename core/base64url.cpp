// URL-safe Base64 (RFC 4648, section 5).

#include "core/base64url.h"

#include "core/base64url_detail.h"

#include <array>
#include <cstdint>

namespace sealwright {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Table values beside the 64 digit values. Every one of them is 64 or more, so that one OR
// over four looked-up values tells whether all four are digits.
constexpr std::uint8_t not_in_alphabet = 0xFF;
constexpr std::uint8_t skipped = 0xFE; // blanks, tabs, CR and LF: pasted tokens and
                                       // hand-edited key files often carry them
constexpr std::uint8_t pad = 0xFD;

constexpr std::array<std::uint8_t, 256> make_decode_table() {
    std::array<std::uint8_t, 256> table{};
    table.fill(not_in_alphabet);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    for (const char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = skipped;
    }
    table['='] = pad;
    return table;
}

constexpr std::array<std::uint8_t, 256> decode_table = make_decode_table();

} // namespace

namespace detail {

template <typename Text> void base64url_encode_to(ByteView bytes, Text& out) {
    const std::size_t start = out.size();
    out.resize(start + base64url_text_size(bytes.size()));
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
    using Byte = typename Buffer::value_type;
    // Written straight into a buffer of the largest size the text can give, cut to size at the
    // end: a push_back per byte would cost more than the decoding itself.
    out.resize(text.size() / 4 * 3 + 2);
    Byte* dst = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    std::uint32_t group = 0;
    std::size_t in_group = 0; // digits in the current group of four
    std::size_t padding = 0;
    while (p != end) {
        // The bulk of any text: whole groups of four digits, with nothing between them.
        if (in_group == 0) {
            while (end - p >= 4) {
                const std::uint32_t a = decode_table[p[0]], b = decode_table[p[1]],
                                    c = decode_table[p[2]], d = decode_table[p[3]];
                if ((a | b | c | d) >= 64 || padding > 0) {
                    break;
                }
                const std::uint32_t whole = (a << 18) | (b << 12) | (c << 6) | d;
                dst[0] = static_cast<Byte>(whole >> 16);
                dst[1] = static_cast<Byte>((whole >> 8) & 0xFF);
                dst[2] = static_cast<Byte>(whole & 0xFF);
                dst += 3;
                p += 4;
            }
            if (p == end) {
                break;
            }
        }
        const std::uint8_t value = decode_table[*p++];
        if (value == skipped) {
            continue;
        }
        if (value == pad) {
            ++padding;
            continue;
        }
        if (value == not_in_alphabet || padding > 0) {
            out.clear();
            return false; // a foreign character, or data after the padding
        }
        group = (group << 6) | value;
        if (++in_group == 4) {
            dst[0] = static_cast<Byte>(group >> 16);
            dst[1] = static_cast<Byte>((group >> 8) & 0xFF);
            dst[2] = static_cast<Byte>(group & 0xFF);
            dst += 3;
            group = 0;
            in_group = 0;
        }
    }
    // A last group of one character holds no whole byte. The padding, if there is any, must
    // complete the last group exactly.
    if (in_group == 1 || (padding > 0 && (in_group == 0 || in_group + padding != 4))) {
        out.clear();
        return false;
    }
    if (in_group == 2) {
        *dst++ = static_cast<Byte>((group >> 4) & 0xFF);
    } else if (in_group == 3) {
        *dst++ = static_cast<Byte>((group >> 10) & 0xFF);
        *dst++ = static_cast<Byte>((group >> 2) & 0xFF);
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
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
