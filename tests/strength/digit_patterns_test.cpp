// Dates in the formats the window's languages write, phone numbers and groups of digits with
// their separators, rated at most weak however they are written; random digits stay as strong
// as their number says.
#include "tests/qt/test_classes.h"
#include "tests/strength/strength_words.h"

#include <QTest>

using sealwright::WordRating;

class DigitPatternsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { use_built_word_list(); }
    void patterns_are_weak_data();
    void patterns_are_weak();
    void random_digits_stay_random();
};

void DigitPatternsTest::patterns_are_weak_data() {
    add_word_and_highest_columns();
    const auto very_weak = WordRating::very_weak;
    const auto weak = WordRating::weak;
    // Dates: day first with dots (de, pl, ru), slashes (fr, es, it, pt_BR, ar) or blanks, the
    // year first with hyphens (ja, zh_CN, ISO), the month first (en), two-digit years, none.
    QTest::newRow("dots") << QStringLiteral("14.02.1990") << very_weak;
    QTest::newRow("slashes") << QStringLiteral("14/02/1990") << very_weak;
    QTest::newRow("slashes, two-digit year") << QStringLiteral("14/02/90") << very_weak;
    QTest::newRow("blanks") << QStringLiteral("14 02 1990") << very_weak;
    QTest::newRow("year first") << QStringLiteral("1990-02-14") << very_weak;
    QTest::newRow("month first") << QStringLiteral("02/14/1990") << very_weak;
    QTest::newRow("one-digit day and month") << QStringLiteral("4.2.1990") << very_weak;
    QTest::newRow("run together") << QStringLiteral("14021990") << very_weak;
    QTest::newRow("year first, run together") << QStringLiteral("19900214") << very_weak;
    QTest::newRow("six digits") << QStringLiteral("140290") << very_weak;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٤/٠٢/١٩٩٠") << very_weak;
    QTest::newRow("zh_CN and ja signs") << QStringLiteral("1990年2月14日") << very_weak;
    QTest::newRow("zh_CN and ja, last sign left out") << QStringLiteral("2001年12月3") << very_weak;
    QTest::newRow("full-width digits") << QStringLiteral("１９９０－０２－１４") << very_weak;
    QTest::newRow("name and date") << QStringLiteral("Maria14.02.1990") << weak;
    QTest::newRow("date and word") << QStringLiteral("14.02.1990katze") << weak;
    // Phone numbers as the languages write them.
    QTest::newRow("ru mobile") << QStringLiteral("+7 916 482-37-15") << weak;
    QTest::newRow("ru mobile, run together") << QStringLiteral("89164823715") << weak;
    QTest::newRow("en") << QStringLiteral("555-867-5309") << weak;
    QTest::newRow("en area code") << QStringLiteral("(555) 867-5309") << weak;
    QTest::newRow("de") << QStringLiteral("+49 170 1234567") << weak;
    QTest::newRow("de national") << QStringLiteral("0170/1234567") << weak;
    QTest::newRow("fr pairs") << QStringLiteral("06 12 34 56 78") << weak;
    QTest::newRow("fr dots") << QStringLiteral("06.12.34.56.78") << weak;
    QTest::newRow("pt_BR") << QStringLiteral("+55 11 91234-5678") << weak;
    QTest::newRow("es") << QStringLiteral("612 345 678") << weak;
    QTest::newRow("pl") << QStringLiteral("+48 601-234-567") << weak;
    QTest::newRow("zh_CN") << QStringLiteral("138-1234-5678") << weak;
    QTest::newRow("ja") << QStringLiteral("090-1234-5678") << weak;
    // Other groups of digits.
    QTest::newRow("groups of four") << QStringLiteral("1234 5678") << very_weak;
    QTest::newRow("postcode and house") << QStringLiteral("10115-12") << very_weak;
}

void DigitPatternsTest::patterns_are_weak() {
    check_rated_at_most_highest();
}

void DigitPatternsTest::random_digits_stay_random() {
    // Twenty random digits are some 66 bits, written as a number or in groups: a date or a
    // phone number takes at most one in a hundred of them for less than strong (one holds
    // "19711971" by chance: a year written twice).
    QRandomGenerator random(20);
    const QString digits = code_points(U'0', U'9');
    QStringList below;
    for (int i = 0; i < 100; ++i) {
        const QString word = random_word(random, digits, 20);
        QString grouped;
        for (qsizetype at = 0; at < word.size(); at += 4) {
            grouped += (at > 0 ? QStringLiteral(" ") : QString()) + word.mid(at, 4);
        }
        for (const QString& written : {word, grouped}) {
            if (sealwright::estimate_strength(written).rating < WordRating::strong) {
                below << QStringLiteral("%1 (%2 bits)").arg(written).arg(bits_of(written));
            }
        }
    }
    QVERIFY2(below.size() <= 2, qPrintable(below.join(QStringLiteral(", "))));
}

SEALWRIGHT_TEST_CLASS(DigitPatternsTest)

#include "digit_patterns_test.moc"
