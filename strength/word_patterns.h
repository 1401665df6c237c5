// The patterns of digits people make their words of, as a search tries them: years (1800 to
// 2099: births, weddings, the founding of clubs), dates in
// the orders and with the separators the window's languages write them (14.02.1990, 1990-02-14,
// 14/02/90, 14 02 1990, 14021990, 1990年2月14日), and phone numbers and other groups of digits with
// their separators (+7 916 482-37-15, (555) 867-5309, 1234 5678).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace sealwright {

// Calls found(end, bits) for every such pattern that begins at `start` of the word's folded
// characters (digits of every script read as 0-9) and ends before `end`, with the bits a search
// of that pattern needs for it.
template <typename Found>
void find_digit_patterns(std::u32string_view keys, std::size_t start, Found&& found);

namespace digit_patterns {

inline bool is_digit(char32_t c) noexcept {
    return c >= U'0' && c <= U'9';
}

// The digits from `start` on: how many, and their value (of the first nine).
struct Number {
    std::size_t length = 0;
    long value = 0;
};

inline Number number_at(std::u32string_view keys, std::size_t start) noexcept {
    Number number;
    for (std::size_t i = start; i < keys.size() && is_digit(keys[i]); ++i) {
        if (number.length < 9) {
            number.value = number.value * 10 + long(keys[i] - U'0');
        }
        ++number.length;
    }
    return number;
}

// The bits of a date from its day and month (in either order), its year and the choice of its
// format; a negative number when it is no date.
[[nodiscard]] double date_bits(long first, long second, long year,
                               std::size_t year_digits) noexcept;

// The bits of a phone number or group of digits: its digits, fewer for a long number (whose first
// digits are the few of a country's networks and regions), its country code after a "+" and the
// choice of its separators.
[[nodiscard]] double digit_group_bits(std::size_t digits, bool country_code,
                                      std::size_t groups) noexcept;

[[nodiscard]] double year_bits() noexcept;

inline bool is_date_separator(char32_t c) noexcept {
    return c == U'.' || c == U'/' || c == U'-' || c == U' ';
}

inline bool is_group_separator(char32_t c) noexcept {
    return c == U' ' || c == U'-' || c == U'.' || c == U'/' || c == U'(' || c == U')';
}

} // namespace digit_patterns

template <typename Found>
void find_digit_patterns(std::u32string_view keys, std::size_t start, Found&& found) {
    using namespace digit_patterns;
    const std::size_t n = keys.size();
    if (start >= n) {
        return;
    }
    const Number first = number_at(keys, start);
    if (first.length > 0) {
        // A year, alone.
        if (first.length >= 4) {
            const Number four = number_at(keys.substr(0, start + 4), start);
            if (four.value >= 1800 && four.value <= 2099) {
                found(start + 4, year_bits());
            }
        }
        // Dates without separators: DDMMYYYY, MMDDYYYY, YYYYMMDD, DDMMYY, YYMMDD.
        for (const std::size_t length : {std::size_t{8}, std::size_t{6}}) {
            if (first.length < length) {
                continue;
            }
            const Number whole = number_at(keys.substr(0, start + length), start);
            const long v = whole.value;
            double bits = -1;
            if (length == 8) {
                bits = std::max(date_bits(v / 1000000, v / 10000 % 100, v % 10000, 4),
                                date_bits(v / 100 % 100, v % 100, v / 10000, 4));
            } else {
                bits = std::max(date_bits(v / 10000, v / 100 % 100, v % 100, 2),
                                date_bits(v / 100 % 100, v % 100, v / 10000, 2));
            }
            if (bits >= 0) {
                found(start + length, bits);
            }
        }
        // Dates with the same separator twice: 14.02.1990, 14/02/90, 1990-02-14, 14 02 1990.
        const std::size_t after_first = start + first.length;
        if (after_first + 1 < n && is_date_separator(keys[after_first])) {
            const char32_t separator = keys[after_first];
            const Number second = number_at(keys, after_first + 1);
            const std::size_t after_second = after_first + 1 + second.length;
            if (second.length >= 1 && second.length <= 2 && after_second + 1 < n &&
                keys[after_second] == separator) {
                const Number third = number_at(keys, after_second + 1);
                const std::size_t end = after_second + 1 + third.length;
                double bits = -1;
                if (first.length == 4 && third.length >= 1 && third.length <= 2) {
                    bits = date_bits(second.value, third.value, first.value, 4);
                } else if (first.length <= 2 && (third.length == 2 || third.length == 4)) {
                    bits = date_bits(first.value, second.value, third.value, third.length);
                }
                if (bits >= 0) {
                    found(end, bits);
                }
            }
        }
        // Dates as Chinese and Japanese write them: 1990年2月14日, the last sign left out or not.
        if (first.length == 4 && after_first + 1 < n && keys[after_first] == U'年') {
            const Number month = number_at(keys, after_first + 1);
            const std::size_t after_month = after_first + 1 + month.length;
            if (month.length >= 1 && month.length <= 2 && after_month + 1 < n &&
                keys[after_month] == U'月') {
                const Number day = number_at(keys, after_month + 1);
                const std::size_t end = after_month + 1 + day.length;
                const double bits = day.length >= 1 && day.length <= 2
                                        ? date_bits(day.value, month.value, first.value, 4)
                                        : -1;
                if (bits >= 0) {
                    found(end, bits);
                    if (end < n && keys[end] == U'日') {
                        found(end + 1, bits);
                    }
                }
            }
        }
    }
    // Phone numbers and groups of digits: an optional "+" and country code, then groups of
    // digits with one or two separators between them.
    std::size_t i = start;
    const bool plus = keys[i] == U'+';
    if (plus) {
        ++i;
    }
    std::size_t digits = 0;
    std::size_t groups = 0;
    bool country_code = false;
    while (i < n) {
        std::size_t separators = 0;
        while (i < n && separators < 2 && is_group_separator(keys[i])) {
            ++i;
            ++separators;
        }
        const Number group = number_at(keys, i);
        if (group.length == 0) {
            return;
        }
        i += group.length;
        if (plus && groups == 0 && group.length <= 3 && i < n && is_group_separator(keys[i])) {
            country_code = true; // "+7 ", "+49 ", "+351-": a group of its own
            ++groups;
            continue;
        }
        digits += group.length;
        ++groups;
        if ((groups >= 2 && digits >= 6) || (plus && digits >= 9)) {
            found(i, digit_group_bits(digits, country_code, groups));
        }
    }
}

} // namespace sealwright
