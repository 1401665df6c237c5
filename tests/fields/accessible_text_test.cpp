// What assistive technology reads of a field holding a megabyte: its role and state, the whole
// text, word by word far from the part in view, and moving the cursor there.
#include "tests/fields/field_fixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QTest>

class AccessibleTextTest : public FieldFixture {
    Q_OBJECT

private slots:
    void reads_the_whole_text_data();
    void reads_the_whole_text();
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

SEALWRIGHT_TEST_CLASS(AccessibleTextTest)

#include "accessible_text_test.moc"
