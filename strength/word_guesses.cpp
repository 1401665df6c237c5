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
// list as a phrase's first blank or as the mark its words are already set apart by, and
// anywhere else between two parts: one of eight. Among characters tried one by one a mark is
// one of them.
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
// Words of one or two letters begin or link the words of a phrase run together only where they
// are among the commonest of a language ("i", "my", "du", "je"): log2 of their highest rank.
constexpr double commonest_short_word_bits = 6;
// The digits that stand for words ("4" for "for", "2" for "to", "1" for "one"): one of four.
constexpr double word_digit_bits = 2;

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
    constexpr std::u32string_view written = U"@48391!|0$57+";
    constexpr std::u32string_view letters = U"aabegiilosstt";
    const std::size_t at = written.find(c);
    return at != std::u32string_view::npos ? letters[at] : c;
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
// of the letters are capitals. Words run together in capitals throughout pay once
// (Decomposition::bits).
struct Capitals {
    std::size_t upper = 0;
    std::size_t lower = 0;
    bool first_upper = false;
    // Capitals that follow a capital.
    std::size_t upper_after_upper = 0;
};

// Written in camel case: a capital first and at the start of each word within ("ILoveYou" of
// the list's "iloveyou"), never two in a row but for a first word of one letter, and at most a
// third of the letters.
bool camel_case(const Capitals& part) {
    return part.first_upper && part.upper >= 2 && part.upper_after_upper <= 1 &&
           3 * part.upper <= part.upper + part.lower + 1;
}

double capitals_bits(const Capitals& part, bool first_part) {
    const std::size_t upper = part.upper;
    const std::size_t lower = part.lower;
    if (upper == 0) {
        return 0;
    }
    if (lower == 0) {
        return 1;
    }
    if (upper == 1 && part.first_upper) {
        return first_part ? 1 : 0.25;
    }
    if (camel_case(part)) {
        return (first_part ? 1 : 0.25) + 0.25 * double(upper - 1);
    }
    double ways = 0;
    for (std::size_t k = 1; k <= std::min(upper, lower); ++k) {
        ways += std::exp2(choose_bits(double(upper + lower), double(k)));
    }
    return std::log2(ways);
}

