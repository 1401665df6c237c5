// How hard a personal word is to guess: a rating in words and the time one graphics card takes to
// find it, from the guesses a guessing program that knows the word's script and the common words
// of the window's languages needs (strength/word_guesses.h).
#pragma once

#include <QString>

namespace sealwright {

enum class WordRating { very_weak, weak, fair, strong, very_strong };

struct WordStrength {
    WordRating rating = WordRating::very_weak;
    // Seconds one current graphics card takes to guess the word, at guesses_per_second.
    double seconds_to_guess = 0;
};

// Of a longer word, this many characters (code points) from its start and at most as many from
// its end are scored, so that a long word costs no more to rate than a short one. What lies
// between adds nothing to the rating.
inline constexpr qsizetype scored_length = 100;

// PBKDF2-HMAC-SHA256 guesses per second on one GeForce RTX 4090 at the key's 100,000
// iterations. hashcat 6.2.6's published benchmark of that card makes 8,865.7 thousand guesses a
// second in its mode 10900 (PBKDF2-HMAC-SHA256, with the 1,000 iterations of its sample hash,
// shown as 999 loops after the first); the work grows in step with the iterations.
inline constexpr double guesses_per_second = 8'865'700.0 * 1'000 / 100'000;

// Rates a word. The word is read where it is; what is copied of it for the scoring is wiped.
[[nodiscard]] WordStrength estimate_strength(const QString& word);

// The rating from the time to guess: under a day, a year, a thousand years, a million years,
// or more.
[[nodiscard]] WordRating rating_for(double seconds_to_guess) noexcept;

} // namespace sealwright
