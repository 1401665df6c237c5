#include "strength/word_guesses.h"

#include "core/secret_bytes.h"

#include "strength/common_words.h"
#include "strength/keyboard_walks.h"
#include "strength/script_alphabet.h"

#include <QChar>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace sealwright {

namespace {

// Parts of the word are secrets too: every buffer that holds any wipes itself.
using SecretText = std::vector<char32_t, WipingAllocator<char32_t>>;
using SecretOffsets = std::vector<std::size_t, WipingAllocator<std::size_t>>;
using Bits = std::vector<double, WipingAllocator<double>>;

// The fewest characters of a common word in a letter script; two are enough in the scripts
// whose words are short (ideographs and kana).
constexpr std::size_t shortest_word = 3;
constexpr std::size_t shortest_short_script_word = 2;
// The fewest characters of the start of a common word that is taken as a stem with another
// ending ("любовью" from "любовь").
constexpr std::size_t shortest_stem = 4;
// The endings a stem or word may take in place of its own: up to four characters, tried from
// a set of some two thousand endings, or one by one where that is fewer.
constexpr std::size_t longest_ending = 4;
constexpr double ending_bits = 11;
// What a blank or another common mark between two parts costs: one of eight.
constexpr double separator_bits = 3;
// Each part (word, walk, repetition ...) costs one bit more: the search must try which kind
// of part comes next.
constexpr double part_bits = 1;

bool short_word_script(char32_t c) noexcept {
    return (c >= 0x3040 && c <= 0x30FF) || QChar::script(c) == QChar::Script_Han;
}

// The marks people put between the words of a phrase.
bool is_separator(char32_t c) noexcept {
    return c == U' ' || c == U'-' || c == U'_' || c == U'.' || c == U',' || c == U'+' ||
           c == U'/' || c == U'&';
}

// A character as words are looked up: in lower case, and katakana as hiragana (the list holds
// Japanese words in hiragana).
char32_t fold(char32_t c) noexcept {
    if (c >= 0x30A1 && c <= 0x30F6) {
        return c - 0x60;
    }
    return QChar::toLower(c);
}

// The letter a digit or symbol stands for in words written with them ("p@ssw0rd"), or the
// character itself.
char32_t letter_for(char32_t c) noexcept {
    switch (c) {
    case U'@':
    case U'4':
        return U'a';
    case U'8':
        return U'b';
    case U'3':
        return U'e';
    case U'9':
        return U'g';
    case U'1':
    case U'!':
        return U'i';
    case U'|':
        return U'l';
    case U'0':
        return U'o';
    case U'$':
    case U'5':
        return U's';
    case U'7':
    case U'+':
        return U't';
    default:
        return c;
    }
}

void append_utf8(SecretBytes& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// log2 of n choose k.
double choose_bits(double n, double k) {
    return (std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1)) / std::log(2.0);
}

// The bits for the capitals of a word that a search tries in lower case: none for none, one
// for all or only the first, else which of the letters are capitals.
double capitals_bits(std::u32string_view part) {
    std::size_t upper = 0;
    std::size_t lower = 0;
    for (const char32_t c : part) {
        if (QChar::isUpper(c)) {
            ++upper;
        } else if (QChar::isLower(c)) {
            ++lower;
        }
    }
    if (upper == 0) {
        return 0;
    }
    if (lower == 0 || (upper == 1 && QChar::isUpper(part.front()))) {
        return 1;
    }
    double ways = 0;
    for (std::size_t k = 1; k <= std::min(upper, lower); ++k) {
        ways += std::exp2(choose_bits(double(upper + lower), double(k)));
    }
    return std::log2(ways);
}

// The word's cheapest decomposition, by dynamic programming over the places between its
// characters: cheapest[i] is the fewest bits for the first i characters.
class Decomposition {
public:
    Decomposition(std::u32string_view word, double alphabet, std::size_t* parts_left = nullptr)
        : word_(word), char_bits_(std::log2(std::max(alphabet, 2.0))),
          own_parts_left_(2 * word.size()),
          parts_left_(parts_left != nullptr ? parts_left : &own_parts_left_),
          words_(common_words_of_this_process()), lowered_(word.begin(), word.end()) {
        for (char32_t& c : lowered_) {
            c = fold(c);
        }
        lowered_text_.set(lowered_);
        SecretText plain(lowered_);
        for (char32_t& c : plain) {
            const char32_t letter = letter_for(c);
            substituted_ |= letter != c;
            c = letter;
        }
        if (substituted_) {
            plain_text_.set(plain);
        }
    }

