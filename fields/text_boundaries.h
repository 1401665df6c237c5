// Character, word and sentence boundaries in a text of any length, found by looking at a
// bounded stretch around the position only (widened while the boundary lies beyond it), so that
// a move of the cursor costs the same in a megabyte of text as in a word.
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

// How many user-perceived characters start in [from, to); from stands between two of them.
// The cost grows with to - from.
[[nodiscard]] qsizetype character_count(const QString& text, qsizetype from, qsizetype to);
// The position count user-perceived characters after from, which stands between two of them;
// the text's end at most.
[[nodiscard]] qsizetype character_position(const QString& text, qsizetype from, qsizetype count);

// character_start, looking only a short way back: for where a stretch of text is cut for
// display, which must not cost more inside one character made of thousands of accents. When no
// boundary is that near, position itself, kept off the middle of a surrogate pair.
[[nodiscard]] qsizetype nearby_character_start(const QString& text, qsizetype position);

// Word stops, as Qt's line edit makes them for Ctrl+Left and Ctrl+Right: a word is a run of
// characters up to a blank or one of the separators (. , ; : - / and the like), a run of
// separators is a word of its own, and blanks belong to the word before them. These look only
// at the characters passed over, so that their cost grows with the distance moved.
// The stop after position: past the word (or separators) there, and the blanks after it; the
// text's end at most.
[[nodiscard]] qsizetype next_word_start(const QString& text, qsizetype position);
// The stop before position: back over blanks, then to the start of the word (or separators)
// before them; 0 at least.
[[nodiscard]] qsizetype previous_word_start(const QString& text, qsizetype position);
// What a double click with the cursor at position selects, as [start, end): the word that holds
// the character after position (or, at the text's end, the last word), with the blanks after
// it only as far as position.
[[nodiscard]] std::pair<qsizetype, qsizetype> word_around(const QString& text, qsizetype position);

// Units of text for a screen reader to read by.
enum class TextUnit { character, word, sentence };
// The boundary of unit next after position (the text's end at most), and the one next before it
// (0 at least).
[[nodiscard]] qsizetype next_boundary(const QString& text, qsizetype position, TextUnit unit);
[[nodiscard]] qsizetype previous_boundary(const QString& text, qsizetype position, TextUnit unit);

// position, or the start or end of the surrogate pair it lies inside.
[[nodiscard]] qsizetype code_point_start(const QString& text, qsizetype position);
[[nodiscard]] qsizetype code_point_end(const QString& text, qsizetype position);

// The position before the code point that ends at position: one back, two before a surrogate
// pair. Backspace removes one code point, so that an accent goes before its letter.
[[nodiscard]] qsizetype previous_code_point(const QString& text, qsizetype position);

} // namespace fields
