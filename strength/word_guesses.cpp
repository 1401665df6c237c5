#include "strength/word_guesses.h"

#include "core/secret_bytes.h"

#include "strength/common_words.h"
#include "strength/keyboard_walks.h"
#include "strength/lookup_fold.h"
#include "strength/script_alphabet.h"
#include "strength/word_patterns.h"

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

// The fewest characters of the start of a common word that is taken as a stem ("любовью" from
// "любов" of "любовь"): what follows it is priced as characters tried one by one.
constexpr std::size_t shortest_stem = 4;
// A word of the list costs its rank and this much more: ranks follow how often words are used,
// and a search that tries words in that order tries a word of rank r after about r words of
// every length of each of the languages it tries.
constexpr double word_bits = 4;
// What a blank or another common mark between two parts costs where it follows a word of the
// list (one of a few, mostly the same throughout a phrase), and anywhere else: one of eight.
constexpr double phrase_separator_bits = 1;
constexpr double separator_bits = 3;
// A word of the list after such a separator after a word goes on with the phrase: its language
// and the kind of part are known, and only its rank and this much more are tried.
constexpr double phrase_word_bits = 0.5;
// In a phrase the words follow each other as people say them ("je t'aime mon amour", "ich hab
// dich lieb"): a search that tries the phrases of common words tries the common ones first, and
// a word after the first costs this share of its rank's bits.
constexpr double phrase_rank_share = 0.85;
// Each part (word, walk, repetition ...) costs one bit more: the search must try which kind
// of part comes next.
constexpr double part_bits = 1;
// A character tried one by one costs the choice of its set too (lower-case Latin, digits,
// Cyrillic capitals ...), learnt from the characters before it: whether it stays in the set of
// the character before (which most words do: with s stays and c changes seen so far, a stay costs
// log2((s + c + 4) / (s + 3))) or changes to another (log2((s + c + 4) / (c + 1)), and which
// other: one of those seen before, or a new one for two bits more). So a word of one set pays
// about log2 of its length for its set, a word of two scripts what its parts pay and the change
// between them, and a word that changes sets at random what chance would for every change.
constexpr double new_set_bits = 2;

// The marks people put between the words of a phrase, the apostrophe of French and Italian
// elisions ("t'aime") among them.
bool is_separator(char32_t c) noexcept {
    return c == U' ' || c == U'-' || c == U'_' || c == U'.' || c == U',' || c == U'+' ||
           c == U'/' || c == U'&' || c == U'\'' || c == 0x2019 || c == 0x3000 || c == 0x30FB ||
           c == 0x060C;
}

// Chinese and Japanese are written without blanks between words, and many of their words are
// one or two characters long: a phrase of them runs together from its first word on.
bool written_without_blanks(char32_t c) noexcept {
    return (c >= 0x3040 && c <= 0x30FF) || // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) || // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) || // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) || // ideographs
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF66 && c <= 0xFF9F) || // half-width katakana
           (c >= 0x20000 && c <= 0x3FFFF); // ideographs, later extensions
}

