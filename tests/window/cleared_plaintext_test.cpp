// What Clear leaves of a plaintext: nothing that an undo or a redo brings back, on either page,
// and no copy in the program's memory, neither of the text typed on the Encrypt page nor of the
// one decrypted on the Decrypt page. With a screen reader running, the toolkit's accessibility
// bridge keeps copies of its own; these tests run without one.
#include "tests/window/memory_search.h"
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QTest>
#include <span>

class ClearedPlaintextTest : public WindowFixture {
    Q_OBJECT

private slots:
    void no_undo_or_redo_brings_a_text_back_data();
    void no_undo_or_redo_brings_a_text_back();
    void no_copy_of_a_plaintext_is_left_in_memory();
};

namespace {

// The plaintext of the memory search, each byte XORed with scramble_key, so that the test itself
// never holds it in the clear: not in its code or data, and not while it types it.
constexpr unsigned char scramble_key = 0x5A;
constexpr unsigned char scrambled_plaintext[] = {
    21, 46, 46, 63,  40, 122, 109, 122, 57,  40, 53, 41,  41, 63, 41, 122,
    46, 50, 63, 122, 12, 59,  54,  63,  122, 59, 46, 122, 62, 47, 41, 49}; // 32 ASCII bytes

// Copies of the plaintext's last 16 characters, as UTF-8 or UTF-16: a block given back to the
// heap keeps all but its first 16 bytes, over which the allocator writes its own bookkeeping.
int copies_of_plaintext_in_memory() {
    return copies_in_memory({std::span(scrambled_plaintext).subspan(16), scramble_key});
}

} // namespace

void ClearedPlaintextTest::no_undo_or_redo_brings_a_text_back_data() {
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("Decrypt page") << "clear_btn"
                                  << "decrypt_input_txt"
                                  << "decrypt_output_txt";
    QTest::newRow("Encrypt page") << "clear_btn2"
                                  << "encrypt_input_txt"
                                  << "encrypt_output_txt";
}

void ClearedPlaintextTest::no_undo_or_redo_brings_a_text_back() {
    QFETCH(QString, clear);
    QFETCH(QString, input);
    QFETCH(QString, output);
    fields::LineField* typed_in = field(qPrintable(input));
    fields::LineField* result = field(qPrintable(output));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    typed_in->setFocus();
    // Steps to undo and, after one undo, a step to redo.
    QTest::keyClicks(typed_in, QStringLiteral("first words"));
    QTest::keySequence(typed_in, QKeySequence::SelectAll);
    QTest::keyClicks(typed_in, QStringLiteral("second"));
    QTest::keySequence(typed_in, QKeySequence::Undo);
    QCOMPARE(typed_in->text(), QStringLiteral("first words"));
    QVERIFY(typed_in->isRedoAvailable());
    result->setText(QStringLiteral("a result"));

    press(qPrintable(clear));
    QVERIFY(typed_in->text().isEmpty());
    QVERIFY(result->text().isEmpty());
    for (fields::LineField* cleared : {typed_in, result}) {
        QVERIFY(!cleared->isUndoAvailable());
        QVERIFY(!cleared->isRedoAvailable());
    }
    // Clicked into and tried with every undo and redo key.
    typed_in->setFocus();
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Undo, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Redo}) {
        QTest::keySequence(typed_in, key);
        QCOMPARE(typed_in->text(), QString());
    }
    QTest::keyClick(typed_in, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(typed_in->text(), QString());
    QVERIFY(dialogs_->shown.empty());
}

void ClearedPlaintextTest::no_copy_of_a_plaintext_is_left_in_memory() {
    // A screen reader's bridge would keep copies of what it was told.
    QVERIFY(!QAccessible::isActive());
    generate_key(QStringLiteral("otter"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    const sealwright::PageFields& decrypt = window_->decrypt_page();

    // Typed key by key, with a slip taken back, as a user types: some 1,000 characters of
    // words before it, so that the blocks the text takes are large ones, which the heap gives
    // out again less often than small ones, and a copy left in one stays to be found.
    encrypt.input->setFocus();
    const QString words = QStringLiteral("lorem ipsum dolor ").repeated(56);
    QTest::keyClicks(encrypt.input, words);
    for (const unsigned char scrambled : scrambled_plaintext) {
        QTest::keyClick(encrypt.input, char(scrambled ^ scramble_key));
    }
    QTest::keyClick(encrypt.input, Qt::Key_X);
    QTest::keyClick(encrypt.input, Qt::Key_Backspace);
    const qsizetype plaintext_size = words.size() + qsizetype(sizeof scrambled_plaintext);
    QCOMPARE(encrypt.input->text().size(), plaintext_size);
    press("encrypt_input_btn");
    QVERIFY(!encrypt.output->text().isEmpty());
    // The search finds the text where it is.
    QVERIFY(copies_of_plaintext_in_memory() >= 1);

    const QString token = encrypt.output->text();
    decrypt.input->setText(token);
    press("clear_btn2");
    QCOMPARE(copies_of_plaintext_in_memory(), 0);

    press("decrypt_input_btn");
    QCOMPARE(decrypt.output->text().size(), plaintext_size);
    QVERIFY(copies_of_plaintext_in_memory() >= 1);
    press("clear_btn");
    QCOMPARE(copies_of_plaintext_in_memory(), 0);

    // A copy on the clipboard stays there as long as the clipboard holds it, and is wiped when
    // the clipboard lets it go.
    decrypt.input->setText(token);
    press("decrypt_input_btn");
    press("copy_decoded_clipboard_btn");
    press("clear_btn");
    QCOMPARE(QGuiApplication::clipboard()->text().size(), plaintext_size);
    QVERIFY(copies_of_plaintext_in_memory() >= 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    QCOMPARE(copies_of_plaintext_in_memory(), 0);
    QVERIFY(dialogs_->shown.size() == 1); // the key generation's "Complete!"
}

SEALWRIGHT_TEST_CLASS(ClearedPlaintextTest)

#include "cleared_plaintext_test.moc"
