// What assistive technology reads of a field holding a megabyte: its role and state, the whole
// text, word by word far from the part in view, and moving the cursor there; and what a screen
// reader reads of a short text, to its last character, as of a line edit.
#include "tests/fields/field_fixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <utility>

class AccessibleTextTest : public FieldFixture {
    Q_OBJECT

private slots:
    void reads_the_whole_text_data();
    void reads_the_whole_text();
    void masked_text_is_one_mask_per_character();
    void masked_line_is_its_masks_data();
    void masked_line_is_its_masks();
    void masked_changes_are_told_in_masks();
    void told_caret_is_the_caret_data();
    void told_caret_is_the_caret();
    void never_splits_a_character_data();
    void never_splits_a_character();
    void reads_as_a_line_edit_data();
    void reads_as_a_line_edit();
};

void AccessibleTextTest::reads_the_whole_text_data() {
    QTest::addColumn<bool>("read_only");
    QTest::newRow("editable") << false;
    QTest::newRow("read-only") << true;
}

void AccessibleTextTest::reads_the_whole_text() {
    QFETCH(bool, read_only);
    fields::LineField* field = field_.get();
    field->setReadOnly(read_only);
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field));
    const QString text = mixed_long_text();
    field->setText(text);
    field->setCursorPosition(0);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(bool(accessible->state().readOnly), read_only);
    QCOMPARE(bool(accessible->state().editable), !read_only);
    QVERIFY(accessible->text(QAccessible::Value) == text);

    QAccessibleTextInterface* reading = accessible->textInterface();
    QVERIFY(reading != nullptr);
    QCOMPARE(reading->characterCount(), int(text.size()));
    QVERIFY(reading->text(0, reading->characterCount()) == text);
    // Far from the part in view, word by word, as a screen reader moves through it.
    const int near_end = int(text.size()) - 3;
    int start = -1;
    int end = -1;
    const QString word = reading->textAtOffset(near_end, QAccessible::WordBoundary, &start, &end);
    QVERIFY2(start <= near_end && near_end < end,
             qPrintable(QStringLiteral("%1 to %2").arg(start).arg(end)));
    QVERIFY(word == text.mid(start, end - start));
    QCOMPARE(reading->textAtOffset(5, QAccessible::LineBoundary, &start, &end).size(), text.size());
    // Moving the cursor there through the interface brings it into view.
    reading->setCursorPosition(near_end);
    QCOMPARE(reading->cursorPosition(), near_end);
    QVERIFY(!reading->characterRect(near_end).isEmpty());
}

void AccessibleTextTest::masked_text_is_one_mask_per_character() {
    fields::LineField* field = field_.get();
    field->setMasked(true);
    QVERIFY(show_focused(field));
    // a, a family of three emoji joined by joiners, e with its accent: three masks.
    const QString word = text_of(u"a\U0001F469\u200D\U0001F469\u200D\U0001F467e\u0301");
    field->setText(word);
    const QString masks(3, field->maskCharacter());

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Value), masks);
    QAccessibleTextInterface* reading = accessible->textInterface();
    QVERIFY(reading != nullptr);
    QCOMPARE(reading->characterCount(), 3);
    QCOMPARE(reading->text(0, 3), masks);
    QCOMPARE(reading->text(1, 99), masks.left(2));
    // Every character's rectangle is alike, side by side.
    const QRect first = reading->characterRect(0);
    QVERIFY(!first.isEmpty());
    for (int offset = 1; offset < 3; ++offset) {
        const QRect rect = reading->characterRect(offset);
        QCOMPARE(rect.size(), first.size());
        QVERIFY(rect.left() > reading->characterRect(offset - 1).left());
    }
    QVERIFY(reading->characterRect(3).isEmpty());
    QCOMPARE(reading->offsetAtPoint(first.center()), 0);

    // The caret moves one mask a key.
    QCOMPARE(reading->cursorPosition(), 3);
    QList<int> carets;
    for (int key = 0; key < 4; ++key) {
        QTest::keyClick(field, Qt::Key_Left);
        carets.append(reading->cursorPosition());
    }
    QCOMPARE(carets, QList<int>({2, 1, 0, 0}));

    // Offsets given count masks too.
    reading->setCursorPosition(2);
    QCOMPARE(field->cursorPosition(), qsizetype(9));
    reading->setSelection(0, 1, 2);
    QCOMPARE(field->selectionStart(), qsizetype(1));
    QCOMPARE(field->selectionEnd(), qsizetype(9));
    int start = -1;
    int end = -1;
    reading->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 2));
    accessible->editableTextInterface()->deleteText(1, 2);
    QCOMPARE(field->text(), text_of(u"ae\u0301"));
    accessible->editableTextInterface()->insertText(1, QStringLiteral("x"));
    QCOMPARE(field->text(), text_of(u"axe\u0301"));
    QCOMPARE(reading->cursorPosition(), 2);
}

