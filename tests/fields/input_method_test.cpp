// Input methods: text being composed shows at the cursor without being part of the text, a
// commit goes in as typed text, an input method may replace text near the cursor and select;
// and it is told of a bounded stretch of the text around the cursor, never of megabytes.
#include "tests/fields/field_fixture.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>

class InputMethodTest : public FieldFixture {
    Q_OBJECT

private slots:
    void composes_and_commits();
    void is_told_a_bounded_stretch();
    void never_splits_a_character_data();
    void never_splits_a_character();
    void composing_keeps_the_selection_data();
    void composing_keeps_the_selection();
};

void InputMethodTest::composes_and_commits() {
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    QSignalSpy changes(field, &fields::LineField::textChanged);
    field->setText(QStringLiteral("ab"));
    changes.clear();

    // Text being composed shows in the field but is not part of its text yet.
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QInputMethodEvent compose(QStringLiteral("ni"),
                              {{QInputMethodEvent::TextFormat, 0, 2, underline},
                               {QInputMethodEvent::Cursor, 2, 1, QVariant()}});
    QCoreApplication::sendEvent(field, &compose);
    QCOMPARE(field->text(), QStringLiteral("ab"));
    QVERIFY(changes.isEmpty());
    QVERIFY(field->cursorRect().left() >
            field->characterRect(1).right()); // the cursor sits after the composed text

    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(text_of(u"\u4F60"));
    QCoreApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), text_of(u"ab\u4F60"));
    QCOMPARE(changes.size(), 1);

    // An input method may replace text before the cursor, and select.
    QInputMethodEvent replace(QString(), {});
    replace.setCommitString(QStringLiteral("X"), -2, 1);
    QCoreApplication::sendEvent(field, &replace);
    QCOMPARE(field->text(), text_of(u"aX\u4F60"));
    QInputMethodEvent select(QString(), {{QInputMethodEvent::Selection, 0, 2, QVariant()}});
    QCoreApplication::sendEvent(field, &select);
    QCOMPARE(field->selectedText(), QStringLiteral("aX"));
}

