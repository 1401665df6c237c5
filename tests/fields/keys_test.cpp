// Editing with keys as a user does it: what a one-line text field has always done, for a field
// that lays out only a stretch of its text. Word stops have a class of their own
// (WordStopsTest), and so have typed characters (TypedCharactersTest).
#include "tests/fields/field_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

class KeysTest : public FieldFixture {
    Q_OBJECT

private slots:
    void keys_edit_the_text_data();
    void keys_edit_the_text();
    void line_keys_copy_what_they_delete_data();
    void line_keys_copy_what_they_delete();
    void field_keys_go_before_shortcuts_data();
    void field_keys_go_before_shortcuts();
    void masked_cut_removes_and_copies_nothing_data();
    void masked_cut_removes_and_copies_nothing();
};

void KeysTest::keys_edit_the_text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("cursor");
    QTest::addColumn<QKeySequence>("keys"); // pressed in turn
    QTest::addColumn<QString>("typed");     // then typed
    QTest::addColumn<QString>("expected");

    const QString toned_thumb = text_of(u"\U0001F44D\U0001F3FD");
    const QString thumb = text_of(u"\U0001F44D");
    const QString flag = text_of(u"\U0001F1F5\U0001F1F1");
    const QString accented = text_of(u"e\u0301");
    QTest::newRow("Backspace takes the skin tone, not the thumb")
        << QString(u'a' + toned_thumb) << qsizetype(5) << QKeySequence(Qt::Key_Backspace)
        << QString() << QString(u'a' + thumb);
    QTest::newRow("Delete takes a whole toned emoji")
        << toned_thumb + u'b' << qsizetype(0) << QKeySequence(Qt::Key_Delete) << QString()
        << QStringLiteral("b");
    QTest::newRow("Right steps over a whole flag")
        << flag + u'x' << qsizetype(0) << QKeySequence(Qt::Key_Right) << QStringLiteral("-")
        << flag + QStringLiteral("-x");
    QTest::newRow("Left steps over a letter with its accent")
        << QString(u'a' + accented) << qsizetype(3) << QKeySequence(Qt::Key_Left)
        << QStringLiteral("|") << QString(QStringLiteral("a|") + accented);
    QTest::newRow("Home") << "middle" << qsizetype(3) << QKeySequence(Qt::Key_Home) << "<"
                          << "<middle";
    QTest::newRow("End") << "middle" << qsizetype(3) << QKeySequence(Qt::Key_End) << ">"
                         << "middle>";
    QTest::newRow("Shift+End selects to the end, typing replaces it")
        << "keep drop" << qsizetype(4) << QKeySequence(Qt::SHIFT | Qt::Key_End) << "!"
        << "keep!";
    QTest::newRow("Left with a selection goes to its start")
        << "abcdef" << qsizetype(6)
        << QKeySequence(Qt::SHIFT | Qt::Key_Left, Qt::SHIFT | Qt::Key_Left,
                        QKeyCombination(Qt::Key_Left))
        << "|"
        << "abcd|ef";
    QTest::newRow("Ctrl+A, then typing replaces everything")
        << "old" << qsizetype(1) << QKeySequence(Qt::CTRL | Qt::Key_A) << "new"
        << "new";
    QTest::newRow("Ctrl+K takes the rest")
        << "keep this" << qsizetype(4) << QKeySequence(Qt::CTRL | Qt::Key_K) << ""
        << "keep";
    QTest::newRow("Ctrl+K with a selection to the end lets it go")
        << "keep drop" << qsizetype(4)
        << QKeySequence(QKeyCombination(Qt::SHIFT | Qt::Key_End), Qt::CTRL | Qt::Key_K) << "!"
        << "keep drop!";
    QTest::newRow("Meta+Backspace takes a code point")
        << "one" << qsizetype(3) << QKeySequence(Qt::META | Qt::Key_Backspace) << ""
        << "on";
    QTest::newRow("Ctrl+Shift+Backspace takes the word before")
        << "one two" << qsizetype(7) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace) << ""
        << "one ";
    QTest::newRow("Ctrl+Alt+Backspace takes the word before")
        << "one two" << qsizetype(7) << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Backspace) << ""
        << "one ";
    QTest::newRow("Ctrl+U takes the whole text, wherever the cursor is")
        << "all of it" << qsizetype(4) << QKeySequence(Qt::CTRL | Qt::Key_U) << "new"
        << "new";
    QTest::newRow("Ctrl+X and Ctrl+V move a word")
        << "one two" << qsizetype(7)
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left, Qt::CTRL | Qt::Key_X,
                        QKeyCombination(Qt::Key_Home), Qt::CTRL | Qt::Key_V)
        << " "
        << "two one ";
    QTest::newRow("Return adds nothing")
        << "line" << qsizetype(4) << QKeySequence(Qt::Key_Return) << ""
        << "line";
}

