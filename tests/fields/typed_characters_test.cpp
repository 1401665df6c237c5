// What a key types, by the rule of Qt's line edit: printable characters, and also the
// zero-width and format characters that some layouts type (the zero-width non-joiner that
// Persian typists put in every other word, the joiner, direction marks) and private-use
// characters; never control characters, nor letters with Ctrl, which are commands. A key the
// field doesn't take goes on to its parent.
#include "tests/fields/field_fixture.h"

#include <QKeyEvent>
#include <QTest>

class TypedCharactersTest : public FieldFixture {
    Q_OBJECT

private slots:
    void key_types_its_text_data();
    void key_types_its_text();
};

void TypedCharactersTest::key_types_its_text_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("taken");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers control_shift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("a letter") << "x" << none << true;
    QTest::newRow("zero-width non-joiner, Shift+Space on a Persian layout")
        << text_of(u"\u200C") << shift << true;
    QTest::newRow("zero-width non-joiner with Ctrl+Shift")
        << text_of(u"\u200C") << control_shift << true;
    QTest::newRow("zero-width joiner") << text_of(u"\u200D") << none << true;
    QTest::newRow("right-to-left mark") << text_of(u"\u200F") << none << true;
    QTest::newRow("left-to-right mark") << text_of(u"\u200E") << none << true;
    QTest::newRow("soft hyphen") << text_of(u"\u00AD") << none << true;
    QTest::newRow("private use") << text_of(u"\uE000") << none << true;
    QTest::newRow("private use beyond the first plane") << text_of(u"\U000F0001") << none << true;
    QTest::newRow("an emoji") << text_of(u"\U0001F600") << none << true;
    QTest::newRow("a control character") << text_of(u"\u0001") << none << false;
    QTest::newRow("a tab") << "\t" << none << false;
    QTest::newRow("a letter with Ctrl+Shift") << "q" << control_shift << false;
}

void TypedCharactersTest::key_types_its_text() {
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, taken);
    fields::LineField* field = field_.get();
    QVERIFY(show_focused(field));
    field->setText(QStringLiteral("ab"));
    field->setCursorPosition(1);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, typed);
    QCoreApplication::sendEvent(field, &press);
    QCOMPARE(press.isAccepted(), taken);
    QCOMPARE(field->text(), taken ? QString(u'a' + typed + u'b') : QStringLiteral("ab"));
    QCOMPARE(field->cursorPosition(), taken ? 1 + typed.size() : 1);
}

SEALWRIGHT_TEST_CLASS(TypedCharactersTest)

#include "typed_characters_test.moc"