void AccessibleTextTest::masked_line_is_its_masks_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<bool>("told");
    const QString word = QStringLiteral("lamp oak mist 7q");
    QTest::newRow("line at the start") << word << 0 << int(QAccessible::LineBoundary) << true;
    QTest::newRow("line at a blank") << word << 4 << int(QAccessible::LineBoundary) << true;
    QTest::newRow("line at the end") << word << 16 << int(QAccessible::LineBoundary) << true;
    QTest::newRow("line at the text's end (-1)")
        << word << -1 << int(QAccessible::LineBoundary) << true;
    QTest::newRow("line at the cursor (-2)")
        << word << -2 << int(QAccessible::LineBoundary) << true;
    QTest::newRow("paragraph") << word << 3 << int(QAccessible::ParagraphBoundary) << true;
    QTest::newRow("no boundary") << word << 3 << int(QAccessible::NoBoundary) << true;
    QTest::newRow("line past the end") << word << 17 << int(QAccessible::LineBoundary) << false;
    QTest::newRow("line before the start") << word << -3 << int(QAccessible::LineBoundary) << false;
    QTest::newRow("line of an empty field")
        << QString() << 0 << int(QAccessible::LineBoundary) << false;
    // The units that would tell where the blanks are.
    QTest::newRow("word at a blank") << word << 4 << int(QAccessible::WordBoundary) << false;
    QTest::newRow("word") << word << 6 << int(QAccessible::WordBoundary) << false;
    QTest::newRow("sentence") << word << 6 << int(QAccessible::SentenceBoundary) << false;
    QTest::newRow("character at a blank") << word << 4 << int(QAccessible::CharBoundary) << false;
}

// A masked field's line, as a screen reader reads it when the focus comes to the field, is one
// mask per character and nothing else; no smaller unit is told, so nothing says where the blanks
// of a word are.
void AccessibleTextTest::masked_line_is_its_masks() {
    QFETCH(QString, word);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(bool, told);
    fields::LineField* field = field_.get();
    field->setMasked(true);
    field->setText(word);
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(field)->textInterface();
    QVERIFY(reading != nullptr);
    int start = 0;
    int end = 0;
    const QString at = reading->textAtOffset(
        offset, static_cast<QAccessible::TextBoundaryType>(boundary), &start, &end);
    if (told) {
        QCOMPARE(at, QString(word.size(), field->maskCharacter()));
        QCOMPARE(std::pair(start, end), std::pair(0, int(word.size())));
    } else {
        QCOMPARE(at, QString());
        QCOMPARE(std::pair(start, end), std::pair(-1, -1));
    }
    // Before and after a unit, nothing is told of a masked text whatever the unit.
    QCOMPARE(reading->textBeforeOffset(offset, static_cast<QAccessible::TextBoundaryType>(boundary),
                                       &start, &end),
             QString());
    QCOMPARE(reading->textAfterOffset(offset, static_cast<QAccessible::TextBoundaryType>(boundary),
                                      &start, &end),
             QString());
}

namespace {

// The text events assistive technology is told while the handler is installed, as "inserted
// at 3: ●", "removed at 0: ●●", "updated at 1: ● to ●●", and the caret's moves as "caret 2".
struct Heard {
    static inline QStringList events;
    // The caret as the last text, caret or selection event told it.
    static inline int caret = -1;

