// Editing in the page fields as a user does it with keys, the mouse, an input method and the
// context menu: what a one-line text field has always done, for the fields that lay out only a
// stretch of their text.
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>

class FieldEditingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void keys_edit_the_text_data();
    void keys_edit_the_text();
    void undo_and_redo_data();
    void undo_and_redo();
    void read_only_result_can_be_copied_but_not_changed();
    void disabled_result_takes_no_focus();
    void input_method_composes_and_commits();
    void input_method_is_told_a_bounded_stretch();
    void mouse_places_and_selects();
    void context_menu_offers_what_applies();

private:
    // The Encrypt page's input field, in a shown window, with the focus.
    fields::LineField* focused_input();
};

namespace {

QString text_of(const char16_t* text) {
    return QString::fromUtf16(text);
}

enum class Steps { type_words, type_move_type, paste, backspaces, clear_button, set_by_program };

} // namespace

Q_DECLARE_METATYPE(Steps)

fields::LineField* FieldEditingTest::focused_input() {
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
    }
    fields::LineField* input = field("encrypt_input_txt");
    input->setFocus();
    if (!input->hasFocus()) {
        QTest::qFail("the field did not take the focus", __FILE__, __LINE__);
    }
    return input;
}

void FieldEditingTest::keys_edit_the_text_data() {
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
    QTest::newRow("Ctrl+Right goes to the next word")
        << "one two three" << qsizetype(0) << QKeySequence(Qt::CTRL | Qt::Key_Right) << "|"
        << "one |two three";
    QTest::newRow("Ctrl+Left goes to the word's start")
        << "one two three" << qsizetype(6) << QKeySequence(Qt::CTRL | Qt::Key_Left) << "|"
        << "one |two three";
    QTest::newRow("Ctrl+Backspace takes the word before")
        << "one two" << qsizetype(7) << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << ""
        << "one ";
    QTest::newRow("Ctrl+Delete takes the word after")
        << "one two" << qsizetype(0) << QKeySequence(Qt::CTRL | Qt::Key_Delete) << ""
        << "two";
    // Ctrl+K where the platform's key scheme has it (X11 has, Windows has none).
    const QList<QKeySequence> to_line_end =
        QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine);
    if (!to_line_end.isEmpty()) {
        QTest::newRow("the key to delete to the end takes the rest")
            << "keep this" << qsizetype(4) << to_line_end.first() << ""
            << "keep";
    }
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

void FieldEditingTest::keys_edit_the_text() {
    QFETCH(QString, text);
    QFETCH(qsizetype, cursor);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    fields::LineField* input = focused_input();
    input->setText(text);
    input->setCursorPosition(cursor);
    for (int i = 0; i < keys.count(); ++i) {
        QTest::keyClick(input, keys[i].key(), keys[i].keyboardModifiers());
    }
    QTest::keyClicks(input, typed);
    QCOMPARE(input->text(), expected);
    QVERIFY(dialogs_->shown.empty());
}

void FieldEditingTest::undo_and_redo_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("undone"); // the text after each Ctrl+Z, last first
    QTest::newRow("typed words are one step") << Steps::type_words << QStringList{""};
    QTest::newRow("moving the cursor starts a new step")
        << Steps::type_move_type << QStringList{"abc", ""};
    QTest::newRow("a paste is one step") << Steps::paste << QStringList{"base", ""};
    QTest::newRow("backspaces in a row are one step")
        << Steps::backspaces << QStringList{"abcdef", ""};
    QTest::newRow("the Clear button can be undone")
        << Steps::clear_button << QStringList{"cleared", ""};
    QTest::newRow("a text set by the program has no history")
        << Steps::set_by_program << QStringList{"set"};
}

