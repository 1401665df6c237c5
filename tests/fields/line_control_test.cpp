// The field's text control alone, with no widget: its edits and their undo steps, the limit on
// the text's length, a masked text's whole characters and masks, and what its signals tell the
// widget that follows it.
#include "fields/line_control.h"
#include "tests/qt/test_classes.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <tuple>

class LineControlTest : public QObject {
    Q_OBJECT

private slots:
    void undo_and_redo_data();
    void undo_and_redo();
    void refused_as_a_whole_when_too_long_data();
    void refused_as_a_whole_when_too_long();
    void masked_stops_between_whole_characters_data();
    void masked_stops_between_whole_characters();
    void masked_change_is_told_in_masks_data();
    void masked_change_is_told_in_masks();
    void changes_are_signalled_in_order();
    void taken_text_leaves_nothing_behind();
};

namespace {

using fields::KeyAction;
using fields::LineControl;

QString text_of(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The grapheme boundaries of text, 0 and its size included.
QList<qsizetype> boundaries_of(const QString& text) {
    QList<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0) {
        boundaries.append(finder.position());
    }
    return boundaries;
}

enum class Steps {
    typed_word_then_moved,
    previous_word_deleted,
    selection_typed_over,
    key_runs_backspaced,
};

void type(LineControl& control, const QString& text) {
    for (const QChar c : text) {
        control.insert_typed(QString(c));
    }
}

void run(LineControl& control, KeyAction action) {
    control.run_key_action(action, Qt::LeftToRight);
}

} // namespace

Q_DECLARE_METATYPE(Steps)

void LineControlTest::undo_and_redo_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("edited");
    // After one undo: the text, and the cursor and anchor it brings back.
    QTest::addColumn<QString>("undone");
    QTest::addColumn<qsizetype>("cursor");
    QTest::addColumn<qsizetype>("anchor");

    // Typing is one step until the cursor moves; the step after the move goes alone.
    QTest::newRow("a move ends the typed step") << Steps::typed_word_then_moved << "helXlo"
                                                << "hello" << qsizetype(3) << qsizetype(3);
    // The deleted word comes back selected, as a line edit brings it back.
    QTest::newRow("an undone word deletion selects the word")
        << Steps::previous_word_deleted << "one "
        << "one two" << qsizetype(4) << qsizetype(7);
    QTest::newRow("typing over a selection brings the selection back")
        << Steps::selection_typed_over << "aZ"
        << "abcd" << qsizetype(4) << qsizetype(1);
    // A run of Backspaces is one step, and takes an accent before its letter.
    QTest::newRow("backspaces are one step, by code point")
        << Steps::key_runs_backspaced << text_of(u"ab") << text_of(u"abe\u0301") << qsizetype(4)
        << qsizetype(4);
}

void LineControlTest::undo_and_redo() {
    QFETCH(Steps, steps);
    QFETCH(QString, edited);
    QFETCH(QString, undone);
    QFETCH(qsizetype, cursor);
    QFETCH(qsizetype, anchor);

    LineControl control(100);
    switch (steps) {
    case Steps::typed_word_then_moved:
        type(control, QStringLiteral("hello"));
        control.move_cursor(3, false);
        type(control, QStringLiteral("X"));
        break;
    case Steps::previous_word_deleted:
        control.set_text(QStringLiteral("one two"));
        run(control, KeyAction::delete_previous_word);
        break;
    case Steps::selection_typed_over:
        control.set_text(QStringLiteral("abcd"));
        control.set_selection(1, 3);
        type(control, QStringLiteral("Z"));
        break;
    case Steps::key_runs_backspaced:
        type(control, text_of(u"abe\u0301"));
        control.move_cursor(4, false);
        run(control, KeyAction::delete_previous_code_point);
        run(control, KeyAction::delete_previous_code_point);
        break;
    }
    QCOMPARE(control.text(), edited);
    const qsizetype edited_cursor = control.cursor();

    control.undo();
    QCOMPARE(control.text(), undone);
    QCOMPARE(control.cursor(), cursor);
    QCOMPARE(control.anchor(), anchor);
    QVERIFY(control.can_redo());

    control.redo();
    QCOMPARE(control.text(), edited);
    QCOMPARE(control.cursor(), edited_cursor);
    QVERIFY(!control.has_selection());
}

void LineControlTest::refused_as_a_whole_when_too_long_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<qsizetype>("from"); // the range replaced, or the selection typed over
    QTest::addColumn<qsizetype>("to");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<qsizetype>("would_hold"); // -1 when it fits

    QTest::newRow("fits exactly") << "abcdefgh" << qsizetype(8) << qsizetype(8) << "ij"
                                  << qsizetype(-1);
    QTest::newRow("one too many") << "abcdefgh" << qsizetype(8) << qsizetype(8) << "ijk"
                                  << qsizetype(11);
    QTest::newRow("replacing a range makes room")
        << "abcdefghij" << qsizetype(2) << qsizetype(5) << "XYZ" << qsizetype(-1);
    // Never cut, not even between the halves of a surrogate pair.
    QTest::newRow("an emoji that does not fit whole")
        << "abcdefghi" << qsizetype(9) << qsizetype(9) << text_of(u"\U0001F600") << qsizetype(11);
    QTest::newRow("a shrinking change over a full text")
        << "abcdefghij" << qsizetype(0) << qsizetype(4) << "X" << qsizetype(-1);
}

