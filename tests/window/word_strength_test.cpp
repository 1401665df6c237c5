// The strength hint's estimate: ratings of known words, the bound on what is scored, and a hint
// that never shows the word.
#include "tests/window/window_fixture.h"
#include "window/word_strength.h"

#include <QTest>
#include <cmath>

using sealwright::WordRating;

Q_DECLARE_METATYPE(sealwright::WordRating)

class WordStrengthTest : public WindowFixture {
    Q_OBJECT

private slots:
    void known_words_data();
    void known_words();
    void rating_follows_the_time_to_guess_data();
    void rating_follows_the_time_to_guess();
    void only_a_bounded_prefix_is_scored();
    void hint_never_shows_the_word_data();
    void hint_never_shows_the_word();
};

void WordStrengthTest::known_words_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordRating>("rating");
    // The most common words of leaked password lists.
    QTest::newRow("password") << QStringLiteral("password") << WordRating::very_weak;
    QTest::newRow("123456") << QStringLiteral("123456") << WordRating::very_weak;
    QTest::newRow("qwerty") << QStringLiteral("qwerty") << WordRating::very_weak;
    QTest::newRow("hunter2") << QStringLiteral("hunter2") << WordRating::very_weak;
    QTest::newRow("word, capital and digits")
        << QStringLiteral("Summer2024!") << WordRating::very_weak;
    // Six words drawn at random from a list of 7,776: some 77 bits.
    QTest::newRow("six random words, blanks")
        << QStringLiteral("maybe mossy ascend gravity plural shine") << WordRating::very_strong;
    QTest::newRow("six random words, hyphens")
        << QStringLiteral("cradle-unsaid-gusty-hazelnut-sublet-outdoors")
        << WordRating::very_strong;
}

void WordStrengthTest::known_words() {
    QFETCH(QString, word);
    QFETCH(WordRating, rating);
    QCOMPARE(sealwright::estimate_strength(word).rating, rating);
}

void WordStrengthTest::rating_follows_the_time_to_guess_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<WordRating>("rating");
    constexpr double day = 86'400;
    constexpr double year = 365.25 * day;
    QTest::newRow("no time") << 0.0 << WordRating::very_weak;
    QTest::newRow("just under a day") << day * 0.999 << WordRating::very_weak;
    QTest::newRow("a day") << day << WordRating::weak;
    QTest::newRow("a year") << year << WordRating::fair;
    QTest::newRow("just under a thousand years") << year * 999 << WordRating::fair;
    QTest::newRow("a thousand years") << year * 1e3 << WordRating::strong;
    QTest::newRow("a million years") << year * 1e6 << WordRating::very_strong;
    QTest::newRow("beyond any number") << HUGE_VAL << WordRating::very_strong;
}

void WordStrengthTest::rating_follows_the_time_to_guess() {
    QFETCH(double, seconds);
    QFETCH(WordRating, rating);
    QCOMPARE(sealwright::rating_for(seconds), rating);
}

void WordStrengthTest::only_a_bounded_prefix_is_scored() {
    // A repeated letter is guessed at once however long it is, as long as it is scored.
    const QString at_bound(sealwright::scored_length, QLatin1Char('a'));
    QCOMPARE(sealwright::estimate_strength(at_bound).rating, WordRating::very_weak);
    // One more, and it is past what is scored: the highest rating, at once, whatever it holds.
    QCOMPARE(sealwright::estimate_strength(at_bound + QLatin1Char('a')).rating,
             WordRating::very_strong);
    const QString megabyte(1'000'000, QLatin1Char('a'));
    QCOMPARE(sealwright::estimate_strength(megabyte).rating, WordRating::very_strong);
}

void WordStrengthTest::hint_never_shows_the_word_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("dictionary word") << QStringLiteral("password") << QStringList{"pass", "word"};
    QTest::newRow("word and year") << QStringLiteral("dragon1987") << QStringList{"dragon", "1987"};
    QTest::newRow("keyboard row") << QStringLiteral("asdfgh") << QStringList{"asdf"};
    QTest::newRow("passphrase") << QStringLiteral("maybe mossy ascend gravity plural shine")
                                << QStringList{"mossy", "ascend", "gravity", "plural"};
}

void WordStrengthTest::hint_never_shows_the_word() {
    QFETCH(QString, word);
    QFETCH(QStringList, parts);
    const QString hint = sealwright::strength_hint(word);
    QVERIFY(!hint.isEmpty());
    for (const QString& part : parts) {
        QVERIFY2(!hint.contains(part, Qt::CaseInsensitive), qPrintable(hint));
    }
    QVERIFY(sealwright::strength_hint(QString()).isEmpty());
}

SEALWRIGHT_TEST_CLASS(WordStrengthTest)

#include "word_strength_test.moc"