void KeysTest::keys_edit_the_text() {
    QFETCH(QString, text);
    QFETCH(qsizetype, cursor);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(text);
    field->setCursorPosition(cursor);
    for (int i = 0; i < keys.count(); ++i) {
        QTest::keyClick(field, keys[i].key(), keys[i].keyboardModifiers());
    }
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), expected);
}

void KeysTest::line_keys_copy_what_they_delete_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<qsizetype>("cursor");
    QTest::addColumn<qsizetype>("selected"); // characters selected from the cursor on
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("copied"); // what the clipboard holds after
    // A line edit on Linux does the same: Ctrl+K selects from the cursor to the end, Ctrl+U
    // the whole text; either copies the selection and deletes it.
    const QString before = QStringLiteral("left on the clipboard before");
    QTest::newRow("Ctrl+K in the middle") << Qt::Key_K << qsizetype(5) << qsizetype(0) << "first"
                                          << " second third";
    QTest::newRow("Ctrl+K from a selection's start")
        << Qt::Key_K << qsizetype(6) << qsizetype(3) << "first "
        << "second third";
    QTest::newRow("Ctrl+K at the end copies nothing")
        << Qt::Key_K << qsizetype(18) << qsizetype(0) << "first second third" << before;
    QTest::newRow("Ctrl+U at the end") << Qt::Key_U << qsizetype(18) << qsizetype(0) << ""
                                       << "first second third";
    QTest::newRow("Ctrl+U at the start") << Qt::Key_U << qsizetype(0) << qsizetype(0) << ""
                                         << "first second third";
}

void KeysTest::line_keys_copy_what_they_delete() {
    QFETCH(Qt::Key, key);
    QFETCH(qsizetype, cursor);
    QFETCH(qsizetype, selected);
    QFETCH(QString, left);
    QFETCH(QString, copied);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    const QString text = QStringLiteral("first second third");
    field->setText(text);
    field->setCursorPosition(cursor);
    if (selected > 0) {
        // The selection's start is where the cursor stays: selected from the end backwards.
        field->setCursorPosition(cursor + selected);
        for (qsizetype i = 0; i < selected; ++i) {
            QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        }
        QCOMPARE(field->cursorPosition(), cursor);
    }

    QTest::keyClick(field, key, Qt::ControlModifier);
    QCOMPARE(field->text(), left);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(field->cursorPosition(), left.size());
    QVERIFY(!field->hasSelectedText());
    // One undo brings the whole of it back.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), text);
}

void KeysTest::field_keys_go_before_shortcuts_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("claimed"); // the field takes the key before a window's shortcut
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    QTest::newRow("a letter") << Qt::Key_E << none << "e" << true;
    QTest::newRow("a capital") << Qt::Key_E << Qt::KeyboardModifiers(Qt::ShiftModifier) << "E"
                               << true;
    QTest::newRow("Ctrl+U") << Qt::Key_U << control << "\x15" << true;
    QTest::newRow("Ctrl+K") << Qt::Key_K << control << "\x0b" << true;
    QTest::newRow("Ctrl+Left") << Qt::Key_Left << control << "" << true;
    // As in a line edit, keys with Alt or Meta are left to the window's shortcuts and mnemonics.
    QTest::newRow("Alt+E") << Qt::Key_E << Qt::KeyboardModifiers(Qt::AltModifier) << "e" << false;
    QTest::newRow("Meta+E") << Qt::Key_E << Qt::KeyboardModifiers(Qt::MetaModifier) << "e" << false;
    QTest::newRow("F5") << Qt::Key_F5 << none << "" << false;
}

void KeysTest::field_keys_go_before_shortcuts() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, claimed);
    QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
    override.ignore();
    QCoreApplication::sendEvent(field_.get(), &override);
    QCOMPARE(override.isAccepted(), claimed);
}

void KeysTest::masked_cut_removes_and_copies_nothing_data() {
    QTest::addColumn<QKeySequence>("key"); // empty: cut() called
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Shift+Delete") << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    QTest::newRow("cut()") << QKeySequence();
}

void KeysTest::masked_cut_removes_and_copies_nothing() {
    QFETCH(QKeySequence, key);
    fields::LineField* field = field_.get();
    field->setMasked(true);
    QVERIFY(show_focused(field));
    field->setText(QStringLiteral("secret word"));
    field->setSelection(0, 7);
    const QString before = QGuiApplication::clipboard()->text();
    if (key.isEmpty()) {
        field->cut();
    } else {
        QTest::keyClick(field, key[0].key(), key[0].keyboardModifiers());
    }
    QCOMPARE(field->text(), QStringLiteral("word"));
    QCOMPARE(field->cursorPosition(), qsizetype(0));
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
}

SEALWRIGHT_TEST_CLASS(KeysTest)

#include "keys_test.moc"
