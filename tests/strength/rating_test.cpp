// The rating follows the time one graphics card takes to guess the word: under a day, a year, a
// thousand years, a million years, or more.
#include "tests/qt/test_classes.h"
#include "tests/strength/strength_words.h"

#include <QTest>
#include <cmath>

using sealwright::WordRating;

class RatingTest : public QObject {
    Q_OBJECT

private slots:
    void rating_follows_the_time_to_guess_data();
    void rating_follows_the_time_to_guess();
};

void RatingTest::rating_follows_the_time_to_guess_data() {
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

void RatingTest::rating_follows_the_time_to_guess() {
    QFETCH(double, seconds);
    QFETCH(WordRating, rating);
    QCOMPARE(sealwright::rating_for(seconds), rating);
}

SEALWRIGHT_TEST_CLASS(RatingTest)

#include "rating_test.moc"