void LineControlTest::refused_as_a_whole_when_too_long() {
    QFETCH(QString, held);
    QFETCH(qsizetype, from);
    QFETCH(qsizetype, to);
    QFETCH(QString, inserted);
    QFETCH(qsizetype, would_hold);

    // Each way in: a range replaced, text inserted over the selection, typed text and an input
    // method's commit over it.
    for (int way = 0; way < 4; ++way) {
        LineControl control(10);
        control.set_text(held);
        QSignalSpy too_long(&control, &LineControl::too_long);
        if (way == 0) {
            control.replace_range(from, to, inserted);
        } else {
            control.set_selection(from, to - from);
            if (way == 1) {
                control.insert(inserted);
            } else if (way == 2) {
                control.insert_typed(inserted);
            } else {
                control.commit_input(inserted, QString(), 0, 0);
            }
        }
        if (would_hold < 0) {
            QCOMPARE(control.text(), held.left(from) + inserted + held.mid(to));
            QCOMPARE(too_long.count(), 0);
        } else {
            QCOMPARE(control.text(), held);
            QCOMPARE(too_long.count(), 1);
            QCOMPARE(too_long.at(0).at(0).value<qsizetype>(), would_hold);
            QVERIFY(!control.can_undo());
        }
    }
}

void LineControlTest::masked_stops_between_whole_characters_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("emoji, accents and joiners")
        << text_of(u"a\U0001F469\u200D\U0001F469\u200D\U0001F467e\u0301\u2764\uFE0F"
                   u"\U0001F44D\U0001F3FDo\u0308\u0323z");
    QTest::newRow("flags side by side") << text_of(u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7");
}

void LineControlTest::masked_stops_between_whole_characters() {
    QFETCH(QString, text);
    const QList<qsizetype> boundaries = boundaries_of(text);
    LineControl control(100);
    control.set_text(text);
    control.set_masked(true);
    QCOMPARE(control.text(), text);
    QCOMPARE(control.shown_position(text.size()), boundaries.size() - 1);

    // Every position asked for, inside a character or not, lands on a character's edge; a
    // selection from it grows to the whole characters it touches.
    for (qsizetype position = 0; position <= text.size(); ++position) {
        control.set_cursor_position(position);
        QVERIFY2(boundaries.contains(control.cursor()), qPrintable(QString::number(position)));
        QVERIFY(control.cursor() <= position);
        if (position == text.size()) {
            break;
        }
        control.set_selection(position, 1);
        QVERIFY(boundaries.contains(control.selection_start()));
        QVERIFY(boundaries.contains(control.selection_end()));
        QVERIFY(control.selection_start() <= position);
        QVERIFY(control.selection_end() >= std::min(position + 1, text.size()));
    }

    // The arrows move one mask a key, from the start to the end and back.
    control.move_cursor(0, false);
    for (qsizetype mask = 1; mask < boundaries.size(); ++mask) {
        run(control, KeyAction::right);
        QCOMPARE(control.cursor(), boundaries[mask]);
        QCOMPARE(control.shown_position(control.cursor()), mask);
    }
    for (qsizetype mask = boundaries.size() - 2; mask >= 0; --mask) {
        run(control, KeyAction::left);
        QCOMPARE(control.cursor(), boundaries[mask]);
    }

    // The word keys don't tell where words are: they go to the ends.
    control.move_cursor(boundaries[1], false);
    run(control, KeyAction::word_right);
    QCOMPARE(control.cursor(), text.size());
    run(control, KeyAction::word_left);
    QCOMPARE(control.cursor(), qsizetype(0));

    // Typing after a click inside a character gives whole characters.
    control.set_cursor_position(boundaries[1] + 3);
    control.insert_typed(QStringLiteral("x"));
    const QString typed = control.text();
    QCOMPARE(typed.size(), text.size() + 1);
    QVERIFY(boundaries_of(typed).contains(typed.indexOf(u'x')));
    QVERIFY(boundaries_of(typed).contains(typed.indexOf(u'x') + 1));
    QVERIFY(!control.can_undo()); // a masked text keeps no history
}

