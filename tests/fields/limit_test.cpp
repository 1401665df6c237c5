// The most the field takes. A paste, a typed text, an input method's text, a drop or an edit by
// assistive technology that just fits is taken whole; one character more is refused as a whole:
// the field keeps its text, cursor and selection and emits tooLong with the size it would have
// had, after the drop or the assistive call has returned, so that its owner's answer holds up
// neither.
#include "tests/fields/field_fixture.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

class LimitTest : public FieldFixture {
    Q_OBJECT

private slots:
    void input_at_the_limit_data();
    void input_at_the_limit();
    void program_text_beyond_the_limit_is_not_taken();
};

namespace {

enum class Way { paste_key, paste_over_selection, typed_key, input_method, drop, assistive };

constexpr qsizetype limit = 1000;

} // namespace

Q_DECLARE_METATYPE(Way)

void LimitTest::input_at_the_limit_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<qsizetype>("held");  // characters in the field before
    QTest::addColumn<qsizetype>("added"); // characters added
    QTest::addColumn<bool>("fits");
    const auto rows = [](const char* name, Way way, qsizetype held, qsizetype added) {
        QTest::addRow("%s, just fits", name) << way << held << added << true;
        // One more character in the field or in what comes, whichever the way allows.
        const bool fixed = way == Way::typed_key || way == Way::input_method;
        QTest::addRow("%s, one beyond", name)
            << way << held + (fixed ? 1 : 0) << added + (fixed ? 0 : 1) << false;
    };
    rows("Ctrl+V", Way::paste_key, 3, limit - 3);
    // Five characters selected are replaced: five more fit in a full field.
    rows("Ctrl+V over a selection of five", Way::paste_over_selection, limit, 5);
    rows("a typed key", Way::typed_key, limit - 1, 1);
    rows("an input method's text", Way::input_method, limit - 2, 2);
    rows("a drop", Way::drop, 3, limit - 3);
    rows("assistive technology", Way::assistive, 3, limit - 3);
}

void LimitTest::input_at_the_limit() {
    QFETCH(Way, way);
    QFETCH(qsizetype, held);
    QFETCH(qsizetype, added);
    QFETCH(bool, fits);
    fields::LineField* field = make_field(limit);
    QVERIFY(show_focused(field));
    QSignalSpy too_long(field, &fields::LineField::tooLong);

    const QString before = QString(held, u'h');
    field->setText(before);
    field->setCursorPosition(1);
    const QString adding = QString(added, u'a');
    QString expected = before;
    bool told_later = false; // whether a refusal is told once the event loop runs
    switch (way) {
    case Way::paste_key:
        QGuiApplication::clipboard()->setText(adding);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        expected.insert(1, adding);
        break;
    case Way::paste_over_selection:
        QGuiApplication::clipboard()->setText(adding);
        field->setSelection(1, 5);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        expected.replace(1, 5, adding);
        break;
    case Way::typed_key:
        QTest::keyClick(field, Qt::Key_A);
        expected.insert(1, adding);
        break;
    case Way::input_method: {
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(adding);
        QCoreApplication::sendEvent(field, &commit);
        expected.insert(1, adding);
        break;
    }
    case Way::drop: {
        QMimeData data;
        data.setText(adding);
        const QPoint at = field->cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        expected.insert(1, adding);
        told_later = true;
        break;
    }
    case Way::assistive: {
        QAccessibleEditableTextInterface* editing =
            QAccessible::queryAccessibleInterface(field)->editableTextInterface();
        QVERIFY(editing != nullptr);
        editing->insertText(1, adding);
        expected.insert(1, adding);
        told_later = true;
        break;
    }
    }

    if (told_later) {
        QVERIFY(too_long.isEmpty());
        QCoreApplication::processEvents();
    }
    if (fits) {
        QVERIFY(too_long.isEmpty());
        QCOMPARE(field->text().size(), expected.size());
        QVERIFY(field->text() == expected);
        return;
    }
    QCOMPARE(too_long.size(), 1);
    QCOMPARE(too_long.front().front().value<qsizetype>(), limit + 1);
    // Refused as a whole: nothing of it went in, and the cursor and selection stayed.
    QCOMPARE(field->text().size(), before.size());
    QVERIFY(field->text() == before);
    if (way == Way::paste_over_selection) {
        QCOMPARE(field->selectionStart(), qsizetype(1));
        QCOMPARE(field->selectedText().size(), qsizetype(5));
    } else {
        QCOMPARE(field->cursorPosition(), qsizetype(1));
    }
}

void LimitTest::program_text_beyond_the_limit_is_not_taken() {
    fields::LineField* field = make_field(limit);
    QSignalSpy too_long(field, &fields::LineField::tooLong);
    field->setText(QStringLiteral("kept"));
    field->setText(QString(limit + 1, u'x'));
    QCOMPARE(field->text(), QStringLiteral("kept"));
    field->setText(QString(limit, u'x'));
    QCOMPARE(field->text().size(), limit);
    // The program checks the length itself: nothing is told.
    QVERIFY(too_long.isEmpty());
}

SEALWRIGHT_TEST_CLASS(LimitTest)

#include "limit_test.moc"