    static void handler(QAccessibleEvent* event) {
        switch (event->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            caret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
            break;
        default:
            break;
        }
        switch (event->type()) {
        case QAccessible::TextInserted: {
            auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            events.append(QStringLiteral("inserted at %1: %2")
                              .arg(inserted->changePosition())
                              .arg(inserted->textInserted()));
            break;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            events.append(QStringLiteral("removed at %1: %2")
                              .arg(removed->changePosition())
                              .arg(removed->textRemoved()));
            break;
        }
        case QAccessible::TextUpdated: {
            auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            events.append(QStringLiteral("updated at %1: %2 to %3")
                              .arg(updated->changePosition())
                              .arg(updated->textRemoved(), updated->textInserted()));
            break;
        }
        case QAccessible::TextCaretMoved:
            events.append(
                QStringLiteral("caret %1")
                    .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()));
            break;
        default:
            break;
        }
    }
};

} // namespace

void AccessibleTextTest::masked_changes_are_told_in_masks() {
    fields::LineField* field = field_.get();
    field->setMasked(true);
    QVERIFY(show_focused(field));
    field->setText(text_of(u"a\U0001F469\u200D\U0001F469"));
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&Heard::handler);
    QAccessible::setActive(true);
    const auto stop_listening = qScopeGuard([previous] {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous);
    });
    // A platform with an accessibility bridge turns it on once the bus has answered; Qt's
    // offscreen platform has none: ctest runs this class again with an accessibility bus.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000)) {
        QSKIP("no accessibility bridge on this platform");
    }
    Heard::events.clear();
    const QString mask(field->maskCharacter());
    QTest::keyClick(field, Qt::Key_Left);         // over the joined pair: one mask
    QTest::keyClicks(field, QStringLiteral("x")); // one mask more
    QTest::keyClick(field, Qt::Key_End);
    // An accent joins the last character: nothing more shows.
    QInputMethodEvent accent(QString(), {});
    accent.setCommitString(text_of(u"\u0301"));
    QCoreApplication::sendEvent(field, &accent);
    QTest::keyClick(field, Qt::Key_Backspace); // the accent again: nothing less shows
    // The second emoji: its joiner stays with the first, still one character.
    QTest::keyClick(field, Qt::Key_Backspace);
    const QString same_mask = QStringLiteral("updated at 2: %1 to %1").arg(mask);
    QCOMPARE(Heard::events,
             (QStringList{QStringLiteral("caret 1"), QStringLiteral("inserted at 1: ") + mask,
                          QStringLiteral("caret 2"), QStringLiteral("caret 3"), same_mask,
                          QStringLiteral("caret 3"), same_mask, QStringLiteral("caret 3"),
                          same_mask, QStringLiteral("caret 3")}));
    QTest::keyClick(field, Qt::Key_Home);
    Heard::events.clear();
    QTest::keyClick(field, Qt::Key_Delete, Qt::ControlModifier); // to the end: all three
    QCOMPARE(Heard::events, (QStringList{QStringLiteral("removed at 0: ") + QString(3, mask[0])}));
}

void AccessibleTextTest::told_caret_is_the_caret_data() {
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QKeySequence>("keys");
    const QKeyCombination undo = QKeySequence(QKeySequence::Undo)[0];
    const QKeyCombination redo = QKeySequence(QKeySequence::Redo)[0];
    const QKeyCombination del(Qt::Key_Delete);
    const QKeyCombination backspace(Qt::Key_Backspace);
    // An undo of a Delete brings the text back after the caret, which stays.
    QTest::newRow("Delete, undo, redo") << false << "ab" << 1 << QKeySequence(del, undo, redo);
    QTest::newRow("Backspace, undo, redo")
        << false << "ab" << 1 << QKeySequence(backspace, undo, redo);
    QTest::newRow("typing over a selection, undo")
        << false << "one two" << 7
        << QKeySequence(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Left),
                        QKeyCombination(Qt::Key_X), undo);
    QTest::newRow("Ctrl+Delete at the start, undo")
        << false << "one two" << 0
        << QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_Delete), undo);
    QTest::newRow("typed before an accent")
        << false << text_of(u"\u0301abc") << 0 << QKeySequence(Qt::Key_X, Qt::Key_Y);
    QTest::newRow("masked: typed before an accent")
        << true << text_of(u"\u0301abc") << 0 << QKeySequence(Qt::Key_X, Qt::Key_Y);
    QTest::newRow("masked: Delete, Backspace")
        << true << "abc" << 1 << QKeySequence(del, backspace);
}