void FieldEditingTest::undo_and_redo() {
    QFETCH(Steps, steps);
    QFETCH(QStringList, undone);
    fields::LineField* input = focused_input();
    switch (steps) {
    case Steps::type_words:
        QTest::keyClicks(input, QStringLiteral("hello world"));
        break;
    case Steps::type_move_type:
        QTest::keyClicks(input, QStringLiteral("abc"));
        QTest::keyClick(input, Qt::Key_Left);
        QTest::keyClicks(input, QStringLiteral("X"));
        break;
    case Steps::paste:
        QTest::keyClicks(input, QStringLiteral("base"));
        QGuiApplication::clipboard()->setText(QStringLiteral(" and more"));
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        break;
    case Steps::backspaces:
        QTest::keyClicks(input, QStringLiteral("abcdef"));
        QTest::keyClick(input, Qt::Key_Left);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(input, Qt::Key_Backspace);
        }
        break;
    case Steps::clear_button:
        QTest::keyClicks(input, QStringLiteral("cleared"));
        press("clear_btn2");
        input->setFocus();
        break;
    case Steps::set_by_program:
        QTest::keyClicks(input, QStringLiteral("typed"));
        input->setText(QStringLiteral("set"));
        break;
    }
    const QString done = input->text();
    for (const QString& expected : undone) {
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(input->text(), expected);
    }
    // Nothing is left to undo, and redo brings every step back.
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->text(), undone.back());
    for (qsizetype i = undone.size() - 1; i >= 0; --i) {
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(input->text(), steps == Steps::set_by_program ? QStringLiteral("set") : done);
}

void FieldEditingTest::read_only_result_can_be_copied_but_not_changed() {
    focused_input();
    press("clear_btn2"); // the result field becomes read-only
    fields::LineField* output = field("encrypt_output_txt");
    output->setText(QStringLiteral("result"));
    QVERIFY(output->isReadOnly() && output->isEnabled());
    output->setFocus();
    QVERIFY(output->hasFocus());
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));

    QTest::keyClicks(output, QStringLiteral("typed"));
    QTest::keyClick(output, Qt::Key_Backspace);
    QTest::keyClick(output, Qt::Key_Home);
    QTest::keyClick(output, Qt::Key_Delete);
    QTest::keyClick(output, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_Z, Qt::ControlModifier);
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QStringLiteral("composed"));
    QCoreApplication::sendEvent(output, &commit);
    QCOMPARE(output->text(), QStringLiteral("result"));
    QVERIFY(!output->inputMethodQuery(Qt::ImEnabled).toBool());
    QVERIFY(!output->testAttribute(Qt::WA_InputMethodEnabled));

    // Selecting and copying works as in an editable field.
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("result"));
    QTest::keyClick(output, Qt::Key_End);
    QTest::keyClick(output, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(output->selectedText(), QStringLiteral("t"));
}

void FieldEditingTest::disabled_result_takes_no_focus() {
    fields::LineField* output = field("decrypt_output_txt");
    QVERIFY(!output->isEnabled());
    output->setFocus();
    QVERIFY(!output->hasFocus());
    QTest::mouseClick(output, Qt::LeftButton);
    QVERIFY(!output->hasFocus());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(output);
    QVERIFY(accessible->state().disabled);
}

void FieldEditingTest::input_method_composes_and_commits() {
    fields::LineField* input = focused_input();
    QSignalSpy changes(input, &fields::LineField::textChanged);
    input->setText(QStringLiteral("ab"));
    changes.clear();

    // Text being composed shows in the field but is not part of its text yet.
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QInputMethodEvent compose(QStringLiteral("ni"),
                              {{QInputMethodEvent::TextFormat, 0, 2, underline},
                               {QInputMethodEvent::Cursor, 2, 1, QVariant()}});
    QCoreApplication::sendEvent(input, &compose);
    QCOMPARE(input->text(), QStringLiteral("ab"));
    QVERIFY(changes.isEmpty());
    QVERIFY(input->cursorRect().left() >
            input->characterRect(1).right()); // the cursor sits after the composed text

    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(text_of(u"\u4F60"));
    QCoreApplication::sendEvent(input, &commit);
    QCOMPARE(input->text(), text_of(u"ab\u4F60"));
    QCOMPARE(changes.size(), 1);

    // An input method may replace text before the cursor, and select.
    QInputMethodEvent replace(QString(), {});
    replace.setCommitString(QStringLiteral("X"), -2, 1);
    QCoreApplication::sendEvent(input, &replace);
    QCOMPARE(input->text(), text_of(u"aX\u4F60"));
    QInputMethodEvent select(QString(), {{QInputMethodEvent::Selection, 0, 2, QVariant()}});
    QCoreApplication::sendEvent(input, &select);
    QCOMPARE(input->selectedText(), QStringLiteral("aX"));
    QVERIFY(dialogs_->shown.empty());
}

