// Long words: a repetition costs its part once and the count, also with anything before or after
// it and past the characters that are scored; only the start and the end of a long word are
// read, so that a guessable middle doesn't make a word weak nor a random middle make it strong.
#include "tests/qt/test_classes.h"
#include "tests/strength/strength_words.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using sealwright::WordRating;

class LongWordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { use_built_word_list(); }
    void repetitions_add_almost_nothing_data();
    void repetitions_add_almost_nothing();
    void repetition_with_a_start_and_an_end_data();
    void repetition_with_a_start_and_an_end();
    void long_words_are_rated_by_what_is_read();
};

namespace {

// What a change to another set of characters costs at most in a word (the change and a new set).
double change_of_set(const QString& word) {
    return std::log2(double(std::min<qsizetype>(word.size(), 2 * sealwright::scored_length)) + 4) +
           2;
}

} // namespace

void LongWordsTest::repetitions_add_almost_nothing_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("times");
    // Within what is scored, just past it, and far past it.
    for (const int times : {10, 100, 101, 1'000, 1'000'000}) {
        QTest::addRow("a x %d", times) << QStringLiteral("a") << times;
        QTest::addRow("12 x %d", times) << QStringLiteral("12") << times;
        QTest::addRow("password x %d", times) << QStringLiteral("password") << times;
        QTest::addRow("пароль x %d", times) << QStringLiteral("пароль") << times;
        QTest::addRow("emoji x %d", times) << QStringLiteral("\U0001F600") << times;
        QTest::addRow("phrase x %d", times) << QStringLiteral("i love you ") << times;
    }
}

void LongWordsTest::repetitions_add_almost_nothing() {
    QFETCH(QString, part);
    QFETCH(int, times);
    const double once = bits_of(part);
    const double repeated = bits_of(part.repeated(times));
    // The count is all a search needs besides the part: some twenty bits for a million times.
    QVERIFY2(repeated <= once + std::log2(double(times)) + 3,
             qPrintable(QStringLiteral("%1 bits against %2").arg(repeated).arg(once)));
    // A part of twenty bits or less stays weak repeated up to a million times.
    if (once <= 20) {
        QVERIFY(sealwright::estimate_strength(part.repeated(times)).rating <= WordRating::weak);
    }
}

void LongWordsTest::repetition_with_a_start_and_an_end_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("end");
    QTest::newRow("walk, then a year")
        << QString() << QStringLiteral("azerty") << QStringLiteral("2024");
    QTest::newRow("word before") << QStringLiteral("Hallo") << QStringLiteral("ха") << QString();
    QTest::newRow("both") << QStringLiteral("love") << QStringLiteral("123")
                          << QStringLiteral("!!");
    QTest::newRow("ideographs, emoji")
        << QString() << QStringLiteral("密码") << QStringLiteral("😀");
    QTest::newRow("a part that ends where the end begins")
        << QString() << QStringLiteral("ab") << QStringLiteral("a9");
}

void LongWordsTest::repetition_with_a_start_and_an_end() {
    QFETCH(QString, start);
    QFETCH(QString, part);
    QFETCH(QString, end);
    // Within what is scored, across its end, and far past it: the start, the part once, the
    // count and the end (and the change to the end's set, if it has another), never the part
    // again for each half that is read.
    const double parts = bits_of(start) + bits_of(part) + bits_of(end);
    for (const int times : {20, 60, 200, 20'000}) {
        const QString word = start + part.repeated(times) + end;
        const double bits = bits_of(word);
        QVERIFY2(
            bits <= parts + std::log2(double(times) * part.size()) + change_of_set(word) + 4,
            qPrintable(QStringLiteral("x %1: %2 bits, parts %3").arg(times).arg(bits).arg(parts)));
        // Weak while the count is that of a word of the scored length or so; the count of
        // 20,000 turns alone costs some fifteen bits.
        if (times > 200) {
            continue;
        }
        QVERIFY2(sealwright::estimate_strength(word).rating <= WordRating::weak,
                 qPrintable(QStringLiteral("x %1: %2 bits").arg(times).arg(bits)));
    }
}

void LongWordsTest::long_words_are_rated_by_what_is_read() {
    const qsizetype scored = sealwright::scored_length;
    QRandomGenerator random(7);
    const QString ascii = code_points(0x21, 0x7E);
    // A random start before a guessable end: the start alone makes it strong.
    const QString random_start = random_word(random, ascii, static_cast<int>(scored));
    QCOMPARE(sealwright::estimate_strength(random_start + QStringLiteral("password").repeated(20))
                 .rating,
             WordRating::very_strong);
    // A guessable start and end around a random middle that is never read: weak.
    const QString guessable = QStringLiteral("a").repeated(scored);
    const QString random_middle = random_word(random, ascii, 5'000);
    QVERIFY(sealwright::estimate_strength(guessable + random_middle + guessable).rating <=
            WordRating::weak);
    // Characters are counted as code points: a word of characters outside the Basic
    // Multilingual Plane is scored as far as one of as many others.
    const QString emoji = QString::fromUcs4(U"\U0001F600\U0001F680\U0001F308\U0001F355");
    QVERIFY(sealwright::estimate_strength(emoji).rating <= WordRating::weak);
}

SEALWRIGHT_TEST_CLASS(LongWordsTest)

#include "long_words_test.moc"
