// The strength hint under the word prompt's field: a rating and a time for every word, nothing for
// an empty one, and never any part of the word. (The estimate itself is tested without a window,
// in tests/strength.)
#include "tests/window/window_fixture.h"
#include "window/word_prompt/strength_hint.h"

#include <QTest>

class StrengthHintTest : public WindowFixture {
    Q_OBJECT

private slots:
    void hint_never_shows_the_word_data();
    void hint_never_shows_the_word();
};

void StrengthHintTest::hint_never_shows_the_word_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("dictionary word") << QStringLiteral("password") << QStringList{"pass", "word"};
    QTest::newRow("word and year") << QStringLiteral("dragon1987") << QStringList{"dragon", "1987"};
    QTest::newRow("keyboard row") << QStringLiteral("asdfgh") << QStringList{"asdf"};
    QTest::newRow("date") << QStringLiteral("14.02.1990") << QStringList{"14", "02", "1990"};
    QTest::newRow("passphrase") << QStringLiteral("maybe mossy ascend gravity plural shine")
                                << QStringList{"mossy", "ascend", "gravity", "plural"};
}

void StrengthHintTest::hint_never_shows_the_word() {
    QFETCH(QString, word);
    QFETCH(QStringList, parts);
    const QString hint = sealwright::strength_hint(word);
    QVERIFY(!hint.isEmpty());
    QVERIFY(sealwright::every_strength_hint().contains(hint));
    for (const QString& part : parts) {
        QVERIFY2(!hint.contains(part, Qt::CaseInsensitive), qPrintable(hint));
    }
    QVERIFY(sealwright::strength_hint(QString()).isEmpty());
}

SEALWRIGHT_TEST_CLASS(StrengthHintTest)

#include "strength_hint_test.moc"