// A character as keyboard walks are looked up: lower case, katakana as hiragana (the Japanese
// layout is written in hiragana).
char32_t lowered(char32_t c) noexcept {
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

// Where a character stands in the runs people type: the ideographic numerals one to nine in
// their order, every other character at its code point.
long run_place(char32_t c) noexcept {
    constexpr std::u32string_view numerals = U"一二三四五六七八九";
    const std::size_t numeral = numerals.find(c);
    return numeral != std::u32string_view::npos ? long(numeral) - 0x100 : long(c);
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
// for all or only the first (a quarter of one for a first capital of a word that is not the
// first of the text: camel case and Title Case are chosen once for the whole phrase), else which
// of the letters are capitals.
double capitals_bits(std::u32string_view part, bool first_part) {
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
    if (lower == 0) {
        return 1;
    }
    if (upper == 1 && QChar::isUpper(part.front())) {
        return first_part ? 1 : 0.25;
    }
    double ways = 0;
    for (std::size_t k = 1; k <= std::min(upper, lower); ++k) {
        ways += std::exp2(choose_bits(double(upper + lower), double(k)));
    }
    return std::log2(ways);
}

// The word as scored: its characters, each with the characters that add nothing of their own
// after it (accents and Arabic short vowels typed as marks of their own, joiners) taken into
// it, and each with its folded form (strength/lookup_fold.h) for looking words up.
class ScoredWord {
public:
    explicit ScoredWord(std::u32string_view word) {
        original_.reserve(word.size());
        folded_.reserve(word.size());
        starts_.reserve(word.size() + 1);
        for (const char32_t c : word) {
            bool replaces_before = false;
            const FoldedCharacter one =
                fold_character(c, folded_.empty() ? 0 : folded_.back(), replaces_before);
            if (replaces_before) {
                folded_.pop_back();
            }
            if ((one.size == 0 || replaces_before) && !original_.empty()) {
                folded_.insert(folded_.end(), one.points, one.points + one.size);
                continue; // part of the character before
            }
            original_.push_back(c);
            starts_.push_back(folded_.size());
            folded_.insert(folded_.end(), one.points, one.points + one.size);
        }
        starts_.push_back(folded_.size());
    }

    std::size_t size() const noexcept { return original_.size(); }
    std::u32string_view original() const noexcept { return {original_.data(), original_.size()}; }
    // The first folded code point of character i ("e" of "É"), or 0 for none.
    char32_t key(std::size_t i) const noexcept {
        return starts_[i] < starts_[i + 1] ? folded_[starts_[i]] : 0;
    }
    // The folded code points of characters [start, end).
    std::u32string_view folded(std::size_t start, std::size_t end) const noexcept {
        return {folded_.data() + starts_[start], starts_[end] - starts_[start]};
    }

private:
    SecretText original_;
    SecretText folded_;
    SecretOffsets starts_;
};

// The word's cheapest decomposition, by dynamic programming over the places between its
// characters: cheapest[i] is the fewest bits for the first i characters.
class Decomposition {
public:
    Decomposition(std::u32string_view word, std::size_t* parts_left = nullptr)
        : scored_(word), word_(scored_.original()), own_parts_left_(2 * word.size()),
          parts_left_(parts_left != nullptr ? parts_left : &own_parts_left_),
          words_(common_words_of_this_process()) {
        const std::size_t n = word_.size();
        keys_.reserve(n);
        lowered_.reserve(n);
        random_.reserve(n);
        // Which sets have been seen so far (they are few), how many, and the stays and changes.
        std::vector<bool> seen(set_count(), false);
        std::size_t sets_seen = 0;
        std::size_t stays = 0;
        std::size_t changes = 0;
        for (std::size_t i = 0; i < n; ++i) {
            keys_.push_back(scored_.key(i));
            lowered_.push_back(lowered(word_[i]));
            const unsigned set = character_set(word_[i]);
            double choice = 0;
            if (i > 0) {
                const double steps = double(stays + changes + 4);
                if (set == character_set(word_[i - 1])) {
                    choice = std::log2(steps / double(stays + 3));
                    ++stays;
                } else {
                    choice = std::log2(steps / double(changes + 1)) +
                             (seen[set] ? std::log2(double(std::max<std::size_t>(sets_seen - 1, 1)))
                                        : new_set_bits);
                    ++changes;
                }
            }
            sets_seen += seen[set] ? 0 : 1;
            seen[set] = true;
            random_.push_back(character_bits(word_[i]) + choice);
        }
        folded_text_.set(scored_, false);
        for (std::size_t i = 0; i < n && !substituted_; ++i) {
            substituted_ = letter_for(keys_[i]) != keys_[i];
        }
        if (substituted_) {
            plain_text_.set(scored_, true);
        }
    }

    double bits() {
        const std::size_t n = word_.size();
        Bits cheapest(n + 1, std::numeric_limits<double>::infinity());
        cheapest[0] = 0;
        // The fewest bits for the first i characters where they end with a word of the list and
        // a separator after it: a phrase that the next word may go on with.
        Bits phrase(n + 1, std::numeric_limits<double>::infinity());
        // The same for words run together without a separator.
        Bits joined(n + 1, std::numeric_limits<double>::infinity());
        const KeyboardSteps steps(std::u32string_view(lowered_.data(), lowered_.size()));
        const std::u32string_view keys(keys_.data(), keys_.size());
        for (std::size_t start = 0; start < n; ++start) {
            const double before = cheapest[start];
            const auto offer = [&](std::size_t end, double bits) {
                cheapest[end] = std::min(cheapest[end], before + bits);
            };
            offer(start + 1, random_[start]);
            if (is_separator(keys_[start])) {
                offer(start + 1, separator_bits);
            }
            // A word of the list ends a phrase where a separator follows it.
            const auto offer_word = [&](std::size_t end, double bits, bool in_phrase) {
                const double total = (in_phrase ? phrase[start] : before) + bits;
                cheapest[end] = std::min(cheapest[end], total);
                // A phrase goes on only after a word of two characters or more, or a letter
                // elided before an apostrophe ("t'aime", "l'amore"): single letters between
                // other marks are what random words are made of.
                const bool elided = end == start + 1 && in_phrase && end < n &&
                                    (keys_[end] == U'\'' || keys_[end] == 0x2019);
                if (end < n && (end >= start + 2 || elided) && is_separator(keys_[end])) {
                    cheapest[end + 1] = std::min(cheapest[end + 1], total + phrase_separator_bits);
                    phrase[end + 1] = std::min(phrase[end + 1], total + phrase_separator_bits);
                } else if (end < n && (end >= start + 3 || runs_together(start, end))) {
                    // Words of three characters or more run together ("ichliebedich"), and words
                    // of scripts written without blanks ("我爱你"): the next one may go on with
                    // the phrase, for the missing separator's bit.
                    joined[end] = std::min(joined[end], total + phrase_separator_bits);
                }
            };
            // A word of three characters or more (or of a script written without blanks) after
            // such a run-together word costs its whole rank (no share: without separators, where
            // words begin is a guess too).
            const auto offer_joined = [&](std::size_t end, double rank_and_capitals) {
                if (end < start + 3 && !runs_together(start, end)) {
                    return;
                }
                const double total = joined[start] + rank_and_capitals + phrase_word_bits;
                cheapest[end] = std::min(cheapest[end], total);
                if (end < n) {
                    joined[end] = std::min(joined[end], total + phrase_separator_bits);
                }
            };
            find_words(start, folded_text_, offer, offer_word, offer_joined);
            if (substituted_) {
                find_words(start, plain_text_, offer, offer_word, offer_joined);
            }
            steps.find_walks(start,
                             [&](std::size_t end, double bits) { offer(end, bits + part_bits); });
            find_runs(start, offer);
            find_digit_patterns(
                keys, start, [&](std::size_t end, double bits) { offer(end, bits + part_bits); });
            find_repetitions(start, offer);
        }
        return cheapest[n];
    }

private:
    // The characters word[start, end) are all of scripts written without blanks.
    bool runs_together(std::size_t start, std::size_t end) const noexcept {
        for (std::size_t i = start; i < end; ++i) {
            if (!written_without_blanks(keys_[i])) {
                return false;
            }
        }
        return true;
    }

    // The word's folded text in UTF-8, as the list is looked up in, with where each of the word's
    // characters begins.
    struct Utf8Text {
        SecretBytes bytes;
        SecretOffsets offsets;

        void set(const ScoredWord& word, bool as_letters) {
            offsets.reserve(word.size() + 1);
            for (std::size_t i = 0; i < word.size(); ++i) {
                offsets.push_back(bytes.size());
                for (const char32_t c : word.folded(i, i + 1)) {
                    append_utf8(bytes, as_letters ? letter_for(c) : c);
                }
            }
            offsets.push_back(bytes.size());
        }
        std::string_view part(std::size_t start, std::size_t end) const {
            return {bytes.data() + offsets[start], offsets[end] - offsets[start]};
        }
    };

    // Common words of every length, and stems of them, from `start` on in the text (the word
    // folded, or with digits and symbols read as the letters they stand for). A word of the list
    // may be followed by a separator of the phrase it begins.
    template <typename Offer, typename OfferWord, typename OfferJoined>
    void find_words(std::size_t start, const Utf8Text& text, Offer& offer, OfferWord& offer_word,
                    OfferJoined& offer_joined) const {
        if (words_ == nullptr || text.offsets[start] == text.offsets[start + 1]) {
            return; // no list, or a character that folds to nothing: the other parts still count
        }
        const std::size_t n = word_.size();
        const bool first = start == 0 || (start == 1 && is_separator(keys_[0]));
        for (std::size_t end = start + 1; end <= n; ++end) {
            const WordLookup found = words_->look_up(text.part(start, end));
            if (!found.begins_a_word) {
                return;
            }
            const std::size_t length = end - start;
            double bits = capitals_bits(word_.substr(start, length), first) + part_bits;
            bits += accent_bits(start, end);
            if (&text == &plain_text_) {
                bits += substitution_bits(start, end);
            }
            if (found.is_word) {
                const double rank_bits = std::log2(double(std::max<std::uint32_t>(found.rank, 1)));
                offer_word(end, bits + rank_bits + word_bits, false);
                offer_word(end, bits - part_bits + phrase_rank_share * rank_bits + phrase_word_bits,
                           true);
                offer_joined(end, bits - part_bits + rank_bits);
            } else if (length >= shortest_stem) {
                // A stem: the start of some word of the list, cut where a search that cuts
                // every word at every place would find it.
                offer(end, bits + std::log2(double(words_->largest_list_size()) * 8) + word_bits);
            }
        }
    }

    // One bit for each letter of word[start, end) that the fold changed beyond its case (an
    // accent, "ß", a compatibility form): the list holds the word without them, and a search
    // tries them too. Katakana are written as hiragana at no cost, and marks of their own, such
    // as the Arabic short vowels, are not counted.
    double accent_bits(std::size_t start, std::size_t end) const {
        double bits = 0;
        for (std::size_t i = start; i < end; ++i) {
            bits += lowered_[i] != keys_[i] && lowered_[i] >= 0x80 ? 1 : 0;
        }
        return bits;
    }

    // One bit for each character of word[start, end) read as another.
    double substitution_bits(std::size_t start, std::size_t end) const {
        double bits = 0;
        for (std::size_t i = start; i < end; ++i) {
            bits += letter_for(keys_[i]) != keys_[i] ? 1 : 0;
        }
        return bits;
    }

    // Runs of the alphabet or of digits, up or down, in steps of one or two: "abcd", "97531",
    // "гдеж", "一二三四".
    template <typename Offer> void find_runs(std::size_t start, Offer& offer) const {
        if (start + 1 >= word_.size() || keys_[start] == 0) {
            return;
        }
        const long step = run_place(keys_[start + 1]) - run_place(keys_[start]);
        if (step == 0 || step < -2 || step > 2) {
            return;
        }
        const double first_bits = character_bits(word_[start]);
        for (std::size_t end = start + 2; end < word_.size(); ++end) {
            if (run_place(keys_[end]) - run_place(keys_[end - 1]) != step) {
                return;
            }
            const std::size_t length = end + 1 - start;
            offer(end + 1, first_bits + std::log2(double(length)) + 2 +
                               capitals_bits(word_.substr(start, length), true) + part_bits);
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
            offer(start + count * period,
                  part_bits_of(start, period) + std::log2(double(count)) + part_bits);
        }
    }

    // The bits of a repeated part: its own decomposition, as long as the budget of parts so
    // scored lasts (which keeps the work bounded whatever the word), else tried character by
    // character.
    double part_bits_of(std::size_t start, std::size_t length) const {
        if (*parts_left_ == 0) {
            double bits = 0;
            for (std::size_t i = start; i < start + length; ++i) {
                bits += random_[i];
            }
            return bits;
        }
        --*parts_left_;
        // The part's own characters, with the marks folded into them: the original text of
        // the part is the scored characters, which hold no marks, so the part is scored as it
        // reads without them.
        return Decomposition(word_.substr(start, length), parts_left_).bits();
    }

    ScoredWord scored_;
    std::u32string_view word_;
    // Shared by a decomposition and those of its repeated parts.
    std::size_t own_parts_left_ = 0;
    std::size_t* parts_left_;
    // The common words, or nullptr when the program has no usable list.
    const CommonWordList* words_;
    SecretText keys_;
    SecretText lowered_;
    // Each character's bits when tried one by one.
    Bits random_;
    Utf8Text folded_text_;
    // With digits and symbols read as letters, when the word has any.
    bool substituted_ = false;
    Utf8Text plain_text_;
};

// The repetition the text ends with: the period p and the length of the longest end of the text
// that repeats with period p at least twice, the longest such end over every period; {0, 0} for
// none.
struct Repetition {
    std::size_t period = 0;
    std::size_t length = 0;
};

Repetition repetition_at_end(std::u32string_view text) {
    Repetition best;
    const std::size_t n = text.size();
    for (std::size_t period = 1; 2 * period <= n; ++period) {
        std::size_t length = period;
        while (length < n && text[n - 1 - length] == text[n - 1 - length + period]) {
            ++length;
        }
        if (length >= 2 * period && length > best.length) {
            best = {period, length};
        }
    }
    return best;
}

std::size_t utf16_units(std::u32string_view text) noexcept {
    std::size_t units = 0;
    for (const char32_t c : text) {
        units += c > 0xFFFF ? 2 : 1;
    }
    return units;
}

} // namespace

double guess_bits(std::u32string_view word) {
    if (word.empty()) {
        return 0;
    }
    return Decomposition(word).bits();
}

double guess_bits_of_long_word(std::u32string_view head, std::u32string_view tail,
                               std::size_t utf16_length) {
    // The start and the end scored each on their own; what lies between them adds nothing.
    const double apart = guess_bits(head) + guess_bits(tail);
    // A word whose start ends in a repeated part, and whose end goes on with the same part, is
    // also taken as what comes before the repetition, the part and the count, and what comes
    // after it: the middle, which is not read, is taken to go on with the part. The end goes on
    // with it as far as it reads as the part from one of the part's characters on.
    const Repetition repeated = repetition_at_end(head);
    if (repeated.period == 0 || tail.empty()) {
        return apart;
    }
    const std::size_t period = repeated.period;
    const std::u32string_view part = head.substr(head.size() - repeated.length, period);
    std::size_t goes_on = 0;
    for (std::size_t turn = 0; turn < period; ++turn) {
        std::size_t same = 0;
        while (same < tail.size() && tail[same] == part[(turn + same) % period]) {
            ++same;
        }
        goes_on = std::max(goes_on, same);
    }
    if (goes_on == 0) {
        return apart;
    }
    const std::u32string_view before = head.substr(0, head.size() - repeated.length);
    const std::u32string_view after = tail.substr(goes_on);
    const double repeated_units = double(utf16_length - utf16_units(before) - utf16_units(after));
    return std::min(apart,
                    guess_bits(before) + guess_bits(part) +
                        std::log2(std::max(repeated_units / double(utf16_units(part)), 2.0)) +
                        part_bits + guess_bits(after));
}

} // namespace sealwright
