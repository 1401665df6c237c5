// The word prompt while its word list loads on a thread of its own: the hint stays empty rather
// than rate the word without the common words (a common word would look strong), a key press
// costs no rating, and the hint shows the rating with the list as soon as the list is ready,
// or without one when none was found. The loading is held at a gate that the test opens, so
// that what the prompt shows while it loads doesn't depend on the loading thread's speed.
#include "fields/line_field.h"
#include "tests/strength/gated_load.h"
#include "tests/window/window_fixture.h"
#include "window/word_prompt/strength_hint.h"
#include "window/word_prompt/word_prompt.h"

#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(sealwright::WordRating)

namespace {

// What a screen reader reads as the field's description.
QString described(fields::LineField& field) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&field);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

const QByteArray common_list = "\t3\nalpha\t2\npassword\t1\nzulu\t3\n";

std::unique_ptr<sealwright::WordPrompt> make_prompt(sealwright::Dialogs& dialogs) {
    return std::make_unique<sealwright::WordPrompt>(
        QStringLiteral("Secret Key"), QStringLiteral("Enter a personal Key"), dialogs);
}

} // namespace

class WordPromptLoadingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void hint_waits_for_the_list_data();
    void hint_waits_for_the_list();
    void prompt_closed_while_the_list_loads();
};

void WordPromptLoadingTest::hint_waits_for_the_list_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("word");
    QTest::addColumn<sealwright::WordRating>("highest");
    QTest::newRow("common word") << common_list << QStringLiteral("password")
                                 << sealwright::WordRating::weak;
    // No list found: the hint still comes, rated by what is known without one.
    QTest::newRow("no list") << QByteArray() << QStringLiteral("qwertyuiop")
                             << sealwright::WordRating::weak;
}

void WordPromptLoadingTest::hint_waits_for_the_list() {
    QFETCH(QByteArray, list);
    QFETCH(QString, word);
    QFETCH(sealwright::WordRating, highest);
    GatedLoad load(list);
    const auto prompt = make_prompt(*dialogs_);
    auto* field = prompt->findChild<fields::LineField*>(QStringLiteral("word_field"));
    auto* hint = prompt->findChild<QLabel*>(QStringLiteral("word_strength"));
    QVERIFY(field != nullptr && hint != nullptr);
    QVERIFY(!sealwright::common_words_ready());
    QTest::keyClicks(field, word);
    QCOMPARE(field->text(), word);
    QVERIFY(hint->text().isEmpty());
    QVERIFY(described(*field).isEmpty());

    load.open();
    QTRY_VERIFY(!hint->text().isEmpty());
    QCOMPARE(load.runs(), 1);
    QVERIFY(load.thread() != QThread::currentThread());
    QCOMPARE(hint->text(), sealwright::strength_hint(word));
    QCOMPARE(described(*field), hint->text());
    QVERIFY(sealwright::estimate_strength(word).rating <= highest);
    QVERIFY2(!hint->text().contains(word.left(4), Qt::CaseInsensitive), qPrintable(hint->text()));
    // From then on the hint follows each key at once.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(hint->text(), sealwright::strength_hint(word.chopped(1)));
}

void WordPromptLoadingTest::prompt_closed_while_the_list_loads() {
    GatedLoad load(common_list);
    auto prompt = make_prompt(*dialogs_);
    QTest::keyClicks(prompt->findChild<fields::LineField*>(QStringLiteral("word_field")),
                     QStringLiteral("password"));
    prompt.reset();
    load.open();
    QTRY_VERIFY(sealwright::common_words_ready());
    QCoreApplication::processEvents();
    // The next prompt finds the list ready and rates at once.
    const auto next = make_prompt(*dialogs_);
    auto* field = next->findChild<fields::LineField*>(QStringLiteral("word_field"));
    QTest::keyClicks(field, QStringLiteral("password"));
    QCOMPARE(next->findChild<QLabel*>(QStringLiteral("word_strength"))->text(),
             sealwright::strength_hint(QStringLiteral("password")));
    QCOMPARE(load.runs(), 1);
}

SEALWRIGHT_TEST_CLASS(WordPromptLoadingTest)

#include "word_prompt_loading_test.moc"
