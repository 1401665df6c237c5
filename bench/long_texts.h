// What the benchmarks of long texts through the window share (long_line, long_paste,
// long_session): the same pseudo-random texts on every run, the median of a case's figures, a
// button of the window and the options on the command line.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

class QAbstractButton;
class QWidget;

namespace window_bench {

// A fixed pseudo-random sequence (a linear congruential generator), so that every run works on
// the same text.
class TextSequence {
public:
    explicit TextSequence(std::uint32_t seed = 12345) : state_(seed) {}
    // The next number below below.
    std::uint32_t next(std::uint32_t below) {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 16) % below;
    }

private:
    std::uint32_t state_;
};

// The lower-case ASCII letters.
inline constexpr std::u16string_view ascii_letters = u"abcdefghijklmnopqrstuvwxyz";

// Words of 2 to 9 characters of letters, drawn from a TextSequence seeded with seed, with a blank
// after each: as a pasted paragraph would be, exactly size UTF-16 code units long.
[[nodiscard]] QString words_text(qsizetype size, std::u16string_view letters = ascii_letters,
                                 std::uint32_t seed = 12345);

// The median of values (the upper one of an even count).
[[nodiscard]] double median(std::vector<double> values);

// The window's button called name; the benchmark fails when there is none.
[[nodiscard]] QAbstractButton& button(const QWidget& window, const char* name);

// The number after the option name on the command line, or fallback when it isn't there.
[[nodiscard]] int int_option(int argc, char** argv, const char* name, int fallback);

} // namespace window_bench
