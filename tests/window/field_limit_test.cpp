// The most a field of the window takes, and what the window says when the field refuses more:
// every page field takes the same most, an input beyond it is answered with a message (at once
// for a paste, once the drop has ended for a drop), and Encrypt makes no token too long for its
// result field. How the field refuses is the field's own (tests/fields).
#include "tests/window/window_fixture.h"
#include "window/messages/field_limit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QTest>

class FieldLimitTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void every_field_takes_the_same_most();
    void refused_input_is_answered_with_a_message_data();
    void refused_input_is_answered_with_a_message();
    void token_at_the_limit_data();
    void token_at_the_limit();
};

namespace {

enum class Way { paste_key, drop };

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

void FieldLimitTest::every_field_takes_the_same_most() {
    for (const char* name :
         {"decrypt_input_txt", "decrypt_output_txt", "encrypt_input_txt", "encrypt_output_txt"}) {
        QCOMPARE(field(name)->maxLength(), limit);
    }
}

void FieldLimitTest::refused_input_is_answered_with_a_message_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Ctrl+V") << Way::paste_key;
    QTest::newRow("a drop") << Way::drop;
}

void FieldLimitTest::refused_input_is_answered_with_a_message() {
    QFETCH(Way, way);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    fields::LineField* input = field("decrypt_input_txt");
    input->setFocus();
    QVERIFY(input->hasFocus());

    const QString before = QStringLiteral("hhh");
    input->setText(before);
    input->setCursorPosition(1);
    const QString adding = QString(limit - before.size() + 1, u'a');
    switch (way) {
    case Way::paste_key:
        QGuiApplication::clipboard()->setText(adding);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::drop: {
        QMimeData data;
        data.setText(adding);
        const QPoint at = input->cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &drop);
        QVERIFY(dialogs_->shown.empty()); // told once the drop has ended
        QCoreApplication::processEvents();
        break;
    }
    }

    QCOMPARE(dialogs_->shown.size(), 1u);
    const ShownDialog& shown = dialogs_->shown.front();
    QCOMPARE(shown.kind, DialogKind::error);
    QCOMPARE(shown.title, QStringLiteral("Too Long"));
    QCOMPARE(shown.text, too_long_text(QStringLiteral("10,000,001")));
    QCOMPARE(input->text(), before);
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

SEALWRIGHT_TEST_CLASS(FieldLimitTest)

#include "field_limit_test.moc"