void LineControlTest::masked_change_is_told_in_masks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("at");
    QTest::addColumn<qsizetype>("removed_size");
    QTest::addColumn<QString>("inserted");
    // The masks' position, and the masks removed and inserted.
    QTest::addColumn<qsizetype>("masks_at");
    QTest::addColumn<qsizetype>("masks_removed");
    QTest::addColumn<qsizetype>("masks_inserted");

    QTest::newRow("a letter typed after an emoji")
        << text_of(u"a\U0001F44D\U0001F3FD") << qsizetype(5) << qsizetype(0) << "b" << qsizetype(2)
        << qsizetype(0) << qsizetype(1);
    // The accent joins the letter before it: one mask stays one mask, and is told anew.
    QTest::newRow("an accent typed after a letter")
        << "ab" << qsizetype(2) << qsizetype(0) << text_of(u"\u0301") << qsizetype(1)
        << qsizetype(1) << qsizetype(1);
    // A joiner removed parts one character in two: a mask more.
    QTest::newRow("a joiner removed")
        << text_of(u"\U0001F469\u200D\U0001F467x") << qsizetype(2) << qsizetype(1) << ""
        << qsizetype(0) << qsizetype(0) << qsizetype(1);
    QTest::newRow("the whole text removed")
        << text_of(u"e\u0301\U0001F1E9\U0001F1EAz") << qsizetype(0) << qsizetype(7) << ""
        << qsizetype(0) << qsizetype(3) << qsizetype(0);
}

void LineControlTest::masked_change_is_told_in_masks() {
    QFETCH(QString, text);
    QFETCH(qsizetype, at);
    QFETCH(qsizetype, removed_size);
    QFETCH(QString, inserted);
    QFETCH(qsizetype, masks_at);
    QFETCH(qsizetype, masks_removed);
    QFETCH(qsizetype, masks_inserted);

    // As the widget tells assistive technology: the change found before it, given after it.
    LineControl control(100);
    control.set_text(text);
    control.set_masked(true);
    LineControl::MaskedChange found;
    std::tuple<qsizetype, qsizetype, qsizetype> told;
    QObject::connect(&control, &LineControl::text_changing, [&](qsizetype changed_at, qsizetype) {
        found = control.masked_change_before(changed_at);
    });
    QObject::connect(&control, &LineControl::text_replaced,
                     [&](qsizetype changed_at, qsizetype, const QString& now_inserted) {
                         told =
                             control.masked_change_after(found, changed_at + now_inserted.size());
                     });
    QVERIFY(control.replace_range(at, at + removed_size, inserted));
    QCOMPARE(told, std::make_tuple(masks_at, masks_removed, masks_inserted));
}

void LineControlTest::changes_are_signalled_in_order() {
    LineControl control(100);
    QStringList heard;
    QObject::connect(&control, &LineControl::text_changing,
                     [&](qsizetype at, qsizetype removed_size) {
                         heard << QStringLiteral("changing %1 %2 of '%3'")
                                      .arg(at)
                                      .arg(removed_size)
                                      .arg(control.text());
                     });
    QObject::connect(&control, &LineControl::text_replaced,
                     [&](qsizetype at, qsizetype removed_size, const QString& inserted) {
                         heard << QStringLiteral("replaced %1 %2 by '%3': '%4'")
                                      .arg(at)
                                      .arg(removed_size)
                                      .arg(inserted, control.text());
                     });
    QObject::connect(&control, &LineControl::cursor_set,
                     [&](qsizetype old_cursor, bool selection_changed) {
                         heard << QStringLiteral("cursor %1 -> %2%3")
                                      .arg(old_cursor)
                                      .arg(control.cursor())
                                      .arg(QString(selection_changed ? " selection" : ""));
                     });
    QObject::connect(&control, &LineControl::text_changed, [&](const QString& text) {
        heard << QStringLiteral("changed '%1'").arg(text);
    });
    QObject::connect(&control, &LineControl::text_edited, [&](const QString& text) {
        heard << QStringLiteral("edited '%1'").arg(text);
    });

    control.set_text(QStringLiteral("abc"));
    control.set_selection(1, 1);
    control.insert(QStringLiteral("XY"));
    // The program's text is no edit of the user's; the user's is told as one after the change.
    const QStringList expected{
        "changing 0 0 of ''",
        "replaced 0 0 by 'abc': 'abc'",
        "cursor 0 -> 3",
        "changed 'abc'",
        "cursor 3 -> 2 selection",
        "changing 1 1 of 'abc'",
        "replaced 1 1 by 'XY': 'aXYc'",
        "cursor 2 -> 3 selection",
        "changed 'aXYc'",
        "edited 'aXYc'",
    };
    QCOMPARE(heard, expected);
}

void LineControlTest::taken_text_leaves_nothing_behind() {
    LineControl control(100);
    type(control, QStringLiteral("secret"));
    control.set_selection(1, 2);
    const QString taken = control.take_text();
    QCOMPARE(taken, QStringLiteral("secret"));
    QVERIFY(control.text().isEmpty());
    QCOMPARE(control.cursor(), qsizetype(0));
    QVERIFY(!control.has_selection());
    QVERIFY(!control.can_undo());
    control.undo();
    QVERIFY(control.text().isEmpty());
}

SEALWRIGHT_TEST_CLASS(LineControlTest)

#include "line_control_test.moc"
