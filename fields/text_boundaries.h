// Character and word boundaries in a text of any length, found by looking at a bounded stretch
// around the position only (widened while the boundary lies beyond it), so that a move of the
// cursor costs the same in a megabyte of text as in a word.
#pragma once

#include <QString>

namespace fields {

// The boundary of user-perceived characters (grapheme clusters: a letter with its accents, an
// emoji with its skin tone, a flag) next after position, or the text's end.
[[nodiscard]] qsizetype next_character(const QString& text, qsizetype position);
// The boundary of user-perceived characters next before position, or 0.
[[nodiscard]] qsizetype previous_character(const QString& text, qsizetype position);
// position itself when it is a boundary of user-perceived characters, else the one before it.
[[nodiscard]] qsizetype character_start(const QString& text, qsizetype position);

// character_start, looking only a short way back: for where a stretch of text is cut for
// display, which must not cost more inside one character made of thousands of accents. When no
// boundary is that near, position itself, kept off the middle of a surrogate pair.
[[nodiscard]] qsizetype nearby_character_start(const QString& text, qsizetype position);

// The start of the next word after position, or the text's end.
[[nodiscard]] qsizetype next_word_start(const QString& text, qsizetype position);
// The start of the word before position (or of the word position is in), or 0.
[[nodiscard]] qsizetype previous_word_start(const QString& text, qsizetype position);
// The word, or run of blanks or punctuation, that holds the character at position, as
// [start, end).
[[nodiscard]] std::pair<qsizetype, qsizetype> word_around(const QString& text, qsizetype position);

// Units of text for a screen reader to read by.
enum class TextUnit { character, word, sentence };
// The boundary of unit next after position (the text's end at most), and the one next before it
// (0 at least).
[[nodiscard]] qsizetype next_boundary(const QString& text, qsizetype position, TextUnit unit);
[[nodiscard]] qsizetype previous_boundary(const QString& text, qsizetype position, TextUnit unit);

// The position before the code point that ends at position: one back, two before a surrogate
// pair. Backspace removes one code point, so that an accent goes before its letter.
[[nodiscard]] qsizetype previous_code_point(const QString& text, qsizetype position);

} // namespace fields
