// The most a field takes. A paste, a typed text, an input method's text, a drop or an edit by
// assistive technology that just fits is taken whole; one character more is refused as a whole,
// with a message, and the field keeps what it had. Encrypt makes no token too long for its
// result field.
#include "tests/window/window_fixture.h"
#include "window/field_limit.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMimeData>
#include <QTest>

class FieldLimitTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void input_at_the_limit_data();
    void input_at_the_limit();
    void token_at_the_limit_data();
    void token_at_the_limit();
};

namespace {

enum class Way { paste_key, paste_over_selection, typed_key, input_method, drop, assistive };

constexpr qsizetype limit = sealwright::max_field_length;

// The message for an input refused since the field would hold would_hold characters, in the
// English of the United States that the tests run in.
QString too_long_text(const QString& would_hold) {
    return QStringLiteral("That is too long for this field: with it, the field would hold %1 "
                          "characters, and a field holds at most 10,000,000 characters (about 10 "
                          "MB of plain text).\nNothing was added; the field keeps what it had.")
        .arg(would_hold);
}

} // namespace

Q_DECLARE_METATYPE(Way)

void FieldLimitTest::initTestCase() {
    // Numbers in messages are written as the user's language writes them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void FieldLimitTest::cleanupTestCase() {
    QLocale::setDefault(QLocale::c());
}

void FieldLimitTest::input_at_the_limit_data() {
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

void FieldLimitTest::input_at_the_limit() {
    QFETCH(Way, way);
    QFETCH(qsizetype, held);
    QFETCH(qsizetype, added);
    QFETCH(bool, fits);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    fields::LineField* input = field("decrypt_input_txt");
    input->setFocus();
    QVERIFY(input->hasFocus());

    const QString before = QString(held, u'h');
    input->setText(before);
    input->setCursorPosition(1);
    const QString adding = QString(added, u'a');
    QString expected = before;
    switch (way) {
    case Way::paste_key:
        QGuiApplication::clipboard()->setText(adding);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        expected.insert(1, adding);
        break;
    case Way::paste_over_selection:
        QGuiApplication::clipboard()->setText(adding);
        input->setSelection(1, 5);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        expected.replace(1, 5, adding);
        break;
    case Way::typed_key:
        QTest::keyClick(input, Qt::Key_A);
        expected.insert(1, adding);
        break;
    case Way::input_method: {
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(adding);
        QCoreApplication::sendEvent(input, &commit);
        expected.insert(1, adding);
        break;
    }
    case Way::drop: {
        QMimeData data;
        data.setText(adding);
        const QPoint at = input->cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &drop);
        QCoreApplication::processEvents(); // a refusal is told once the drop has ended
        expected.insert(1, adding);
        break;
    }
    case Way::assistive: {
        QAccessibleEditableTextInterface* editing =
            QAccessible::queryAccessibleInterface(input)->editableTextInterface();
        QVERIFY(editing != nullptr);
        editing->insertText(1, adding);
        QCoreApplication::processEvents(); // a refusal is told once the call has returned
        expected.insert(1, adding);
        break;
    }
    }

    if (fits) {
        QVERIFY(dialogs_->shown.empty());
        QCOMPARE(input->text().size(), expected.size());
        QVERIFY(input->text() == expected);
        return;
    }
    QCOMPARE(dialogs_->shown.size(), 1u);
    const ShownDialog& shown = dialogs_->shown.front();
    QCOMPARE(shown.kind, DialogKind::error);
    QCOMPARE(shown.title, QStringLiteral("Too Long"));
    QCOMPARE(shown.text, too_long_text(QStringLiteral("10,000,001")));
    // Refused as a whole: nothing of it went in, and the cursor and selection stayed.
    QCOMPARE(input->text().size(), before.size());
    QVERIFY(input->text() == before);
    if (way == Way::paste_over_selection) {
        QCOMPARE(input->selectionStart(), qsizetype(1));
        QCOMPARE(input->selectedText().size(), qsizetype(5));
    } else {
        QCOMPARE(input->cursorPosition(), qsizetype(1));
    }
}

void FieldLimitTest::token_at_the_limit_data() {
    QTest::addColumn<qsizetype>("text_size");
    QTest::addColumn<qsizetype>("token_size");
    // The token of n bytes has 4 * ceil((57 + 16 * (n / 16 + 1)) / 3) characters.
    QTest::newRow("the longest text whose token fits") << qsizetype(7'499'935) << limit - 8;
    QTest::newRow("one byte more") << qsizetype(7'499'936) << limit + 12;
}

void FieldLimitTest::token_at_the_limit() {
    QFETCH(qsizetype, text_size);
    QFETCH(qsizetype, token_size);
    write_file(QStringLiteral("crypter.key"), key_text_of("limit"));
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    const QString text(text_size, u't');
    encrypt.input->setText(text);
    press("encrypt_input_btn");

    if (token_size <= limit) {
        QVERIFY(dialogs_->shown.empty());
        QCOMPARE(encrypt.output->text().size(), token_size);
        QVERIFY(encrypt.output->isEnabled() && encrypt.output->isReadOnly());
        return;
    }
    QCOMPARE(dialogs_->shown.size(), 1u);
    const ShownDialog& shown = dialogs_->shown.front();
    QCOMPARE(shown.kind, DialogKind::error);
    QCOMPARE(shown.title, QStringLiteral("Token Too Long"));
    QCOMPARE(shown.text, QStringLiteral("The token of this text would be 10,000,012 characters "
                                        "long, and a field holds at most 10,000,000 characters "
                                        "(about 10 MB of plain text).\nEncrypt a shorter text. "
                                        "Nothing was changed."));
    QVERIFY(!shown.under_wait_cursor);
    // Nothing changed: no token, the result field still disabled, the text as it was.
    QVERIFY(encrypt.output->text().isEmpty());
    QVERIFY(!encrypt.output->isEnabled());
    QVERIFY(encrypt.input->text() == text);
}

SEALWRIGHT_WINDOW_TEST_CLASS(FieldLimitTest)

#include "field_limit_test.moc"
