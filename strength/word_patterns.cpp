#include "strength/word_patterns.h"

#include <cmath>

namespace sealwright::digit_patterns {

namespace {

// One of the date formats the window's languages write: the order of day, month and year and
// the separator.
constexpr double date_format_bits = 3;
// The years a search of dates and years tries: 1900 to 2049, or any two digits.
constexpr double four_digit_years = 150;
constexpr double two_digit_years = 100;
// The separators of a phone number or group of digits, chosen among a few ways to write them.
constexpr double group_format_bits = 3;
// The country codes a search tries first.
constexpr double country_codes = 50;
// A number of this many digits or more is a phone number, whose first two digits are those
// of few networks and regions.
constexpr std::size_t phone_digits = 9;

bool is_day_month(long day, long month) noexcept {
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

} // namespace

double year_bits() noexcept {
    return std::log2(300.0); // 1800 to 2099
}

double date_bits(long first, long second, long year, std::size_t year_digits) noexcept {
    if (!is_day_month(first, second) && !is_day_month(second, first)) {
        return -1;
    }
    if (year_digits == 4 && (year < 1900 || year > 2049)) {
        return -1;
    }
    return std::log2(366.0) + std::log2(year_digits == 4 ? four_digit_years : two_digit_years) +
           date_format_bits;
}

double digit_group_bits(std::size_t digits, bool country_code, std::size_t groups) noexcept {
    const std::size_t free_digits = digits >= phone_digits ? digits - 2 : digits;
    return double(free_digits) * std::log2(10.0) + (country_code ? std::log2(country_codes) : 0) +
           (groups > 1 ? group_format_bits : 0);
}

} // namespace sealwright::digit_patterns
