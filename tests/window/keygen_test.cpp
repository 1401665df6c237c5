// "Generate New Key" from the File menu.
#include "core/fernet.h"
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

// Runs the key generation menu action with answers queued in advance for its prompt, then checks
// the prompt, the message shown and the bytes of the key file. The tests work through the
// fixture's window, its recorded dialogs and the current directory, where the key file is looked
// up by its bare name. Qt Test calls a slot ending in _data first, then runs the slot of the same
// name once for each row.
class KeygenTest : public WindowFixture {
    Q_OBJECT

private slots:
    void keygen_makes_the_key_file();
    void keygen_takes_the_word_as_typed_data();
    void keygen_takes_the_word_as_typed();
    void regenerating_from_another_word_and_back();
    void keygen_refusals_leave_the_key_file_data();
    void keygen_refusals_leave_the_key_file();
};

namespace {

const QString key_file = QStringLiteral("crypter.key");
const QString complete_text = QStringLiteral(
    "Your secret key file (crypter.key)\nhave been successfully created out of the word\n\n"
    "IMPORTANT! DO NOT FORGET THIS!\nIf you do, you won't be able to\ndecrypt any encrypted "
    "text!");
} // namespace

void KeygenTest::keygen_makes_the_key_file() {
    const QString word = QStringLiteral("Zebra-Quartz");
    generate_key(word);

    QCOMPARE(dialogs_->prompts.size(), 1u);
    QCOMPARE(dialogs_->prompts[0].title, QStringLiteral("Secret Key"));
    QCOMPARE(dialogs_->prompts[0].label, QStringLiteral("Enter a personal Key"));
    QCOMPARE(read_file(key_file), key_text_of(word.toUtf8()));

    QCOMPARE(dialogs_->shown.size(), 1u);
    const ShownDialog& complete = dialogs_->shown[0];
    QCOMPARE(complete.kind, DialogKind::information);
    QCOMPARE(complete.title, QStringLiteral("Complete!"));
    QCOMPARE(complete.text, complete_text);
    // Holds even if the expected text above is edited: the message must not show the secret word
    // on screen.
    QVERIFY(!complete.text.contains(word));
    // The wait cursor is gone before the message shows.
    QVERIFY(!complete.under_wait_cursor);
    // Null means that the stack of override cursors is empty, so each cursor set was also
    // restored.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void KeygenTest::keygen_takes_the_word_as_typed_data() {
    QTest::addColumn<QString>("word");
    // A blank is a word like any other; just the empty string is refused, as the refusal rows
    // show.
    QTest::newRow("one blank") << QStringLiteral(" ");
    QTest::newRow("blanks at both ends") << QStringLiteral("  padded  ");
    QTest::newRow("non-ASCII") << QString::fromUtf8("Grüße, 世界 🙂");
    QTest::newRow("letter case kept") << QStringLiteral("CaseMatters");
}

void KeygenTest::keygen_takes_the_word_as_typed() {
    QFETCH(QString, word);
    generate_key(word);
    QCOMPARE(read_file(key_file), key_text_of(word.toUtf8()));
    // The file holds the key text and nothing more, not even a line end.
    QCOMPARE(read_file(key_file).size(), qsizetype(sealwright::FernetKey::text_size));
    // Comparing makes sense just where trimming changes the word: " " becomes empty and "  padded
    // " becomes "padded", while the other rows skip this. Lowercasing below applies to the
    // non-ASCII and the letter case rows.
    if (word.trimmed() != word) {
        QVERIFY(read_file(key_file) != key_text_of(word.trimmed().toUtf8()));
    }
    if (word.toLower() != word) {
        QVERIFY(read_file(key_file) != key_text_of(word.toLower().toUtf8()));
    }
}

// The same word must give the same key each time, or a lost key file could not be made again from
// its word.
void KeygenTest::regenerating_from_another_word_and_back() {
    generate_key(QStringLiteral("first word"));
    const QByteArray first_key = read_file(key_file);
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    const sealwright::PageFields& decrypt = window_->decrypt_page();
    encrypt.input->setText(QStringLiteral("made under the first word"));
    press("encrypt_input_btn");
    const QString token = encrypt.output->text();
    // The token stays in this field for both decryptions below, so that the key file is all that
    // differs between them.
    decrypt.input->setText(token);

    generate_key(QStringLiteral("second word"));
    QVERIFY(read_file(key_file) != first_key);
    QCOMPARE(encrypt.output->text(), token); // results stay as they were
    // Drops the messages of the two key generations, so that the count below covers the decryption
    // alone.
    dialogs_->shown.clear();
    press("decrypt_input_btn");
    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("ERROR"));
    QVERIFY(decrypt.output->text().isEmpty());

    generate_key(QStringLiteral("first word"));
    QCOMPARE(read_file(key_file), first_key);
    press("decrypt_input_btn");
    QCOMPARE(decrypt.output->text(), QStringLiteral("made under the first word"));
}

// Two refusals, each with and without a key file, give four rows, with names such as "Cancel, no
// key file".
void KeygenTest::keygen_refusals_leave_the_key_file_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("old_key_file");
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    for (bool old_key_file : {false, true}) {
        const char* where = old_key_file ? ", key file present" : ", no key file";
        QTest::addRow("Cancel%s", where)
            << true << old_key_file << DialogKind::warning << QStringLiteral("Aborted!")
            << QStringLiteral("User aborted the keygen.");
        QTest::addRow("empty word%s", where)
            << false << old_key_file << DialogKind::error << QStringLiteral("Error")
            << QStringLiteral("I can't make a key out of nothing..\nPlease try that again.");
    }
}

void KeygenTest::keygen_refusals_leave_the_key_file() {
    QFETCH(bool, cancel);
    QFETCH(bool, old_key_file);
    QFETCH(DialogKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Not a usable key: the content matters just as bytes, so that any rewriting shows.
    const QByteArray old_content("an old key file\n, byte for byte");
    if (old_key_file) {
        write_file(key_file, old_content);
    }
    // The word is empty in both cases, so the cancel flag alone decides between the warning and
    // the error.
    dialogs_->answers.push_back({cancel, QString()});
    item<QAction>("keygen")->trigger();

    QCOMPARE(dialogs_->prompts.size(), 1u); // not asked again
    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].kind, kind);
    QCOMPARE(dialogs_->shown[0].title, title);
    QCOMPARE(dialogs_->shown[0].text, text);
    if (old_key_file) {
        QCOMPARE(read_file(key_file), old_content);
    } else {
        QVERIFY(!QFile::exists(key_file));
    }
    // Hidden entries count too, so a temporary or half-written file left behind would fail this.
    // It relies on the directory being empty when the test starts.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             old_key_file ? 1 : 0);
}

SEALWRIGHT_TEST_CLASS(KeygenTest)

#include "keygen_test.moc"
