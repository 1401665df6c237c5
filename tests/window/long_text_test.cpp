// Texts of megabytes through the window: Copy to Clipboard gives the whole result, marked secret
// on the Decrypt page, and the copied token opens to the whole text again. What the field itself
// does with long texts is tested with the field (tests/fields).
#include "tests/qt/long_texts.h"
#include "tests/window/window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

class LongTextTest : public WindowFixture {
    Q_OBJECT

private slots:
    void copy_gives_the_whole_result_data();
    void copy_gives_the_whole_result();
};

void LongTextTest::copy_gives_the_whole_result_data() {
    QTest::addColumn<bool>("decrypt_page");
    QTest::newRow("Decrypt page, marked secret") << true;
    QTest::newRow("Encrypt page") << false;
}

void LongTextTest::copy_gives_the_whole_result() {
    QFETCH(bool, decrypt_page);
    const QByteArray key_text = key_text_of("long text");
    write_file(QStringLiteral("crypter.key"), key_text);
    const QString text = mixed_long_text();
    const sealwright::PageFields& page =
        decrypt_page ? window_->decrypt_page() : window_->encrypt_page();
    page.input->setText(decrypt_page ? token_of(key_text, text.toUtf8()) : text);
    press(decrypt_page ? "decrypt_input_btn" : "encrypt_input_btn");
    QVERIFY(dialogs_->shown.empty());
    const QString result = page.output->text();
    QVERIFY(decrypt_page ? result == text : result.size() > text.size());

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    press(decrypt_page ? "copy_decoded_clipboard_btn" : "copy_encoded_clipboard_btn");
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QCOMPARE(copied->text().size(), result.size());
    QVERIFY(copied->text() == result);
    QCOMPARE(copied->hasFormat(QStringLiteral("x-kde-passwordManagerHint")), decrypt_page);
    if (!decrypt_page) {
        // The copied token opens to the whole text again.
        window_->decrypt_page().input->setText(copied->text());
        press("decrypt_input_btn");
        QVERIFY(window_->decrypt_page().output->text() == text);
    }
}

SEALWRIGHT_TEST_CLASS(LongTextTest)

#include "long_text_test.moc"