    double bits() {
        const std::size_t n = word_.size();
        Bits cheapest(n + 1, std::numeric_limits<double>::infinity());
        cheapest[0] = 0;
        const KeyboardSteps steps(std::u32string_view(lowered_.data(), lowered_.size()));
        for (std::size_t start = 0; start < n; ++start) {
            const double before = cheapest[start];
            const auto offer = [&](std::size_t end, double bits) {
                cheapest[end] = std::min(cheapest[end], before + bits);
            };
            offer(start + 1, char_bits_);
            if (is_separator(word_[start])) {
                offer(start + 1, separator_bits);
            }
            find_words(start, lowered_text_, offer);
            if (substituted_) {
                find_words(start, plain_text_, offer);
            }
            steps.find_walks(start,
                             [&](std::size_t end, double bits) { offer(end, bits + part_bits); });
            find_runs(start, offer);
            find_years(start, offer);
            find_repetitions(start, offer);
        }
        return cheapest[n];
    }

private:
    // The word's text in UTF-8, as the list is looked up in, with where each character begins.
    struct Utf8Text {
        SecretBytes bytes;
        SecretOffsets offsets;

        void set(const SecretText& text) {
            offsets.reserve(text.size() + 1);
            for (const char32_t c : text) {
                offsets.push_back(bytes.size());
                append_utf8(bytes, c);
            }
            offsets.push_back(bytes.size());
        }
        std::string_view part(std::size_t start, std::size_t end) const {
            return {bytes.data() + offsets[start], offsets[end] - offsets[start]};
        }
    };

    // Common words, and stems of them, from `start` on in the text (the word lower-cased, or
    // with digits and symbols read as the letters they stand for). A word or stem may take
    // another ending.
    template <typename Offer>
    void find_words(std::size_t start, const Utf8Text& text, Offer& offer) const {
        if (words_ == nullptr) {
            return; // no list: the other parts still count
        }
        const std::size_t n = word_.size();
        const std::size_t shortest =
            short_word_script(lowered_[start]) ? shortest_short_script_word : shortest_word;
        for (std::size_t end = start + 1; end <= n; ++end) {
            const WordLookup found = words_->look_up(text.part(start, end));
            if (!found.begins_a_word) {
                return;
            }
            const std::size_t length = end - start;
            if (length < shortest) {
                continue;
            }
            double bits = capitals_bits(word_.substr(start, length)) + part_bits;
            if (&text == &plain_text_) {
                bits += substitution_bits(start, end);
            }
            if (found.is_word) {
                bits += std::log2(double(std::max<std::uint32_t>(found.rank, 1)));
            } else if (length >= shortest_stem) {
                // A stem: the start of some word of the list, cut where a search that cuts
                // every word at every place would find it.
                bits += std::log2(double(words_->largest_list_size()) * 8);
            } else {
                continue;
            }
            offer(end, bits);
            if (length >= shortest_stem) {
                for (std::size_t more = 1; more <= longest_ending && end + more <= n; ++more) {
                    offer(end + more, bits + std::min(double(more) * char_bits_, ending_bits));
                }
            }
        }
    }

    // One bit for each character of word[start, end) read as another.
    double substitution_bits(std::size_t start, std::size_t end) const {
        double bits = 0;
        for (std::size_t i = start; i < end; ++i) {
            bits += letter_for(lowered_[i]) != lowered_[i] ? 1 : 0;
        }
        return bits;
    }

    // Runs of the alphabet or of digits, up or down, in steps of one or two: "abcd", "97531",
    // "гдеж".
    template <typename Offer> void find_runs(std::size_t start, Offer& offer) const {
        if (start + 1 >= word_.size()) {
            return;
        }
        const long step = long(lowered_[start + 1]) - long(lowered_[start]);
        if (step == 0 || step < -2 || step > 2) {
            return;
        }
        const double first_bits = std::log2(std::max(alphabet_size(word_.substr(start, 1)), 2.0));
        for (std::size_t end = start + 2; end < word_.size(); ++end) {
            if (long(lowered_[end]) - long(lowered_[end - 1]) != step) {
                return;
            }
            const std::size_t length = end + 1 - start;
            offer(end + 1, first_bits + std::log2(double(length)) + 2 +
                               capitals_bits(word_.substr(start, length)) + part_bits);
        }
    }

