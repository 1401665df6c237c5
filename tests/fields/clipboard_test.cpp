// What the field puts on the clipboard: the selected text, with whatever formats its owner's
// decorator adds, however the copy is made, also by assistive technology through the toolkit's
// accessibility bridge; and the primary selection, which its owner can turn off. The primary
// selection exists on X11 alone: the class runs again on a private X server.
#include "tests/fields/field_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

class ClipboardTest : public FieldFixture {
    Q_OBJECT

private slots:
    void decorator_sees_every_copy_data();
    void decorator_sees_every_copy();
    void other_copies_are_left_as_they_are();
    void primary_selection_can_be_turned_off_data();
    void primary_selection_can_be_turned_off();
};

namespace {

const QString mark_format = QStringLiteral("application/x-test-mark");

// What the toolkit's accessibility bridge does when assistive technology copies or cuts a range
// of the text: it takes the range from the text interface, deletes it for a cut, and puts it on
// the clipboard itself, as plain text.
void copy_as_the_bridge_does(fields::LineField& field, int start, int end, bool cut) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(accessible != nullptr && accessible->textInterface() != nullptr);
    const QString part = accessible->textInterface()->text(start, end);
    if (cut) {
        accessible->editableTextInterface()->deleteText(start, end);
    }
    QGuiApplication::clipboard()->setText(part);
}

} // namespace

void ClipboardTest::decorator_sees_every_copy_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("decorated");
    for (const char* way : {"copy", "cut", "Ctrl+C", "Ctrl+Insert", "Ctrl+X",
                            "assistive technology's copy", "assistive technology's cut"}) {
        QTest::addRow("%s, decorated", way) << way << true;
        QTest::addRow("%s, as it comes", way) << way << false;
    }
}

void ClipboardTest::decorator_sees_every_copy() {
    QFETCH(QString, way);
    QFETCH(bool, decorated);
    fields::LineField* field = make_field();
    field->setText(QStringLiteral("copy this part"));
    field->setSelection(5, 4);
    int calls = 0;
    if (decorated) {
        field->setMimeDataDecorator([&calls](QMimeData& data) {
            ++calls;
            data.setData(mark_format, data.text().toUtf8());
        });
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));

    if (way == QLatin1String("copy")) {
        field->copy();
    } else if (way == QLatin1String("cut")) {
        field->cut();
    } else if (way.startsWith(QLatin1String("assistive technology"))) {
        copy_as_the_bridge_does(*field, 5, 9, way.endsWith(QLatin1String("cut")));
    } else {
        QTest::keySequence(field, QKeySequence(way));
    }
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied != nullptr);
    QCOMPARE(copied->text(), QStringLiteral("this"));
    QCOMPARE(copied->data(mark_format), decorated ? QByteArray("this") : QByteArray());
    // Once for the clipboard, and on X11 a key also offers the selection as the primary one.
    QCOMPARE(calls > 0, decorated);
}

void ClipboardTest::other_copies_are_left_as_they_are() {
    // A text equal to the part that assistive technology was just given, but put on the
    // clipboard by someone else, is not the field's copy.
    fields::LineField* field = make_field();
    field->setText(QStringLiteral("copy this part"));
    field->setMimeDataDecorator([](QMimeData& data) { data.setData(mark_format, "marked"); });
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->textInterface()->text(5, 9), QStringLiteral("this"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromLatin1("this"));
    QVERIFY(clipboard->mimeData() != nullptr);
    QCOMPARE(clipboard->mimeData()->text(), QStringLiteral("this"));
    QVERIFY(!clipboard->mimeData()->hasFormat(mark_format));
}

void ClipboardTest::primary_selection_can_be_turned_off_data() {
    QTest::addColumn<bool>("offers");
    QTest::newRow("offered (the default)") << true;
    QTest::newRow("turned off") << false;
}

void ClipboardTest::primary_selection_can_be_turned_off() {
    QFETCH(bool, offers);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    fields::LineField* field = make_field();
    QVERIFY(field->offersPrimarySelection());
    field->setOffersPrimarySelection(offers);
    QVERIFY(show_focused(field));
    field->setText(QStringLiteral("select me"));
    clipboard->setText(QStringLiteral("before"), QClipboard::Selection);

    QTest::keySequence(field, QKeySequence::SelectAll);
    QVERIFY(field->hasSelectedText());
    QCOMPARE(clipboard->text(QClipboard::Selection),
             offers ? QStringLiteral("select me") : QStringLiteral("before"));
    // Copying to the clipboard still works when the primary selection is off.
    field->copy();
    QCOMPARE(clipboard->text(), QStringLiteral("select me"));
}

SEALWRIGHT_TEST_CLASS(ClipboardTest)

#include "clipboard_test.moc"
