// The alphabet a search must try for each character of a word, taken from the character's
// script: a search that knows the script tries only its letters (Latin letters, digits and
// symbols; Cyrillic; Arabic; kana; the common ideographs), not every character there is.
#pragma once

#include <string_view>

namespace sealwright {

// The number of characters a search tries at each place of the word: the sum of the sizes of
// the character sets (lower-case Latin, digits, Cyrillic capitals, hiragana, ...) that the
// word's characters come from.
[[nodiscard]] double alphabet_size(std::u32string_view word) noexcept;

} // namespace sealwright