// Whether the part is written as people write the words of a phrase: in lower case, in capitals,
// or with a first capital only.
bool regular_capitals(const Capitals& part) {
    return part.upper == 0 || part.lower == 0 || (part.upper == 1 && part.first_upper) ||
           camel_case(part);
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

// Bits for the start of a word, and how many parts they put it together from.
struct Cost {
    double bits = std::numeric_limits<double>::infinity();
    std::size_t parts = 0;

    Cost plus(double more) const noexcept { return {bits + more, parts}; }
    // The same, with one part more after them, which costs the bits of where it stands among the
    // parts: a guesser that tries k parts tries them in each of their k! orders, so the i-th
    // part costs log2(i) more ("word, digits" and "digits, word" are two guesses).
    Cost next_part(double more = 0) const noexcept {
        return {bits + more + std::log2(double(parts + 1)), parts + 1};
    }
    // Keeps the cheaper of this and other; true where other is cheaper.
    bool take(const Cost& other) noexcept {
        if (other.bits < bits) {
            *this = other;
            return true;
        }
        return false;
    }
};

Cost cheapest_of(const Cost& a, const Cost& b) noexcept {
    return b.bits < a.bits ? b : a;
}

using Parts = std::vector<Cost, WipingAllocator<Cost>>;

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
        for (SecretOffsets* before : {&upper_before_, &lower_before_, &upper_pairs_before_,
                                      &accented_before_, &substituted_before_}) {
            before->reserve(n + 1);
            before->push_back(0);
        }
        random_.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            keys_.push_back(scored_.key(i));
            lowered_.push_back(lowered(word_[i]));
            const auto count = [i](SecretOffsets& before, bool one) {
                before.push_back(before[i] + (one ? 1 : 0));
            };
            count(upper_before_, QChar::isUpper(word_[i]));
            count(lower_before_, QChar::isLower(word_[i]));
            count(upper_pairs_before_,
                  i > 0 && QChar::isUpper(word_[i]) && QChar::isUpper(word_[i - 1]));
            count(accented_before_, lowered_[i] != keys_[i] && lowered_[i] >= 0x80);
            count(substituted_before_, letter_for(keys_[i]) != keys_[i]);
        }
        tried_one_by_one(word_, random_);
        if (upper_before_[n] > 0) {
            tried_one_by_one(std::u32string_view(lowered_.data(), lowered_.size()),
                             random_lowered_);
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
        // cheapest[i]: the fewest bits for the first i characters, however they end.
        Parts cheapest(n + 1);
        cheapest[0] = {0, 0};
        // The same where they end with a part (a word, a walk, a pattern, a separator ...), not
        // with a character tried one by one: a part after it begins where a guesser that tries
        // parts one after the other already knows one ends.
        Parts after_part(n + 1);
        after_part[0] = {0, 0};
        // The same where they end with a word of the list and a separator after it: a phrase that
        // the next word may go on with; and the mark that sets its words apart (0 for none yet).
        Parts phrase(n + 1);
        SecretText phrase_mark(n + 1, 0);
        // The same for words run together without a separator, and for those whose last word
        // is of three characters or more (or of a script written without blanks), which a word
        // of one or two letters may follow; and whether the words so far are all in capitals.
        Parts joined(n + 1);
        Parts joined_long(n + 1);
        SecretText joined_in_capitals(n + 1, 0);
        SecretText joined_long_in_capitals(n + 1, 0);
        const auto go_on_joined = [&](std::size_t start, std::size_t end, const Cost& total,
                                      bool in_capitals) {
            if (joined[end].take(total)) {
                joined_in_capitals[end] = in_capitals ? 1 : 0;
            }
            if ((end >= start + 3 || runs_together(start, end)) && joined_long[end].take(total)) {
                joined_long_in_capitals[end] = in_capitals ? 1 : 0;
            }
        };
        const KeyboardSteps steps(std::u32string_view(lowered_.data(), lowered_.size()));
        const std::u32string_view keys(keys_.data(), keys_.size());
        for (std::size_t start = 0; start < n; ++start) {
            const Cost before = cheapest[start];
            // Where a word of the list may begin from: after another part, or after characters
            // tried one by one for the bits of its place among them (how many come before it).
            // Short words of the list are found by chance in any random word: this is what
            // finding them there costs. The new part is one more of the word's parts.
            const Cost word_before = cheapest_of(
                after_part[start].next_part(), before.next_part(std::log2(double(start + 1)) + 1));
            // Walks, runs, patterns and repetitions.
            const auto offer = [&](std::size_t end, double bits) {
                const Cost total = before.next_part().plus(bits);
                cheapest[end].take(total);
                after_part[end].take(total);
            };
            cheapest[start + 1].take(before.plus(random_[start]));
            // A separator between parts: one of a few marks. Among characters tried one by one it
            // is one of them.
            if (start > 0 && is_separator(keys_[start]) && !is_separator(keys_[start - 1])) {
                const Cost total = after_part[start].plus(separator_bits);
                cheapest[start + 1].take(total);
                after_part[start + 1].take(total);
            }
            // A word of the list, and the separator after it where its phrase goes on.
            const auto offer_word = [&](std::size_t end, double bits, bool in_phrase,
                                        bool begins_phrases, bool in_capitals, bool commonest) {
                // A letter on its own goes on with a phrase only where the phrase goes on after it
                // ("я тебя", "t'aime", "i love"): at its end, one letter is as likely a random one.
                if (in_phrase && end == start + 1 &&
                    (end == n || !is_separator(keys_[end]) ||
                     ((keys_[end] == U'\'' || keys_[end] == 0x2019) && !elides(end)))) {
                    return;
                }
                const Cost total = (in_phrase ? phrase[start] : word_before).plus(bits);
                cheapest[end].take(total);
                if (!begins_phrases) {
                    return;
                }
                // A phrase goes on only after a word of two characters or more, a letter elided
                // before an apostrophe ("t'aime", "l'amore") or a letter before a blank ("i love
                // you", "я тебя"): single letters between other marks are what random words are
                // made of.
                const bool elided = end == start + 1 && in_phrase && elides(end);
                const bool blank_after = end + 1 < n &&
                                         (keys_[end] == U' ' || keys_[end] == 0x3000) &&
                                         QChar::isLetter(keys_[end + 1]);
                if (end < n && (end >= start + 2 || elided || blank_after) &&
                    is_separator(keys_[end])) {
                    // The phrase's words are set apart by one mark throughout, a blank most
                    // often: its first mark is one of a few, and so is another mark later on. An
                    // apostrophe belongs to the word it elides and keeps the phrase's mark.
                    const char32_t mark = in_phrase ? phrase_mark[start] : 0;
                    const char32_t here = keys_[end];
                    const bool apostrophe = elides(end);
                    const bool usual = apostrophe || here == mark ||
                                       (mark == 0 && (here == U' ' || here == 0x3000));
                    const Cost after = total.plus(usual ? phrase_separator_bits : separator_bits);
                    cheapest[end + 1].take(after);
                    after_part[end + 1].take(after);
                    if (phrase[end + 1].take(after)) {
                        phrase_mark[end + 1] = apostrophe ? mark : here;
                    }
                } else if (end < n && (in_phrase || end >= start + 3 || runs_together(start, end) ||
                                       (commonest &&
                                        (start == 0 || (start == 1 && is_separator(keys_[0])))))) {
                    // Words run together ("ichliebedich", "ilovemycat"), and words of scripts
                    // written without blanks ("我爱你"): the next one may go on with the phrase,
                    // for the missing separator's bit. A word of one or two letters begins such a
                    // phrase only at the start of the text and among the commonest words
                    // ("iloveyou"), for a bit more: anywhere else it is as likely a chance pair of
                    // random letters.
                    const bool short_word = end < start + 3 && !runs_together(start, end);
                    go_on_joined(start, end,
                                 total.plus(phrase_separator_bits + (short_word ? 1 : 0)),
                                 in_capitals);
                }
            };
            // A word after such a run-together word costs its whole rank (no share: without
            // separators, where words begin is a guess too). A word of one or two letters
            // follows only a longer word, and costs at least what its letters cost tried one by
            // one: nearly every letter and pair of letters is some language's common word, so
            // such words only link the longer words of a phrase ("ilovemycat", "friends4ever")
            // and never make a random word cheaper than its letters. Capitals throughout are
            // chosen once for the whole phrase, with its first word.
            const auto offer_joined = [&](std::size_t end, double rank_bits, double written_bits,
                                          double capital_bits, bool in_capitals, bool commonest) {
                const bool short_word = end < start + 3 && !runs_together(start, end);
                if (short_word && !commonest) {
                    return;
                }
                const Cost& from = short_word ? joined_long[start] : joined[start];
                const bool from_capitals =
                    (short_word ? joined_long_in_capitals[start] : joined_in_capitals[start]) != 0;
                double bits = rank_bits + phrase_word_bits;
                if (short_word) {
                    double letters = 0;
                    for (std::size_t i = start; i < end; ++i) {
                        letters += upper_before_[n] > 0 ? random_lowered_[i] : random_[i];
                    }
                    bits = std::max(bits, letters);
                }
                const bool capitals_go_on = in_capitals && from_capitals;
                const Cost total =
                    from.plus(bits + written_bits + (capitals_go_on ? 0 : capital_bits));
                cheapest[end].take(total);
                if (end < n) {
                    go_on_joined(start, end, total.plus(phrase_separator_bits), capitals_go_on);
                }
            };
            // A stem begins where a word of the list would.
            const auto offer_stem = [&](std::size_t end, double bits) {
                cheapest[end].take(word_before.plus(bits));
            };
            find_words(start, folded_text_, offer_stem, offer_word, offer_joined);
            // A digit that stands for a word between the words of a phrase run together
            // ("friends4ever", "back2back", "me1st"): one of a few such digits.
            if (std::u32string_view(U"124").find(keys_[start]) != std::u32string_view::npos) {
                offer_joined(start + 1, word_digit_bits, 0, 0, false, true);
            }
            if (substituted_) {
                find_words(start, plain_text_, offer_stem, offer_word, offer_joined);
            }
            // A walk typed with capitals here and there is not how people type one.
            steps.find_walks(start, [&](std::size_t end, double bits) {
                if (regular_capitals(capitals(start, end))) {
                    offer(end, bits + part_bits);
                }
            });
            find_runs(start, offer);
            find_digit_patterns(
                keys, start, [&](std::size_t end, double bits) { offer(end, bits + part_bits); });
            find_repetitions(start, offer);
        }
        return cheapest[n].bits;
    }

