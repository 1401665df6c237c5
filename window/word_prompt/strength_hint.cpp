#include "window/word_prompt/strength_hint.h"

#include "resources/data_folders.h"

#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QCoreApplication>
#include <cmath>

namespace sealwright {

namespace {

// The translation context of the hint's texts.
struct WordStrengthHint {
    Q_DECLARE_TR_FUNCTIONS(WordStrengthHint)
};

constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr double day = 24 * hour;
constexpr double year = 365.25 * day;

QString rating_text(WordRating rating) {
    switch (rating) {
    case WordRating::very_weak:
        return WordStrengthHint::tr("very weak");
    case WordRating::weak:
        return WordStrengthHint::tr("weak");
    case WordRating::fair:
        return WordStrengthHint::tr("fair");
    case WordRating::strong:
        return WordStrengthHint::tr("strong");
    case WordRating::very_strong:
        break;
    }
    return WordStrengthHint::tr("very strong");
}

QString time_text(double seconds) {
    if (seconds < 1) {
        return WordStrengthHint::tr("less than a second");
    }
    if (seconds < minute) {
        return WordStrengthHint::tr("seconds");
    }
    if (seconds < hour) {
        return WordStrengthHint::tr("minutes");
    }
    if (seconds < day) {
        return WordStrengthHint::tr("hours");
    }
    if (seconds < 30 * day) {
        return WordStrengthHint::tr("days");
    }
    if (seconds < year) {
        return WordStrengthHint::tr("months");
    }
    if (seconds < 100 * year) {
        return WordStrengthHint::tr("years");
    }
    if (seconds < 1e6 * year) {
        return WordStrengthHint::tr("centuries");
    }
    return WordStrengthHint::tr("more than a million years");
}

QString hint_text(WordRating rating, double seconds_to_guess) {
    //: %1 is how strong the personal word is: very weak, weak, fair, strong or very strong.
    return WordStrengthHint::tr("Strength: %1").arg(rating_text(rating)) + QLatin1Char('\n') +
           //: %1 is a span of time: less than a second, seconds, minutes, ... centuries.
           WordStrengthHint::tr("Time to guess it with one graphics card: %1")
               .arg(time_text(seconds_to_guess));
}

} // namespace

QString strength_hint(const QString& word) {
    if (word.isEmpty()) {
        return {};
    }
    const WordStrength strength = estimate_strength(word);
    return hint_text(strength.rating, strength.seconds_to_guess);
}

QStringList every_strength_hint() {
    // Every rating with every span of time: the spans' bounds lie between these steps.
    QStringList hints;
    for (int rating = int(WordRating::very_weak); rating <= int(WordRating::very_strong);
         ++rating) {
        for (double seconds = 0.5; seconds < 1e30; seconds *= 2) {
            hints.append(hint_text(WordRating(rating), seconds));
        }
        hints.append(hint_text(WordRating(rating), HUGE_VAL));
    }
    hints.removeDuplicates();
    return hints;
}

void look_for_common_words_in_program_folders() {
    look_for_common_words_later_in(program_word_list_dirs_of_this_process());
}

} // namespace sealwright
