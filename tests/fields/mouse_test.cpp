// The mouse: a click places the cursor, Shift+click and a drag select, a double click selects a
// word and a third click everything.
#include "tests/fields/field_fixture.h"

#include <QTest>

class MouseTest : public FieldFixture {
    Q_OBJECT

private slots:
    void places_and_selects();
    void double_click_selects_a_word_data();
    void double_click_selects_a_word();
    void masked_clicks_never_split_a_character();
};

void MouseTest::places_and_selects() {
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(QStringLiteral("one two three"));
    const auto centre_of = [field](qsizetype position) {
        return field->characterRect(position).center();
    };
    QTest::mouseClick(field, Qt::LeftButton, {}, centre_of(1) - QPoint(1, 0));
    QCOMPARE(field->cursorPosition(), qsizetype(1));
    QTest::mouseClick(field, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(field->characterRect(6).right(), centre_of(6).y()));
    QCOMPARE(field->selectedText(), QStringLiteral("ne two"));

    // A double click selects the word, a third click everything.
    QTest::mouseDClick(field, Qt::LeftButton, {}, centre_of(5));
    QCOMPARE(field->selectedText(), QStringLiteral("two"));
    QTest::mouseClick(field, Qt::LeftButton, {}, centre_of(5));
    QCOMPARE(field->selectedText(), QStringLiteral("one two three"));

    // Dragging selects.
    QTest::mousePress(field, Qt::LeftButton, {}, centre_of(8) - QPoint(2, 0));
    QTest::mouseMove(field, QPoint(field->characterRect(12).right(), centre_of(12).y()));
    QTest::mouseRelease(field, Qt::LeftButton, {},
                        QPoint(field->characterRect(12).right(), centre_of(12).y()));
    QCOMPARE(field->selectedText(), QStringLiteral("three"));
}

namespace {

enum class Half { left, right, past_the_end };

} // namespace

Q_DECLARE_METATYPE(Half)

void MouseTest::double_click_selects_a_word_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("character"); // the character double-clicked
    QTest::addColumn<Half>("half");
    QTest::addColumn<QString>("selected");
    QTest::newRow("left half of a word's last letter")
        << "hello world" << qsizetype(4) << Half::left << "hello";
    QTest::newRow("right half of a word's last letter")
        << "hello world" << qsizetype(4) << Half::right << "hello";
    QTest::newRow("right half of a last letter before a dot")
        << "foo.bar" << qsizetype(2) << Half::right << "foo";
    QTest::newRow("right half of the dot") << "foo.bar" << qsizetype(3) << Half::right << ".";
    QTest::newRow("left half of a blank: the word before")
        << "hello world" << qsizetype(5) << Half::left << "hello";
    QTest::newRow("right half of a blank: the word after")
        << "hello world" << qsizetype(5) << Half::right << "world";
    QTest::newRow("past the end: the last word")
        << "hello world" << qsizetype(11) << Half::past_the_end << "world";
    QTest::newRow("past the end of trailing blanks: the last word and its blanks")
        << "hello world  " << qsizetype(13) << Half::past_the_end << "world  ";
    QTest::newRow("right half of an emoji in a word")
        << text_of(u"ab\U0001F600cd ef") << qsizetype(2) << Half::right
        << text_of(u"ab\U0001F600cd");
    QTest::newRow("right half of a Hebrew word's last letter")
        << text_of(u"\u05E9\u05DC\u05D5\u05DD abc") << qsizetype(3) << Half::right
        << text_of(u"\u05E9\u05DC\u05D5\u05DD");
    // Right to left with a left-to-right word inside: the smiley at the end shows at the far
    // left, away from its neighbours in the text's order, and the places between characters
    // around it lie on the other side of the blank.
    const QString mixed = text_of(u"\u05D0 ab \u263A");
    QTest::newRow("mixed directions: right half of the smiley")
        << mixed << qsizetype(5) << Half::right << text_of(u"\u263A");
    QTest::newRow("mixed directions: left half of the smiley")
        << mixed << qsizetype(5) << Half::left << text_of(u"\u263A");
    QTest::newRow("mixed directions: right half of the left-to-right word's first letter")
        << mixed << qsizetype(2) << Half::right << "ab";
    QTest::newRow("mixed directions: left half of the left-to-right word's last letter")
        << mixed << qsizetype(3) << Half::left << "ab";
    QTest::newRow("mixed directions: right half of the Hebrew letter")
        << mixed << qsizetype(0) << Half::right << text_of(u"\u05D0");
    QTest::newRow("left to right with a Hebrew word: its first letter's left half")
        << text_of(u"abc \u05E9\u05DC\u05D5\u05DD, def") << qsizetype(4) << Half::left
        << text_of(u"\u05E9\u05DC\u05D5\u05DD");
}

void MouseTest::double_click_selects_a_word() {
    QFETCH(QString, text);
    QFETCH(qsizetype, character);
    QFETCH(Half, half);
    QFETCH(QString, selected);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(text);
    // A quarter of the character's width in from the side clicked, on screen: the right half
    // of a right-to-left letter is its start.
    const QRect box = field->characterRect(character);
    int x = field->width() - 5;
    if (half != Half::past_the_end) {
        QVERIFY(!box.isEmpty());
        x = half == Half::left ? box.left() + box.width() / 4 : box.right() - box.width() / 4;
    }
    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
    QCOMPARE(field->selectedText(), selected);
}

void MouseTest::masked_clicks_never_split_a_character() {
    fields::LineField* field = field_.get();
    field->setMasked(true);
    QVERIFY(show_focused(field));
    // Emoji of two code units joined by joiners, a letter with its accent, an emoji with its
    // variation selector, one with a skin tone, a flag: each shows as one mask.
    const QString word = text_of(u"a\U0001F469\u200D\U0001F469\u200D\U0001F467e\u0301\u2764\uFE0F"
                                 u"\U0001F44D\U0001F3FD\U0001F1EB\U0001F1F7z");
    field->setText(word);
    const int y = field->height() / 2;
    QStringList split;
    // A click on every pixel across, then a typed letter: the word gets the letter between two
    // of its characters, and stays whole in UTF-8.
    for (int x = 0; x < field->width(); ++x) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, y));
        const qsizetype at = field->cursorPosition();
        QTest::keyClick(field, Qt::Key_Q);
        const QString typed = field->text();
        if (!is_whole(word, at) || typed != QString(word).insert(at, u'q') ||
            QString::fromUtf8(typed.toUtf8()) != typed) {
            split.append(QStringLiteral("x %1: cursor %2").arg(x).arg(at));
        }
        field->setText(word);
    }
    // A drag from every pixel to a few pixels further: both ends of the selection between
    // characters.
    for (int x = 0; x + 7 < field->width(); ++x) {
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseMove(field, QPoint(x + 7, y));
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(x + 7, y));
        const qsizetype start = field->hasSelectedText() ? field->selectionStart() : 0;
        const qsizetype end = field->hasSelectedText() ? field->selectionEnd() : 0;
        if (!is_whole(word, field->cursorPosition()) || !is_whole(word, start) ||
            !is_whole(word, end)) {
            split.append(QStringLiteral("drag from x %1: %2 to %3").arg(x).arg(start).arg(end));
        }
    }
    QVERIFY2(split.isEmpty(), qPrintable(split.join(u"; ")));
}

SEALWRIGHT_TEST_CLASS(MouseTest)

#include "mouse_test.moc"
