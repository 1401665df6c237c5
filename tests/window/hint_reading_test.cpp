// The word prompt's strength hint for a screen reader and on the screen: read out once each time
// the rating changes, never at every key, and shown in room kept for it from the start.
#include "fields/line_field.h"
#include "tests/window/counting_appearances.h"
#include "tests/window/window_fixture.h"
#include "window/word_prompt/strength_hint.h"
#include "window/word_prompt/word_prompt.h"

#include "strength/word_strength.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <memory>

class HintReadingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void rating_is_read_once_per_change();
    void prompt_keeps_its_size_data();
    void prompt_keeps_its_size();
};

namespace {

// A prompt of its own, shown but not modal, with its parts.
struct Prompt {
    explicit Prompt(sealwright::Dialogs& dialogs)
        : prompt(std::make_unique<sealwright::WordPrompt>(
              QStringLiteral("Secret Key"), QStringLiteral("Enter a personal Key"), dialogs)),
          field(prompt->findChild<fields::LineField*>(QStringLiteral("word_field"))),
          hint(prompt->findChild<QLabel*>(QStringLiteral("word_strength"))) {}

    std::unique_ptr<sealwright::WordPrompt> prompt;
    fields::LineField* field;
    QLabel* hint;
};

QString rating_line(const QString& hint) {
    return hint.section(u'\n', 0, 0);
}

// Goes from very weak through several ratings as it is typed.
const QString growing_word = QStringLiteral("maybe mossy ascend gravity plural shine");

} // namespace

void HintReadingTest::rating_is_read_once_per_change() {
    Prompt prompt(*dialogs_);
    prompt.prompt->show();
    QVERIFY(QTest::qWaitForWindowExposed(prompt.prompt.get()));
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(prompt.hint);
    QVERIFY(hint != nullptr);
    QCOMPARE(hint->role(), QAccessible::Notification);

    const CountingAppearances appearances(prompt.hint);
    QString rating;
    int changes = 0;
    for (const QChar typed : growing_word) {
        QTest::keyClicks(prompt.field, QString(typed));
        const QString now = rating_line(prompt.hint->text());
        QVERIFY(!now.isEmpty());
        if (now != rating) {
            rating = now;
            ++changes;
        }
        // Read out at each change of the rating, and at no other key.
        QCOMPARE(appearances.count(), changes);
        // Read with the field whenever the focus comes to it.
        QCOMPARE(prompt.field->accessibleDescription(), prompt.hint->text());
        QCOMPARE(hint->text(QAccessible::Name), prompt.hint->text());
    }
    QVERIFY2(changes >= 3, qPrintable(QString::number(changes)));
    QVERIFY(prompt.hint->isVisible());
}

void HintReadingTest::prompt_keeps_its_size_data() {
    QTest::addColumn<QString>("word");
    QTest::newRow("growing word") << growing_word;
    QTest::newRow("one letter") << QStringLiteral("a");
    QTest::newRow("long word") << QString(120, u'x');
}

// Typing, the prompt's size stays the one it had when it opened, and the room kept holds the
// longest hint there is.
void HintReadingTest::prompt_keeps_its_size() {
    QFETCH(QString, word);
    Prompt prompt(*dialogs_);
    prompt.prompt->show();
    QVERIFY(QTest::qWaitForWindowExposed(prompt.prompt.get()));
    const QSize first = prompt.prompt->size();
    const int room = prompt.hint->height();
    for (const QString& hint : sealwright::every_strength_hint()) {
        QVERIFY2(prompt.hint->fontMetrics()
                         .boundingRect(QRect(0, 0, prompt.hint->width(), 10'000),
                                       Qt::TextWordWrap | Qt::AlignLeading | Qt::AlignTop, hint)
                         .height() <= room,
                 qPrintable(hint));
    }
    for (const QChar typed : word) {
        QTest::keyClicks(prompt.field, QString(typed));
        QApplication::processEvents();
        QCOMPARE(prompt.prompt->size(), first);
        QCOMPARE(prompt.hint->height(), room);
    }
    QVERIFY(!prompt.hint->text().isEmpty());
}

SEALWRIGHT_TEST_CLASS(HintReadingTest)

#include "hint_reading_test.moc"