// Each change a screen reader is told carries the caret where the change leaves it, or is
// followed by the caret's own event: after every key, the caret last told is the field's.
void AccessibleTextTest::told_caret_is_the_caret() {
    QFETCH(bool, masked);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QKeySequence, keys);
    fields::LineField* field = field_.get();
    field->setMasked(masked);
    QVERIFY(show_focused(field));
    field->setText(text);
    field->setCursorPosition(cursor);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&Heard::handler);
    QAccessible::setActive(true);
    const auto stop_listening = qScopeGuard([previous] {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous);
    });
    // As in masked_changes_are_told_in_masks: ctest runs this with an accessibility bus.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000)) {
        QSKIP("no accessibility bridge on this platform");
    }
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(field)->textInterface();
    QVERIFY(reading != nullptr);
    for (int i = 0; i < keys.count(); ++i) {
        Heard::caret = -1;
        QTest::keyClick(field, keys[i].key(), keys[i].keyboardModifiers());
        QVERIFY(Heard::caret >= 0); // every key here changes the text or the selection
        QCOMPARE(Heard::caret, reading->cursorPosition());
    }
}

void AccessibleTextTest::never_splits_a_character_data() {
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selection_start");
    QTest::addColumn<int>("selection_end");
    QTest::addColumn<qsizetype>("expected_start");
    QTest::addColumn<qsizetype>("expected_end");
    // In "a", an emoji of two code units, "e" with its accent, "b".
    QTest::newRow("cursor inside the emoji") << 2 << -1 << -1 << qsizetype(1) << qsizetype(1);
    QTest::newRow("cursor between a letter and its accent")
        << 4 << -1 << -1 << qsizetype(3) << qsizetype(3);
    QTest::newRow("selection from inside the emoji to inside the accented letter")
        << -1 << 2 << 4 << qsizetype(1) << qsizetype(5);
}

void AccessibleTextTest::never_splits_a_character() {
    QFETCH(int, cursor);
    QFETCH(int, selection_start);
    QFETCH(int, selection_end);
    QFETCH(qsizetype, expected_start);
    QFETCH(qsizetype, expected_end);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(text_of(u"a\U0001F600e\u0301b"));
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(field)->textInterface();
    QVERIFY(reading != nullptr);
    if (cursor >= 0) {
        reading->setCursorPosition(cursor);
    } else {
        reading->setSelection(0, selection_start, selection_end);
    }
    QCOMPARE(field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(),
             expected_start);
    QCOMPARE(field->hasSelectedText() ? field->selectionEnd() : field->cursorPosition(),
             expected_end);
}

namespace {

// The text a screen reader reads of reading, as Orca reads it: run by run of the text's
// attributes, each run from where the last one ended, the runs with the same attributes joined
// into one from the first's start to the last's end.
QString read_by_runs(QAccessibleTextInterface* reading) {
    const int count = reading->characterCount();
    int joined_start = 0;
    int joined_end = 0;
    QString joined_attributes;
    QString read;
    for (int offset = 0; offset < count;) {
        int start = -1;
        int end = -1;
        const QString attributes = reading->attributes(offset, &start, &end);
        if (offset == 0) {
            joined_start = std::max(start, offset);
            joined_attributes = attributes;
        } else if (attributes != joined_attributes) {
            read += reading->text(joined_start, joined_end);
            joined_start = std::max(start, offset);
            joined_attributes = attributes;
        }
        joined_end = end;
        offset = std::max(end, offset + 1);
    }
    return read + reading->text(joined_start, joined_end);
}

} // namespace