private:
    // Each character's bits when tried one by one, into bits.
    static void tried_one_by_one(std::u32string_view text, Bits& bits) {
        bits.reserve(text.size());
        // Which sets have been seen so far (they are few), how many, and the stays and changes.
        std::vector<bool> seen(set_count(), false);
        std::size_t sets_seen = 0;
        std::size_t stays = 0;
        std::size_t changes = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned set = character_set(text[i]);
            double choice = 0;
            if (i > 0) {
                const double steps = double(stays + changes + 4);
                if (set == character_set(text[i - 1])) {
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
            bits.push_back(character_bits(text[i]) + choice);
        }
    }

    // The character at `at` is an apostrophe that elides the word before it into the letter that
    // follows ("t'aime", "dell'amore", "c'est").
    bool elides(std::size_t at) const noexcept {
        return at + 1 < keys_.size() && (keys_[at] == U'\'' || keys_[at] == 0x2019) &&
               QChar::isLetter(keys_[at + 1]);
    }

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
        // The words that begin with the text from start, narrowed as the text grows by a
        // character: the look-ups of one start cost a search of the list and then searches among
        // ever fewer words, however long the list's lines or the text.
        WordRange range = words_->all_words();
        std::size_t known = 0;
        for (std::size_t end = start + 1; end <= n; ++end) {
            const std::string_view part = text.part(start, end);
            const WordLookup found = end == start + 1 ? look_up_first(part, range)
                                                      : words_->look_up_within(part, known, range);
            if (!found.begins_a_word) {
                return;
            }
            known = part.size();
            const std::size_t length = end - start;
            const Capitals written = capitals(start, end);
            double bits = capitals_bits(written, first) + part_bits;
            bits += accent_bits(start, end);
            if (&text == &plain_text_) {
                // Digits and symbols read as letters in a word of four letters or more, as people
                // write them in a word they know ("p@ssw0rd"); in a shorter one, or one that is
                // more such characters than letters, they are what random words are made of.
                const double substituted = substitution_bits(start, end);
                if (substituted == 0 || length < 4 || 2 * substituted > double(length)) {
                    continue;
                }
                bits += substituted;
            }
            if (found.is_word) {
                const double rank_bits = std::log2(double(std::max<std::uint32_t>(found.rank, 1)));
                // People write the words of a phrase in lower case, in capitals, or with a first
                // capital; a word with capitals anywhere else stands on its own.
                const bool in_phrases = regular_capitals(written);
                const bool in_capitals = written.upper > 0 && written.lower == 0;
                // One of the commonest words, written as the list has it (a short word with an
                // accent the list lacks is as likely random letters).
                const bool commonest = rank_bits <= commonest_short_word_bits &&
                                       accent_bits(start, end) == 0 && &text != &plain_text_;
                offer_word(end, bits + rank_bits + word_bits, false, in_phrases, in_capitals,
                           commonest);
                if (in_phrases) {
                    offer_word(end,
                               bits - part_bits + phrase_rank_share * rank_bits + phrase_word_bits,
                               true, true, in_capitals, commonest);
                    const double capital_bits = capitals_bits(written, first);
                    offer_joined(end, rank_bits, bits - part_bits - capital_bits, capital_bits,
                                 in_capitals, commonest);
                }
            } else if (length >= shortest_stem) {
                // A stem: the start of some word of the list, cut where a search that cuts
                // every word at every place would find it.
                offer(end, bits + std::log2(double(words_->largest_list_size()) * 8) + word_bits);
            }
        }
    }

    // The bits for the letters of word[start, end) that the fold changed beyond their case (an
    // accent, "ß", a compatibility form): the list holds the word without them, and a search
    // tries them too: one bit for each where they are as few as in the words people write (one
    // letter in four at most: "Gänseblümchen"), and which of the letters they are where there
    // are more (an accent on every other letter is what random words over an alphabet with
    // accents look like).
    // Katakana are written as hiragana at no cost, and marks of their own, such as the Arabic
    // short vowels, are not counted.
    double accent_bits(std::size_t start, std::size_t end) const {
        const std::size_t changed = accented_before_[end] - accented_before_[start];
        if (4 * changed <= end - start) {
            return double(changed);
        }
        return double(changed) + choose_bits(double(end - start), double(changed));
    }

    // The look-up of one character, and the range of the words that begin with it, found once
    // for each character the word holds: a search of the whole list reads lines far apart.
    WordLookup look_up_first(std::string_view character, WordRange& range) const {
        for (const FirstCharacter& seen : first_characters_) {
            if (seen.bytes == character) {
                range = seen.range;
                return seen.found;
            }
        }
        range = words_->all_words();
        const WordLookup found = words_->look_up_within(character, 0, range);
        first_characters_.push_back({character, range, found});
        return found;
    }

    // One bit for each character of word[start, end) read as another.
    double substitution_bits(std::size_t start, std::size_t end) const {
        return double(substituted_before_[end] - substituted_before_[start]);
    }

    // The capitals and small letters of word[start, end).
    Capitals capitals(std::size_t start, std::size_t end) const {
        return {upper_before_[end] - upper_before_[start],
                lower_before_[end] - lower_before_[start], QChar::isUpper(word_[start]),
                upper_pairs_before_[end] - upper_pairs_before_[start + 1]};
    }

    // Runs of the alphabet or of digits, up or down, in steps of one or two: "abcd", "97531",
    // "гдеж", "一二三四".
    template <typename Offer> void find_runs(std::size_t start, Offer& offer) const {
        if (start + 1 >= word_.size() || keys_[start] == 0) {
            return;
        }
        // Runs of letters and digits: symbols stand in no order that people follow.
        if (!QChar::isLetterOrNumber(keys_[start]) || !QChar::isLetterOrNumber(keys_[start + 1])) {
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
            if (!regular_capitals(capitals(start, end + 1))) {
                return; // "aBcD": capitals at random, not a run that people type
            }
            offer(end + 1, first_bits + std::log2(double(length)) + 2 +
                               capitals_bits(capitals(start, end + 1), true) + part_bits);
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
            // A character twice is as often a chance of random words as a pattern, but for a
            // mark or digit doubled at either end ("hallo!!", "11love").
            if (count * period < 3 &&
                (QChar::isLetter(word_[start]) || (start > 0 && start + 2 < n))) {
                continue;
            }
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
    // Each character's bits when tried one by one, and the same of the word in lower case where
    // it has capitals.
    Bits random_;
    Bits random_lowered_;
    // The look-ups of the word's characters on their own (look_up_first).
    struct FirstCharacter {
        std::string_view bytes;
        WordRange range;
        WordLookup found;
    };
    mutable std::vector<FirstCharacter, WipingAllocator<FirstCharacter>> first_characters_;
    // How many of the characters before i are capitals, small letters, capitals after a capital,
    // changed by the fold
    // beyond their case (accent_bits), and read as letters (letter_for): each part's counts are
    // the difference of two.
    SecretOffsets upper_before_;
    SecretOffsets lower_before_;
    SecretOffsets upper_pairs_before_;
    SecretOffsets accented_before_;
    SecretOffsets substituted_before_;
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
