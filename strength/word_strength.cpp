#include "strength/word_strength.h"

#include "core/secret_bytes.h"

#include "strength/word_guesses.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace sealwright {

namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr double day = 24 * hour;
constexpr double year = 365.25 * day;

using CodePoints = std::vector<char32_t, WipingAllocator<char32_t>>;

// Appends the code points of text[from, to) to points; a lone surrogate is taken as it is.
void append_code_points(CodePoints& points, const QString& text, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < to && text[i + 1].isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            points.push_back(c.unicode());
        }
    }
}

// Where the first `count` code points of text end (in UTF-16 code units).
qsizetype end_of_first(const QString& text, qsizetype count) {
    qsizetype i = 0;
    for (qsizetype read = 0; read < count && i < text.size(); ++read) {
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                              : 1;
    }
    return i;
}

// Where the last `count` code points of text[from, end) begin.
qsizetype start_of_last(const QString& text, qsizetype from, qsizetype count) {
    qsizetype i = text.size();
    for (qsizetype read = 0; read < count && i > from; ++read) {
        i -= text[i - 1].isLowSurrogate() && i - 1 > from && text[i - 2].isHighSurrogate() ? 2 : 1;
    }
    return i;
}

// The bits of guesses for the word, read as code points: all of it, or of a long word only its
// start and its end, so that every key press costs the same bounded work. What is copied of the
// word is wiped.
double word_guess_bits(const QString& word) {
    const qsizetype head_end = end_of_first(word, scored_length);
    CodePoints points;
    points.reserve(2 * static_cast<std::size_t>(scored_length));
    append_code_points(points, word, 0, head_end);
    if (head_end == word.size()) {
        return guess_bits(std::u32string_view(points.data(), points.size()));
    }
    const std::size_t head_size = points.size();
    append_code_points(points, word, start_of_last(word, head_end, scored_length), word.size());
    const std::u32string_view all(points.data(), points.size());
    return guess_bits_of_long_word(all.substr(0, head_size), all.substr(head_size),
                                   static_cast<std::size_t>(word.size()));
}

} // namespace

WordRating rating_for(double seconds_to_guess) noexcept {
    if (seconds_to_guess < day) {
        return WordRating::very_weak;
    }
    if (seconds_to_guess < year) {
        return WordRating::weak;
    }
    if (seconds_to_guess < 1e3 * year) {
        return WordRating::fair;
    }
    if (seconds_to_guess < 1e6 * year) {
        return WordRating::strong;
    }
    return WordRating::very_strong;
}

WordStrength estimate_strength(const QString& word) {
    const double seconds = std::exp2(word_guess_bits(word)) / guesses_per_second;
    return {rating_for(seconds), seconds};
}

} // namespace sealwright
