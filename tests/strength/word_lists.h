// Word lists for the tests of the list's reading: a valid list that knows the common word
// "password", a planted word that only the lists under test hold, and how to write them.
#pragma once

#include <QByteArray>
#include <QString>

namespace word_lists {

// A word that no valid list of the tests holds and a damaged list ranks first: when a look-up
// finds it, the damaged list was taken.
inline const QByteArray planted_word = "xq7vkzpw9rtm";

// A common word that every valid list of the tests ranks first.
inline const QByteArray common_word = "password";

// A valid list of about fillers words in order, with common_word and, when asked, planted_word,
// both ranked 1.
[[nodiscard]] QByteArray valid_list(bool with_planted_word, int fillers = 3000);

// Where the line that holds the byte at begins.
[[nodiscard]] qsizetype line_start(const QByteArray& list, qsizetype at);

// Writes contents to path, making its folder when needed; false on failure.
[[nodiscard]] bool write_file(const QString& path, const QByteArray& contents);

} // namespace word_lists