void AccessibleTextTest::reads_as_a_line_edit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("read_only");
    QTest::newRow("a word") << QStringLiteral("hello") << false << false;
    QTest::newRow("three letters, read-only") << QStringLiteral("xyz") << false << true;
    QTest::newRow("a token ending in =, read-only")
        << QStringLiteral("gAAAAABrJGdOQhef2hjOhoG58ieUwb6JrKplHC8-6RvAVMKwb7MlFlEkUeKU8n2i8sTiO"
                          "ZRsu5D_ypqvh9S5R8ToIonrL1-ieg==")
        << false << true;
    QTest::newRow("one character") << QStringLiteral("a") << false << false;
    QTest::newRow("words and sentences")
        << QStringLiteral("Hello there. How are you? Fine!") << false << false;
    QTest::newRow("an emoji and an accent last") << text_of(u"caf😀é") << false << false;
    QTest::newRow("masked word") << QStringLiteral("hunter2") << true << false;
    QTest::newRow("masked one character") << QStringLiteral("a") << true << false;
}

// What a screen reader reads when the focus comes to a field: the whole text, to its last
// character, from the field as from a QLineEdit with the same text; a masked field reads as a
// password line edit does, in masks only.
void AccessibleTextTest::reads_as_a_line_edit() {
    QFETCH(QString, text);
    QFETCH(bool, masked);
    QFETCH(bool, read_only);
    fields::LineField* field = field_.get();
    field->setMasked(masked);
    field->setReadOnly(read_only);
    field->setText(text);
    QLineEdit line_edit;
    line_edit.setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    line_edit.setReadOnly(read_only);
    line_edit.setText(text);

    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(field)->textInterface();
    QAccessibleTextInterface* reference =
        QAccessible::queryAccessibleInterface(&line_edit)->textInterface();
    QVERIFY(reading != nullptr);
    QVERIFY(reference != nullptr);
    const int count = reading->characterCount();
    const QString told = masked ? QString(count, field->maskCharacter()) : text;
    QCOMPARE(reading->text(0, count), told);
    QCOMPARE(reading->cursorPosition(), count);

    // The attributes: one empty run over the whole text, whatever offset is asked. (Qt 6.4's
    // line edit answers an empty run at each offset, and Orca, joining them, drops the last
    // character: here the field does not answer as it does.)
    QCOMPARE(read_by_runs(reading), told);
    for (int offset = 0; offset <= count; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(reading->attributes(offset, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(0, count));
    }

    // Each character, sentence and the line at every offset of the text, as the line edit has
    // them; a masked field and a password line edit tell none, but for the masked field's line,
    // which is its masks, so that a screen reader tells how many characters the field holds.
    // (Words are left out: the field's are Unicode's word boundaries, where "==" and ". " are two
    // words; the line edit's join them.)
    if (masked) {
        QCOMPARE(reference->characterCount(), count);
    } else {
        QCOMPARE(reference->text(0, reference->characterCount()), text);
    }
    for (const auto boundary :
         {QAccessible::CharBoundary, QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        for (int offset = 0; offset < count; ++offset) {
            int start = 0;
            int end = 0;
            int expected_start = 0;
            int expected_end = 0;
            const QString at = reading->textAtOffset(offset, boundary, &start, &end);
            QString expected =
                reference->textAtOffset(offset, boundary, &expected_start, &expected_end);
            if (masked && boundary == QAccessible::LineBoundary) {
                expected = told;
                expected_start = 0;
                expected_end = count;
            }
            const QByteArray where =
                QStringLiteral("boundary %1 at %2: %3 (%4, %5), not %6 (%7, %8)")
                    .arg(int(boundary))
                    .arg(offset)
                    .arg(at)
                    .arg(start)
                    .arg(end)
                    .arg(expected)
                    .arg(expected_start)
                    .arg(expected_end)
                    .toUtf8();
            QVERIFY2(at == expected && start == expected_start && end == expected_end,
                     where.constData());
        }
    }
}

SEALWRIGHT_TEST_CLASS(AccessibleTextTest)

#include "accessible_text_test.moc"