void FieldEditingTest::input_method_is_told_a_bounded_stretch() {
    fields::LineField* input = focused_input();
    QString text;
    for (int i = 0; i < 100'000; ++i) {
        text += QString::number(i % 10);
    }
    input->setText(text);
    input->setCursorPosition(50'000);

    QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition |
                                 Qt::ImAnchorPosition | Qt::ImEnabled | Qt::ImMaximumTextLength);
    QCoreApplication::sendEvent(input, &query);
    const QString surrounding = query.value(Qt::ImSurroundingText).toString();
    const int cursor = query.value(Qt::ImCursorPosition).toInt();
    QVERIFY(surrounding.size() <= 2002);
    QVERIFY(cursor >= 10 && cursor <= surrounding.size() - 10);
    QCOMPARE(surrounding.mid(cursor - 10, 20), text.mid(50'000 - 10, 20));
    QCOMPARE(query.value(Qt::ImAnchorPosition).toInt(), cursor);
    QVERIFY(query.value(Qt::ImEnabled).toBool());
    QCOMPARE(query.value(Qt::ImMaximumTextLength).toLongLong(),
             qlonglong(sealwright::max_field_length));
}

void FieldEditingTest::mouse_places_and_selects() {
    fields::LineField* input = focused_input();
    input->setText(QStringLiteral("one two three"));
    const auto centre_of = [input](qsizetype position) {
        return input->characterRect(position).center();
    };
    QTest::mouseClick(input, Qt::LeftButton, {}, centre_of(1) - QPoint(1, 0));
    QCOMPARE(input->cursorPosition(), qsizetype(1));
    QTest::mouseClick(input, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(input->characterRect(6).right(), centre_of(6).y()));
    QCOMPARE(input->selectedText(), QStringLiteral("ne two"));

    // A double click selects the word, a third click everything.
    QTest::mouseDClick(input, Qt::LeftButton, {}, centre_of(5));
    QCOMPARE(input->selectedText(), QStringLiteral("two"));
    QTest::mouseClick(input, Qt::LeftButton, {}, centre_of(5));
    QCOMPARE(input->selectedText(), QStringLiteral("one two three"));

    // Dragging selects.
    QTest::mousePress(input, Qt::LeftButton, {}, centre_of(8) - QPoint(2, 0));
    QTest::mouseMove(input, QPoint(input->characterRect(12).right(), centre_of(12).y()));
    QTest::mouseRelease(input, Qt::LeftButton, {},
                        QPoint(input->characterRect(12).right(), centre_of(12).y()));
    QCOMPARE(input->selectedText(), QStringLiteral("three"));
}

void FieldEditingTest::context_menu_offers_what_applies() {
    fields::LineField* input = focused_input();
    input->setText(QStringLiteral("menu text"));
    input->setSelection(0, 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QContextMenuEvent open(QContextMenuEvent::Mouse, input->rect().center(),
                           input->mapToGlobal(input->rect().center()));
    QCoreApplication::sendEvent(input, &open);
    auto* menu = input->findChild<QMenu*>(QStringLiteral("line_field_menu"));
    QVERIFY(menu != nullptr);
    QStringList enabled;
    for (const QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            enabled.append(action->objectName());
        }
    }
    // Nothing to undo or redo yet (the text was set by the program), and all is not selected.
    QCOMPARE(enabled,
             (QStringList{"edit-cut", "edit-copy", "edit-paste", "edit-delete", "select-all"}));
    QAction* cut = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-cut")) {
            cut = action;
        }
    }
    QVERIFY(cut != nullptr);
    cut->trigger();
    QCOMPARE(input->text(), QStringLiteral(" text"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("menu"));
    menu->close();
}

SEALWRIGHT_WINDOW_TEST_CLASS(FieldEditingTest)

#include "field_editing_test.moc"
