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