void InputMethodTest::is_told_a_bounded_stretch() {
    fields::LineField* field = make_field(123'456);
    QVERIFY(show_focused(field));
    QString text;
    for (int i = 0; i < 100'000; ++i) {
        text += QString::number(i % 10);
    }
    field->setText(text);
    field->setCursorPosition(50'000);

    QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition |
                                 Qt::ImAnchorPosition | Qt::ImEnabled | Qt::ImMaximumTextLength);
    QCoreApplication::sendEvent(field, &query);
    const QString surrounding = query.value(Qt::ImSurroundingText).toString();
    const int cursor = query.value(Qt::ImCursorPosition).toInt();
    QVERIFY(surrounding.size() <= 2002);
    QVERIFY(cursor >= 10 && cursor <= surrounding.size() - 10);
    QCOMPARE(surrounding.mid(cursor - 10, 20), text.mid(50'000 - 10, 20));
    QCOMPARE(query.value(Qt::ImAnchorPosition).toInt(), cursor);
    QVERIFY(query.value(Qt::ImEnabled).toBool());
    QCOMPARE(query.value(Qt::ImMaximumTextLength).toLongLong(), 123'456LL);
}

void InputMethodTest::never_splits_a_character_data() {
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replacement_start"); // from the cursor, at the text's end
    QTest::addColumn<int>("replacement_length");
    QTest::addColumn<int>("selection_start"); // -1: no selection attribute
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("cursor");
    QTest::addColumn<qsizetype>("anchor");
    // The field holds a, an emoji of two code units, and b; the cursor is at the end.
    const QString grinning = text_of(u"\U0001F600");
    for (const bool masked : {false, true}) {
        const char* mode = masked ? "masked" : "plain";
        QTest::addRow("%s: a replacement from inside the emoji takes all of it", mode)
            << masked << "x" << -2 << 1 << -1 << 0 << "axb" << qsizetype(3) << qsizetype(3);
        QTest::addRow("%s: a selection ending inside the emoji takes all of it", mode)
            << masked << "" << 0 << 0 << 0 << 2 << QString(u'a' + grinning + u'b') << qsizetype(3)
            << qsizetype(0);
        QTest::addRow("%s: a cursor set inside the emoji goes before it", mode)
            << masked << "" << 0 << 0 << 2 << 0 << QString(u'a' + grinning + u'b') << qsizetype(1)
            << qsizetype(1);
    }
    // A masked field's input method knows nothing of the text: what it replaces is whole
    // characters.
    QTest::newRow("masked: a replacement of a letter takes its accent too")
        << true << "x" << -2 << 1 << -1 << 0 << text_of(u"a\U0001F600x") << qsizetype(4)
        << qsizetype(4);
}

void InputMethodTest::never_splits_a_character() {
    QFETCH(bool, masked);
    QFETCH(QString, commit);
    QFETCH(int, replacement_start);
    QFETCH(int, replacement_length);
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(QString, text);
    QFETCH(qsizetype, cursor);
    QFETCH(qsizetype, anchor);
    fields::LineField* field = field_.get();
    field->setMasked(masked);
    QVERIFY(show_focused(field));
    field->setText(QString(QTest::currentDataTag()).contains(u"its accent")
                       ? text_of(u"a\U0001F600e\u0301")
                       : text_of(u"a\U0001F600b"));
    QList<QInputMethodEvent::Attribute> attributes;
    if (selection_start >= 0) {
        attributes.append(
            {QInputMethodEvent::Selection, selection_start, selection_length, QVariant()});
    }
    QInputMethodEvent event(QString(), attributes);
    event.setCommitString(commit, replacement_start, replacement_length);
    QCoreApplication::sendEvent(field, &event);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->cursorPosition(), cursor);
    QCOMPARE(field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(),
             std::min(cursor, anchor));
    QCOMPARE(field->hasSelectedText() ? field->selectionEnd() : field->cursorPosition(),
             std::max(cursor, anchor));
}

void InputMethodTest::composing_keeps_the_selection_data() {
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("composed");
    QTest::addColumn<QString>("committed"); // empty: the composition is given up
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("selection_start"); // -1: nothing selected after it
    QTest::addColumn<qsizetype>("cursor");
    // The field takes three characters and holds "abc" with "b" selected.
    for (const bool masked : {false, true}) {
        const char* mode = masked ? "masked" : "plain";
        QTest::addRow("%s: a commit too long for the limit", mode)
            << masked << "xy"
            << "xy"
            << "abc" << qsizetype(1) << qsizetype(2);
        QTest::addRow("%s: a commit that fits replaces the selection", mode)
            << masked << "xy"
            << "x"
            << "axc" << qsizetype(-1) << qsizetype(2);
        QTest::addRow("%s: a composition given up", mode) << masked << "xy"
                                                          << ""
                                                          << "abc" << qsizetype(1) << qsizetype(2);
    }
}

void InputMethodTest::composing_keeps_the_selection() {
    QFETCH(bool, masked);
    QFETCH(QString, composed);
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QFETCH(qsizetype, selection_start);
    QFETCH(qsizetype, cursor);
    fields::LineField* field = make_field(3);
    field->setMasked(masked);
    QVERIFY(show_focused(field));
    field->setText(QStringLiteral("abc"));
    field->setSelection(1, 1);
    QSignalSpy too_long(field, &fields::LineField::tooLong);

    // While composing, the selection stays, and so does the text.
    for (qsizetype length = 1; length <= composed.size(); ++length) {
        QInputMethodEvent compose(composed.left(length), {});
        QCoreApplication::sendEvent(field, &compose);
        QCOMPARE(field->text(), QStringLiteral("abc"));
        QCOMPARE(field->selectedText(), QStringLiteral("b"));
        QCOMPARE(field->selectionStart(), qsizetype(1));
    }
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->hasSelectedText() ? field->selectionStart() : qsizetype(-1), selection_start);
    QCOMPARE(field->cursorPosition(), cursor);
    QCOMPARE(too_long.size(), committed.size() > 1 ? 1 : 0);
}

SEALWRIGHT_TEST_CLASS(InputMethodTest)

#include "input_method_test.moc"
