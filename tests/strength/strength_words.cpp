/*
 * Turns the strength estimate into numbers and messages that tests can compare. The word list has
 * to be chosen before the first estimate; a table's rows then go through the shared columns and
 * check, which estimates the word and, for its message, asks for the rating's name and the bits.
 * Text is built as UTF-32, so that a character beyond U+FFFF stays one character.
 */
#include "tests/strength/strength_words.h"

#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QFileInfo>
#include <QTest>
#include <cmath>

void use_built_word_list() {
    sealwright::look_for_common_words_in(
        {QFileInfo(QStringLiteral(SEALWRIGHT_COMMON_WORDS)).absolutePath()});
}

double bits_of(const QString& word) {
    // Seconds times guesses per second gives back the guesses: 1024 of them are 10 bits, and a
    // time of zero gives minus infinity.
    return std::log2(sealwright::estimate_strength(word).seconds_to_guess *
                     sealwright::guesses_per_second);
}

QString random_word(QRandomGenerator& random, const QString& alphabet, int length) {
    const std::u32string letters = alphabet.toStdU32String();
    std::u32string word;
    for (int i = 0; i < length; ++i) {
        word.push_back(letters[random.bounded(static_cast<quint32>(letters.size()))]);
    }
    return QString::fromStdU32String(word);
}

QString code_points(char32_t first, char32_t last) {
    std::u32string text;
    // Last is included; nothing comes back if first lies after it.
    for (char32_t c = first; c <= last; ++c) {
        text.push_back(c);
    }
    return QString::fromStdU32String(text);
}

void add_word_and_highest_columns() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<sealwright::WordRating>("highest");
}

void check_rated_at_most_highest() {
    QFETCH(QString, word);
    QFETCH(sealwright::WordRating, highest);
    const sealwright::WordRating rating = sealwright::estimate_strength(word).rating;
    // Relies on the ratings being declared from weakest to strongest. A failure returns from this
    // function only, not from the test that called it.
    QVERIFY2(rating <= highest, qPrintable(QStringLiteral("%1: %2 (%3 bits)")
                                               .arg(word, rating_name(rating))
                                               .arg(bits_of(word), 0, 'f', 1)));
}

QString rating_name(sealwright::WordRating rating) {
    switch (rating) {
    case sealwright::WordRating::very_weak:
        return QStringLiteral("very weak");
    case sealwright::WordRating::weak:
        return QStringLiteral("weak");
    case sealwright::WordRating::fair:
        return QStringLiteral("fair");
    case sealwright::WordRating::strong:
        return QStringLiteral("strong");
    case sealwright::WordRating::very_strong:
        return QStringLiteral("very strong");
    }
    return {};
}
