// Where Ctrl+Left and Ctrl+Right stop, and what Ctrl+Backspace and Ctrl+Delete take: the word
// stops of Qt's line edit, and so of every other Qt program on the desktop. Each case is also
// played on a QLineEdit, which must agree with what it expects, so that the table can't drift
// from the toolkit's rules.
#include "tests/fields/field_fixture.h"

#include <QLineEdit>
#include <QTest>

class WordStopsTest : public FieldFixture {
    Q_OBJECT

private slots:
    void stops_data();
    void stops();
    void deleting_words_data();
    void deleting_words();
    void a_word_of_a_million_letters();
};

void WordStopsTest::stops_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<QList<qsizetype>>("forward");  // stops of Ctrl+Right in turn, from from
    QTest::addColumn<QList<qsizetype>>("backward"); // stops of Ctrl+Left in turn, from the end
    QTest::newRow("words and a space") << "one two three" << qsizetype(0)
                                       << QList<qsizetype>{4, 8, 13} << QList<qsizetype>{8, 4, 0};
    QTest::newRow("an apostrophe is a stop")
        << "don't stop" << qsizetype(0) << QList<qsizetype>{3, 4, 6, 10}
        << QList<qsizetype>{6, 4, 3, 0};
    QTest::newRow("a dot is a stop")
        << "foo.bar baz" << qsizetype(0) << QList<qsizetype>{3, 4, 8, 11}
        << QList<qsizetype>{8, 4, 3, 0};
    QTest::newRow("a run of punctuation is one stop")
        << "a, b;c  d...e" << qsizetype(0) << QList<qsizetype>{1, 3, 4, 5, 8, 9, 12, 13}
        << QList<qsizetype>{12, 9, 8, 5, 4, 3, 1, 0};
    QTest::newRow("Japanese runs to the blank")
        << text_of(u"日本語のテキスト x") << qsizetype(0) << QList<qsizetype>{9, 10}
        << QList<qsizetype>{9, 0};
    QTest::newRow("a family emoji is inside the word")
        << text_of(u"ab\U0001F469\u200D\U0001F469\u200D\U0001F467cd") << qsizetype(0)
        << QList<qsizetype>{12} << QList<qsizetype>{0};
    QTest::newRow("a line break shows as a blank")
        << text_of(u"one\ntwo") << qsizetype(0) << QList<qsizetype>{4, 7} << QList<qsizetype>{4, 0};
    QTest::newRow("from inside a word")
        << "alpha beta" << qsizetype(2) << QList<qsizetype>{6, 10} << QList<qsizetype>{6, 0};
    QTest::newRow("blanks at both ends")
        << "  pad  " << qsizetype(0) << QList<qsizetype>{2, 7} << QList<qsizetype>{2, 0};
    QTest::newRow("Persian words with non-joiners")
        << text_of(u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \u0628\u0631\u0648\u0645")
        << qsizetype(0) << QList<qsizetype>{9, 13} << QList<qsizetype>{9, 0};
}

void WordStopsTest::stops() {
    QFETCH(QString, text);
    QFETCH(qsizetype, from);
    QFETCH(QList<qsizetype>, forward);
    QFETCH(QList<qsizetype>, backward);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    QLineEdit line_edit;
    line_edit.setText(text);
    field->setText(text);

    // In a right-to-left text Ctrl+Right goes towards its start, in both.
    const bool rtl = text.isRightToLeft();
    const Qt::Key ahead = rtl ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key back = rtl ? Qt::Key_Right : Qt::Key_Left;
    const auto walk = [&](qsizetype start, Qt::Key key, const QList<qsizetype>& stops) {
        field->setCursorPosition(start);
        line_edit.setCursorPosition(int(start));
        for (const qsizetype stop : stops) {
            QTest::keyClick(field, key, Qt::ControlModifier);
            QTest::keyClick(&line_edit, key, Qt::ControlModifier);
            QCOMPARE(line_edit.cursorPosition(), int(stop));
            QCOMPARE(field->cursorPosition(), stop);
        }
        // And no further.
        QTest::keyClick(field, key, Qt::ControlModifier);
        QCOMPARE(field->cursorPosition(), stops.back());
    };
    walk(from, ahead, forward);
    walk(text.size(), back, backward);

    // Shift selects to the same stops.
    field->setCursorPosition(from);
    QTest::keyClick(field, ahead, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), text.mid(from, forward.front() - from));
}

void WordStopsTest::deleting_words_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("cursor");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+Backspace takes the word before")
        << "one two" << qsizetype(7) << Qt::Key_Backspace << "one ";
    QTest::newRow("Ctrl+Backspace takes the blanks and the word before them")
        << "one two  " << qsizetype(9) << Qt::Key_Backspace << "one ";
    QTest::newRow("Ctrl+Backspace after an apostrophe takes it alone")
        << "don't" << qsizetype(4) << Qt::Key_Backspace << "dont";
    QTest::newRow("Ctrl+Delete takes the word after and its blank")
        << "one two" << qsizetype(0) << Qt::Key_Delete << "two";
    QTest::newRow("Ctrl+Delete stops at a dot")
        << "foo.bar baz" << qsizetype(0) << Qt::Key_Delete << ".bar baz";
    QTest::newRow("Ctrl+Delete takes an emoji family with its word")
        << text_of(u"ab\U0001F469\u200D\U0001F469\u200D\U0001F467cd x") << qsizetype(0)
        << Qt::Key_Delete << "x";
}

void WordStopsTest::deleting_words() {
    QFETCH(QString, text);
    QFETCH(qsizetype, cursor);
    QFETCH(Qt::Key, key);
    QFETCH(QString, expected);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    QLineEdit line_edit;
    for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(&line_edit)}) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(text);
            edit->setCursorPosition(int(cursor));
        } else {
            field->setText(text);
            field->setCursorPosition(cursor);
        }
        QTest::keyClick(widget, key, Qt::ControlModifier);
    }
    QCOMPARE(line_edit.text(), expected);
    QCOMPARE(field->text(), expected);
    // One undo brings it back.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), text);
}

void WordStopsTest::a_word_of_a_million_letters() {
    // The stops are found by looking only at the characters passed over: far into a word that
    // was never laid out, and across the stretch that is.
    const QString text = QString(1'000'000, u'w') + QStringLiteral(" end");
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(text);
    field->setCursorPosition(500'000);
    QTest::keyClick(field, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(field->cursorPosition(), qsizetype(1'000'001));
    QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(field->cursorPosition(), qsizetype(0));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(field->text().size(), qsizetype(1'000'001));
    QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
    QVERIFY(field->text().isEmpty());
}

SEALWRIGHT_TEST_CLASS(WordStopsTest)

#include "word_stops_test.moc"
