// A read-only field is selected and copied from but never changed, by keys, the clipboard, an
// input method or Ctrl+U and Ctrl+K; a disabled field takes no focus.
#include "tests/fields/field_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

class ReadOnlyTest : public FieldFixture {
    Q_OBJECT

private slots:
    void read_only_can_be_copied_but_not_changed();
    void disabled_takes_no_focus();
};

void ReadOnlyTest::read_only_can_be_copied_but_not_changed() {
    fields::LineField* field = field_.get();
    field->setReadOnly(true);
    field->setText(QStringLiteral("result"));
    QVERIFY(show_focused(field));
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));

    QTest::keyClicks(field, QStringLiteral("typed"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QStringLiteral("composed"));
    QCoreApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), QStringLiteral("result"));
    // Neither Ctrl+U nor Ctrl+K nor Ctrl+X copied what they would have taken.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clipboard"));
    QVERIFY(!field->inputMethodQuery(Qt::ImEnabled).toBool());
    QVERIFY(!field->testAttribute(Qt::WA_InputMethodEnabled));

    // Selecting and copying works as in an editable field.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("result"));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("t"));
}

void ReadOnlyTest::disabled_takes_no_focus() {
    fields::LineField* field = field_.get();
    field->setEnabled(false);
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field));
    field->setFocus();
    QVERIFY(!field->hasFocus());
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(!field->hasFocus());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible->state().disabled);
}

SEALWRIGHT_TEST_CLASS(ReadOnlyTest)

#include "read_only_test.moc"
