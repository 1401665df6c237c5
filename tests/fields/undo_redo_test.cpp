// Undo and redo as a line edit groups them: a run of typing or of Backspaces is one step, a
// paste or a cut is one, moving the cursor ends a step, and a text set by the program has no
// history.
#include "tests/fields/field_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class UndoRedoTest : public FieldFixture {
    Q_OBJECT

private slots:
    void undo_and_redo_data();
    void undo_and_redo();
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

SEALWRIGHT_TEST_CLASS(UndoRedoTest)

#include "undo_redo_test.moc"
