// The word prompt's strength hint for a screen reader and on the screen: nothing before the first
// key, read out once each time the rating changes, never at every key, read with the field when
// the focus comes back, and shown in room kept for it from the start.
#include "fields/line_field.h"
#include "tests/window/counting_appearances.h"
#include "tests/window/heard_events.h"
#include "tests/window/window_fixture.h"
#include "window/word_prompt/strength_hint.h"
#include "window/word_prompt/word_prompt.h"

#include "strength/word_strength.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <memory>
#include <optional>

class HintReadingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void no_hint_without_a_word();
    void rating_is_read_once_per_change();
    void hint_is_read_when_the_focus_comes_back();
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

QString description_of(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

QString rating_line(const QString& hint) {
    return hint.section(u'\n', 0, 0);
}

// Goes from very weak through several ratings as it is typed.
const QString growing_word = QStringLiteral("maybe mossy ascend gravity plural shine");

} // namespace

// Before the first key and after the last character is taken back, the hint is hidden and says
// nothing, and no text was ever told of it: a screen reader may keep a told name and read it when
// the hint appears.
void HintReadingTest::no_hint_without_a_word() {
    const HeardEvents heard;
    Prompt prompt(*dialogs_);
    prompt.prompt->show();
    QVERIFY(QTest::qWaitForWindowExposed(prompt.prompt.get()));
    QApplication::processEvents();
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(prompt.hint);
    QVERIFY(hint != nullptr);
    QVERIFY(!prompt.hint->isVisible());
    QVERIFY(hint->text(QAccessible::Name).isEmpty());
    QVERIFY(description_of(prompt.field).isEmpty());
    // (Where events are told at all.)
    for (const HeardEvent& event : heard.events()) {
        if (event.object == prompt.hint || event.object == prompt.field) {
            QVERIFY2(!event.name.contains(QStringLiteral("Strength")) &&
                         !event.description.contains(QStringLiteral("Strength")),
                     qPrintable(event.name + event.description));
        }
    }
    // The room is kept while the hint is hidden.
    QVERIFY(prompt.hint->height() > 0);
    const QSize first = prompt.prompt->size();

    QTest::keyClicks(prompt.field, QStringLiteral("a"));
    QVERIFY(prompt.hint->isVisible());
    QVERIFY(hint->text(QAccessible::Name).startsWith(QStringLiteral("Strength")));
    QCOMPARE(description_of(prompt.field), prompt.hint->text());

    QTest::keyClick(prompt.field, Qt::Key_Backspace);
    QVERIFY(!prompt.hint->isVisible());
    QVERIFY(hint->text(QAccessible::Name).isEmpty());
    QVERIFY(description_of(prompt.field).isEmpty());
    QApplication::processEvents();
    QCOMPARE(prompt.prompt->size(), first);
}

void HintReadingTest::rating_is_read_once_per_change() {
    Prompt prompt(*dialogs_);
    prompt.prompt->show();
    QVERIFY(QTest::qWaitForWindowExposed(prompt.prompt.get()));
    const HeardEvents heard;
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
        // Read with the field whenever it is read, whole and as it is now.
        QCOMPARE(description_of(prompt.field), prompt.hint->text());
        QCOMPARE(hint->text(QAccessible::Name), prompt.hint->text());
    }
    QVERIFY2(changes >= 3, qPrintable(QString::number(changes)));
    QVERIFY(prompt.hint->isVisible());
    // The field's description changed at every key without a word to the screen reader, which
    // would speak each change of the focused field's description.
    // (Where events are told at all.)
    QCOMPARE(heard.of(QAccessible::DescriptionChanged, prompt.field).size(), size_t(0));
}

// Tab away and back: the screen reader is told the field's description anew, as it is now,
// before it hears of the focus, so that it reads the whole hint with the field.
void HintReadingTest::hint_is_read_when_the_focus_comes_back() {
    Prompt prompt(*dialogs_);
    prompt.prompt->show();
    prompt.prompt->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(prompt.prompt.get()));
    QVERIFY(prompt.field->hasFocus());
    QTest::keyClicks(prompt.field, growing_word);
    const HeardEvents heard;
    if (!HeardEvents::hearing()) {
        QSKIP("no accessibility bridge on this platform: run on X11 with an accessibility bus");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!prompt.field->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(prompt.field->hasFocus());

    std::optional<size_t> told;
    std::optional<size_t> focus;
    for (size_t i = 0; i < heard.events().size(); ++i) {
        const HeardEvent& event = heard.events()[i];
        if (event.object != prompt.field) {
            continue;
        }
        if (event.type == QAccessible::DescriptionChanged && !told) {
            told = i;
            QCOMPARE(event.description, prompt.hint->text());
        }
        if (event.type == QAccessible::Focus) {
            focus = i;
        }
    }
    QVERIFY(told.has_value());
    QVERIFY(focus.has_value());
    QVERIFY(*told < *focus);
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
