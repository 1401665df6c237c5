// Undo and redo as a line edit groups them: a run of typing or of Backspaces is one step, a
// paste or a cut is one, moving the cursor ends a step, and a text set by the program has no
// history. A wiped field has none either, and the history keeps only the latest steps.
#include "tests/fields/field_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class UndoRedoTest : public FieldFixture {
    Q_OBJECT

private slots:
    void undo_and_redo_data();
    void undo_and_redo();
    void wipe_leaves_nothing_to_undo_or_redo();
    void history_keeps_the_latest_steps_data();
    void history_keeps_the_latest_steps();
};

namespace {

enum class Steps { type_words, type_move_type, paste, backspaces, clear, set_by_program };

} // namespace

Q_DECLARE_METATYPE(Steps)

void UndoRedoTest::undo_and_redo_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("undone"); // the text after each Ctrl+Z, last first
    QTest::newRow("typed words are one step") << Steps::type_words << QStringList{""};
    QTest::newRow("moving the cursor starts a new step")
        << Steps::type_move_type << QStringList{"abc", ""};
    QTest::newRow("a paste is one step") << Steps::paste << QStringList{"base", ""};
    QTest::newRow("backspaces in a row are one step")
        << Steps::backspaces << QStringList{"abcdef", ""};
    QTest::newRow("clear() can be undone") << Steps::clear << QStringList{"cleared", ""};
    QTest::newRow("a text set by the program has no history")
        << Steps::set_by_program << QStringList{"set"};
}

void UndoRedoTest::undo_and_redo() {
    QFETCH(Steps, steps);
    QFETCH(QStringList, undone);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    switch (steps) {
    case Steps::type_words:
        QTest::keyClicks(field, QStringLiteral("hello world"));
        break;
    case Steps::type_move_type:
        QTest::keyClicks(field, QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClicks(field, QStringLiteral("X"));
        break;
    case Steps::paste:
        QTest::keyClicks(field, QStringLiteral("base"));
        QGuiApplication::clipboard()->setText(QStringLiteral(" and more"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Steps::backspaces:
        QTest::keyClicks(field, QStringLiteral("abcdef"));
        QTest::keyClick(field, Qt::Key_Left);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        break;
    case Steps::clear:
        QTest::keyClicks(field, QStringLiteral("cleared"));
        field->clear();
        break;
    case Steps::set_by_program:
        QTest::keyClicks(field, QStringLiteral("typed"));
        field->setText(QStringLiteral("set"));
        break;
    }
    const QString done = field->text();
    for (const QString& expected : undone) {
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), expected);
    }
    // Nothing is left to undo, and redo brings every step back.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), undone.back());
    for (qsizetype i = undone.size() - 1; i >= 0; --i) {
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(field->text(), steps == Steps::set_by_program ? QStringLiteral("set") : done);
}

void UndoRedoTest::wipe_leaves_nothing_to_undo_or_redo() {
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    QTest::keyClicks(field, QStringLiteral("first words"));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("second"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("first words"));
    QVERIFY(field->isUndoAvailable() && field->isRedoAvailable());

    field->wipe();
    QVERIFY(field->text().isEmpty());
    QVERIFY(!field->isUndoAvailable());
    QVERIFY(!field->isRedoAvailable());
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Undo, QKeySequence::Redo}) {
        QTest::keySequence(field, key);
        QCOMPARE(field->text(), QString());
    }
    // Typing goes on as in a new field, with a history of its own.
    QTest::keyClicks(field, QStringLiteral("new"));
    QTest::keySequence(field, QKeySequence::Undo);
    QCOMPARE(field->text(), QString());
    QTest::keySequence(field, QKeySequence::Redo);
    QCOMPARE(field->text(), QStringLiteral("new"));
}

void UndoRedoTest::history_keeps_the_latest_steps_data() {
    QTest::addColumn<qsizetype>("max_length");
    QTest::addColumn<QStringList>("steps");   // each replaces the whole text
    QTest::addColumn<QString>("oldest_kept"); // the text once every kept step is undone
    // 150 steps of one character each: far below the characters' bound, but only the latest
    // 100 steps are kept.
    QStringList growing;
    QString text;
    for (int i = 0; i < 150; ++i) {
        text += QChar(u'a' + i % 26);
        growing.append(text);
    }
    QTest::newRow("at most 100 steps") << qsizetype(100000) << growing << growing[49];
    // A field of 10 characters keeps 20 characters of removed and inserted texts: the third
    // replacement of 4 by 4 characters reaches 20, the fourth drops the oldest steps.
    QTest::newRow("at most twice the field's length in characters")
        << qsizetype(10) << QStringList{"aaaa", "bbbb", "cccc", "dddd"} << QStringLiteral("bbbb");
}

void UndoRedoTest::history_keeps_the_latest_steps() {
    QFETCH(qsizetype, max_length);
    QFETCH(QStringList, steps);
    QFETCH(QString, oldest_kept);
    fields::LineField* field = make_field(max_length);
    for (const QString& step : steps) {
        field->selectAll();
        field->insert(step); // one step each, as the user's edit
    }
    QCOMPARE(field->text(), steps.back());
    int undone = 0;
    while (field->isUndoAvailable()) {
        field->undo();
        ++undone;
        QVERIFY(undone <= steps.size());
    }
    QCOMPARE(field->text(), oldest_kept);
    // Redo goes through every kept step again.
    while (field->isRedoAvailable()) {
        field->redo();
    }
    QCOMPARE(field->text(), steps.back());
}

SEALWRIGHT_TEST_CLASS(UndoRedoTest)

#include "undo_redo_test.moc"