    // Years from 1900 to 2049.
    template <typename Offer> void find_years(std::size_t start, Offer& offer) const {
        if (start + 4 > word_.size()) {
            return;
        }
        int year = 0;
        for (std::size_t i = start; i < start + 4; ++i) {
            if (word_[i] < U'0' || word_[i] > U'9') {
                return;
            }
            year = year * 10 + int(word_[i] - U'0');
        }
        if (year >= 1900 && year <= 2049) {
            offer(start + 4, std::log2(150.0) + part_bits);
        }
    }

    // A part written out two or more times: "abcabcabc" costs "abc" and the count. Only a
    // repetition that begins here, not one going on from the character before, is scored, so
    // that the parts repeated are scored once for each repetition of the word (there are fewer
    // such repetitions than characters).
    template <typename Offer> void find_repetitions(std::size_t start, Offer& offer) const {
        const std::size_t n = word_.size();
        // The shortest period repeated from here, and how far its repetition reaches: a longer
        // period that is a multiple of it repeats nothing that it doesn't.
        std::size_t shortest = 0;
        std::size_t shortest_reach = 0;
        for (std::size_t period = 1; start + 2 * period <= n; ++period) {
            if (start > 0 && word_[start - 1] == word_[start - 1 + period]) {
                continue; // going on from the character before
            }
            if (shortest != 0 && period % shortest == 0 && start + 2 * period <= shortest_reach) {
                continue;
            }
            std::size_t same = 0;
            while (start + period + same < n &&
                   word_[start + same] == word_[start + period + same]) {
                ++same;
            }
            if (same < period) {
                continue;
            }
            if (shortest == 0) {
                shortest = period;
                shortest_reach = start + period + same;
            }
            const std::size_t count = (same + period) / period;
            const std::u32string_view part = word_.substr(start, period);
            offer(start + count * period,
                  part_bits_of(part) + std::log2(double(count)) + part_bits);
        }
    }

    // The bits of a repeated part: its own decomposition, as long as the budget of parts so
    // scored lasts (which keeps the work bounded whatever the word), else tried character by
    // character.
    double part_bits_of(std::u32string_view part) const {
        if (*parts_left_ == 0) {
            return double(part.size()) * std::log2(std::max(alphabet_size(part), 2.0));
        }
        --*parts_left_;
        return Decomposition(part, alphabet_size(part), parts_left_).bits();
    }

    std::u32string_view word_;
    double char_bits_;
    // Shared by a decomposition and those of its repeated parts.
    std::size_t own_parts_left_ = 0;
    std::size_t* parts_left_;
    // The common words, or nullptr when the program has no usable list.
    const CommonWordList* words_;
    SecretText lowered_;
    Utf8Text lowered_text_;
    // With digits and symbols read as letters, when the word has any.
    bool substituted_ = false;
    Utf8Text plain_text_;
};

// The shortest period of the text (its length when it has none): the least p with
// text[i] == text[i - p] for every i from p on.
std::size_t shortest_period(std::u32string_view text) {
    SecretOffsets border(text.size() + 1, 0);
    std::size_t k = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        while (k > 0 && text[i] != text[k]) {
            k = border[k];
        }
        if (text[i] == text[k]) {
            ++k;
        }
        border[i + 1] = k;
    }
    return text.size() - border[text.size()];
}

} // namespace

double guess_bits(std::u32string_view word) {
    if (word.empty()) {
        return 0;
    }
    return Decomposition(word, alphabet_size(word)).bits();
}

double guess_bits_of_long_word(std::u32string_view head, std::u32string_view tail,
                               std::size_t utf16_length) {
    // A word whose start repeats one part, and whose end goes on with the same part, is taken as
    // that part repeated throughout: its part and the count. The end goes on with it when it
    // has the same period and begins with a turn of the part, which the start holds.
    const std::size_t period = shortest_period(head);
    if (2 * period <= head.size() && !tail.empty()) {
        bool goes_on =
            head.substr(0, 2 * period).find(tail.substr(0, period)) != std::u32string_view::npos;
        for (std::size_t i = period; i < tail.size() && goes_on; ++i) {
            goes_on = tail[i] == tail[i - period];
        }
        if (goes_on) {
            const std::u32string_view part = head.substr(0, period);
            std::size_t part_units = 0;
            for (const char32_t c : part) {
                part_units += c > 0xFFFF ? 2 : 1;
            }
            return guess_bits(part) +
                   std::log2(std::max(double(utf16_length) / double(part_units), 2.0)) + part_bits;
        }
    }
    // Otherwise the start and the end are scored, each on its own; what lies between them adds
    // nothing.
    return guess_bits(head) + guess_bits(tail);
}

} // namespace sealwright
