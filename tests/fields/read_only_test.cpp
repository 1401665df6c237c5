// A read-only field is selected and copied from but never changed, by keys, the clipboard, an
// input method or Ctrl+U and Ctrl+K; a disabled field takes no focus.
#include "tests/fields/field_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

class ReadOnlyTest : public FieldFixture {
    Q_OBJECT

private slots:
    void read_only_can_be_copied_but_not_changed();
    void disabled_takes_no_focus();
    void leaves_unused_keys_to_the_window_data();
    void leaves_unused_keys_to_the_window();
    void window_shortcut_fires_from_it();
    void menu_offers_copy_and_select_all();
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

void ReadOnlyTest::leaves_unused_keys_to_the_window_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("claimed"); // the field takes the key before a window's shortcut
    // Keys that would change the text go to the window.
    QTest::newRow("a letter") << QKeySequence(Qt::Key_E) << "e" << false;
    QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << "\x7f" << false;
    QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace) << "\b" << false;
    QTest::newRow("Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_V) << "\x16" << false;
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X) << "\x18" << false;
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "\x1a" << false;
    QTest::newRow("Shift+Insert") << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << "" << false;
    QTest::newRow("Ctrl+K") << QKeySequence(Qt::CTRL | Qt::Key_K) << "\x0b" << false;
    QTest::newRow("Ctrl+U") << QKeySequence(Qt::CTRL | Qt::Key_U) << "\x15" << false;
    // Keys that select, move and copy stay the field's.
    QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C) << "\x03" << true;
    QTest::newRow("Ctrl+A") << QKeySequence(Qt::CTRL | Qt::Key_A) << "\x01" << true;
    QTest::newRow("Left") << QKeySequence(Qt::Key_Left) << "" << true;
    QTest::newRow("Shift+End") << QKeySequence(Qt::SHIFT | Qt::Key_End) << "" << true;
}

void ReadOnlyTest::leaves_unused_keys_to_the_window() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, text);
    QFETCH(bool, claimed);
    fields::LineField* field = field_.get();
    field->setText(QStringLiteral("result"));
    for (const bool read_only : {true, false}) {
        field->setReadOnly(read_only);
        QKeyEvent override(QEvent::ShortcutOverride, key[0].key(), key[0].keyboardModifiers(),
                           text);
        override.ignore();
        QCoreApplication::sendEvent(field, &override);
        // An editable field takes them all.
        QCOMPARE(override.isAccepted(), claimed || !read_only);
    }
}

void ReadOnlyTest::window_shortcut_fires_from_it() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new fields::LineField(100);
    layout->addWidget(field);
    field->setReadOnly(true);
    field->setText(QStringLiteral("result"));
    int fired = 0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Delete), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&fired] { ++fired; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(fired, 1);
    // An editable field keeps Delete for itself.
    field->setReadOnly(false);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(fired, 1);
    QCOMPARE(field->text(), QStringLiteral("esult"));
}

void ReadOnlyTest::menu_offers_copy_and_select_all() {
    fields::LineField* field = field_.get();
    field->setReadOnly(true);
    QVERIFY(show_focused(field));
    field->setText(QStringLiteral("result"));
    field->setSelection(0, 3);
    QContextMenuEvent open(QContextMenuEvent::Mouse, field->rect().center(),
                           field->mapToGlobal(field->rect().center()));
    QCoreApplication::sendEvent(field, &open);
    auto* menu = field->findChild<QMenu*>(QStringLiteral("line_field_menu"));
    QVERIFY(menu != nullptr);
    QStringList offered;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            offered.append(action->objectName());
        }
    }
    QCOMPARE(offered, (QStringList{"edit-copy", "select-all"}));
    menu->close();
}

SEALWRIGHT_TEST_CLASS(ReadOnlyTest)

#include "read_only_test.moc"
