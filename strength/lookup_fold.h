// The one form in which words are looked up in the common words, made alike from the word typed
// and from every word of the list (tools/make-word-list folds its words with strength_fold):
// - compatibility forms as their plain letters: full-width Latin and half-width katakana as
//   typed by Chinese and Japanese input methods, Arabic presentation forms, ligatures, styled
//   mathematical letters, circled and superscript digits;
// - accents and other marks dropped: "é" "ñ" "ü" "ż" as "e" "n" "u" "z" (people often type their
//   words without them), the Arabic short vowels, shadda, sukun and the hamza and madda on
//   alef, waw and yaa, Greek tonos, "ё" as "е" and "й" as "и";
// - letters written two ways as one: "ß" as "ss", "œ" "æ" as "oe" "ae", "ł" "ø" "đ" as
//   "l" "o" "d"; Arabic alef wasla as alef, taa marbuta as haa, alef maqsura as yaa, Persian
//   kaf and yaa as the Arabic ones; Greek and Hebrew final forms as the letters' other form;
// - case folded; katakana as hiragana (kana marked voiced by a separate mark as the voiced
//   kana); digits of every script as 0-9;
// - tatweel, joiners, variation selectors, direction marks and other invisible format
//   characters dropped.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace sealwright {

// The most code points one character folds to ("ß" to "ss", a ligature to its letters); a
// character whose compatibility form is longer is kept as it is.
inline constexpr std::size_t longest_fold = 6;

// One character folded: its code points, none for a character dropped.
struct FoldedCharacter {
    char32_t points[longest_fold] = {};
    std::size_t size = 0;
};

// Folds one character c; before is the folded code point just before it (0 at the start). Kept
// apart from the text, so that a caller can tell which characters of the text each folded code
// point came from (the strength estimator scores the word's own characters and looks up their
// folded form). A kana voicing mark after a kana that takes it folds to the voiced kana and sets
// replaces_before: the caller puts it in place of the code point before.
[[nodiscard]] FoldedCharacter fold_character(char32_t c, char32_t before, bool& replaces_before);

// The text as looked up: each of its characters folded by fold_character.
[[nodiscard]] std::u32string fold_for_lookup(std::u32string_view text);
[[nodiscard]] QString fold_for_lookup(const QString& text);

} // namespace sealwright
