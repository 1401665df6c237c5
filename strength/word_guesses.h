// How many guesses, in bits, a guessing program needs for a word at most: the cheapest way to
// put the word together from common words of the window's languages (of every length, looked up
// in their folded form, strength/lookup_fold.h, and in phrases), keyboard walks, repetitions,
// runs of the alphabet, years, dates, phone numbers and groups of digits
// (strength/word_patterns.h) and, for the rest, characters tried one by one, each from its own
// script's set (strength/script_alphabet.h). A common word takes the place of characters only
// where it costs less than they do, and a word put together from parts also pays for their
// order and for where a word begins among characters tried one by one: pieces that random
// words hold by chance cost what they cost there. The work is bounded: of a long word only its
// start and its end are read (scored_length in strength/word_strength.h). The common words are
// those of common_words_of_this_process (strength/common_words.h); without a list, no part is taken
// as one.
#pragma once

#include <cstddef>
#include <string_view>

namespace sealwright {

// The bits (log2 of the guesses) for a word given whole, as code points.
[[nodiscard]] double guess_bits(std::u32string_view word);

// The bits for a longer word, of which only its first code points (head) and
// its last ones (tail, at most as many) are read; length is the whole word's in UTF-16 code
// units. The middle adds nothing: the word is never rated higher than what was read of it.
[[nodiscard]] double guess_bits_of_long_word(std::u32string_view head, std::u32string_view tail,
                                             std::size_t utf16_length);

} // namespace sealwright
