// The characters a search must try for each character of a word, taken from the character's
// own script and kind: a search that knows the script tries only its letters (Latin letters,
// digits and symbols; Cyrillic; Arabic; kana; the common ideographs), not every character there
// is, and a character of another script in the same word changes nothing of that.
#pragma once

namespace sealwright {

// The set a search tries the character from (lower-case Latin, digits, Cyrillic capitals,
// hiragana, the common ideographs, ...), as a number that tells the sets apart.
[[nodiscard]] unsigned character_set(char32_t c) noexcept;

// The number of sets: character_set is below it.
[[nodiscard]] unsigned set_count() noexcept;

// The bits for trying the character from its set: log2 of the set's size.
[[nodiscard]] double character_bits(char32_t c) noexcept;

} // namespace sealwright
