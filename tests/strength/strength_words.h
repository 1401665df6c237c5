// What the strength estimator's tests share: the word list the build unpacked, random words of
// a fixed seed, and the bits and ratings of words.
#pragma once

#include "strength/word_strength.h"

#include <QMetaType>
#include <QRandomGenerator>
#include <QString>

Q_DECLARE_METATYPE(sealwright::WordRating)

// Makes the estimator use the word list as the build unpacked it (strength/CMakeLists.txt),
// since the tests' executable doesn't lie beside it. Called before a class's first estimate.
void use_built_word_list();

// The bits of guesses the estimator finds for the word (log2 of the guesses).
[[nodiscard]] double bits_of(const QString& word);

// A word of `length` characters drawn from alphabet.
[[nodiscard]] QString random_word(QRandomGenerator& random, const QString& alphabet, int length);

// The characters from first to last, as text.
[[nodiscard]] QString code_points(char32_t first, char32_t last);

// The rating's name, for messages.
[[nodiscard]] QString rating_name(sealwright::WordRating rating);

// The columns of a table of words that are rated at most a rating: "word" and "highest".
void add_word_and_highest_columns();

// Checks that the row's word is rated at most its highest rating; the message tells how it was
// rated and its bits.
void check_rated_at_most_highest();
