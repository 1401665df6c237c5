// Encrypt, Decrypt, Copy to Clipboard and Clear on both pages.
#include "core/fernet.h"
#include "core/key_file.h"
#include "tests/window/window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

// Drives both pages through their fields and buttons, then compares the fields, the clipboard, the
// key file and the recorded dialogs with what a user should get. Qt Test fills a table from the
// slot whose name ends in _data, then runs its partner once per row, which fetches the columns by
// name. Tests of Encrypt and Decrypt set up crypter.key first, by generate_key or by writing it,
// then set an input, press the button and read the output field or dialogs_->shown. The dialogs
// are recorded in order, so a test can count them and tell the first from the second.
class PageActionsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void round_trip_through_both_pages_data();
    void round_trip_through_both_pages();
    void encrypting_twice_gives_fresh_tokens();
    void token_from_another_fernet_implementation_data();
    void token_from_another_fernet_implementation();
    void failures_show_their_dialog_data();
    void failures_show_their_dialog();
    void failed_decrypt_keeps_the_earlier_result();
    void failed_encrypt_keeps_the_earlier_token_data();
    void failed_encrypt_keeps_the_earlier_token();
    void copy_puts_the_whole_result_on_the_clipboard_data();
    void copy_puts_the_whole_result_on_the_clipboard();
    void clear_on_a_page_never_used_data();
    void clear_on_a_page_never_used();
    void long_text_round_trip();
};

namespace {

// The state of crypter.key before the button is pressed. none and folder both lead to the "Missing
// KeyFile" dialog, while empty is a file that exists with no bytes in it and counts as an invalid
// key.
enum class KeySetup { none, folder, valid, not_a_key, empty, unreadable };
// How the content column becomes the typed input: as it stands, or as the plaintext of a token
// made under another key, of one changed afterwards, or of one whose bytes are not UTF-8.
enum class Input { text, token_under_other_key, altered_token, token_of_bytes };
// What goes wrong before the second Encrypt.
enum class Mishap { input_emptied, key_file_removed, key_file_not_a_key, folder_for_key_file };

} // namespace

// Qt needs these declarations to carry the enums in a test table's columns. They must stand
// outside any namespace and after the enums, which is why the unnamed namespace is closed above
// and opened again below.
Q_DECLARE_METATYPE(KeySetup)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Mishap)

namespace {

// A relative name, so it is looked up in the current directory, both by the file calls here and by
// write_file's callers that pass it on.
const QString key_file = QStringLiteral("crypter.key");
// The expected dialog texts from here on are compared whole, so a change of wording, line break or
// punctuation in the window has to be repeated here.
const QString missing_key_text = QStringLiteral(
    "Can't find any encryption keys!\nYou need to generate a KEY first in File Menu..");
const QString empty_encrypt_text =
    QStringLiteral("I would need at least something to encrypt..\nPlease try that again.");
const QString empty_decrypt_text = QStringLiteral(
    "I would need at least something to be able to decrypt..\nPlease try that again.");
const QString rejected_token_text = QStringLiteral(
    "Decryption Error!!\n\nUnable to DeCrypt the input with the secret key stored in "
    "crypter.key\n\nThe current KEY does not match..");
const QString unreadable_key_text = QStringLiteral(
    "Can't read the key file crypter.key!\nCheck that it is a readable file, then try that again.");
const QString rejected_key_text =
    QStringLiteral("The key file crypter.key doesn't hold a valid key!\nGenerate the KEY again "
                   "from your personal word in File Menu..");
const QString not_text_text =
    QStringLiteral("The token is valid, but what it holds is not text (it isn't UTF-8).\nIt was "
                   "made by another program and can't be shown here.");

// Tells whether text is made only of URL-safe base64 characters, with "=" as padding. It checks
// the alphabet alone, not the length or where the padding stands. The test for empty is needed
// because all_of is true for an empty range, and a page that produced nothing would pass as a
// token.
bool is_token_text(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'_' || c == u'=';
    });
}

} // namespace

void PageActionsTest::round_trip_through_both_pages_data() {
    QTest::addColumn<QString>("text");
    // Covers characters of one to four UTF-8 bytes; the last symbol is also two QChars. The blanks
    // at the ends show that the text to encrypt is not trimmed.
    QTest::newRow("blanks at both ends, non-ASCII")
        << QString::fromUtf8("  Grüße, Ελλάδα, 世界 — ☃ 🙂  ");
    // A single blank is text to encrypt, not the empty input that gets an error dialog.
    QTest::newRow("one blank") << QStringLiteral(" ");
    QTest::newRow("tabs and quotes") << QStringLiteral("\t\"quoted\" and 'single'\t");
    // A one-line field shows a line break as a blank but keeps it in its text.
    QTest::newRow("pasted line breaks") << QStringLiteral("first line\nsecond line\r\n");
    // A decoder drops a leading byte order mark unless told to keep it; it is part of the text.
    QTest::newRow("leading byte order mark") << QChar(0xFEFF) + QStringLiteral("after the mark");
}

// Takes a text from the Encrypt page to the Decrypt page over the clipboard, as a user would, and
// expects it back unchanged.
void PageActionsTest::round_trip_through_both_pages() {
    QFETCH(QString, text);
    generate_key(QStringLiteral("round trip"));
    // Forgets whatever generate_key caused to be shown, so that the check for no dialogs at the
    // end speaks of the two pages alone.
    dialogs_->shown.clear();
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    const sealwright::PageFields& decrypt = window_->decrypt_page();

    encrypt.input->setText(text);
    press("encrypt_input_btn");
    const QString token = encrypt.output->text();
    QVERIFY2(is_token_text(token), qPrintable(token));
    QVERIFY(encrypt.output->isEnabled() && encrypt.output->isReadOnly());

    press("copy_encoded_clipboard_btn");
    QCOMPARE(QGuiApplication::clipboard()->text(), token);
    // Pasting inserts at the cursor, so the field equals the token only because it was empty until
    // now.
    decrypt.input->paste();
    QCOMPARE(decrypt.input->text(), token);
    press("decrypt_input_btn");
    QCOMPARE(decrypt.output->text(), text);
    QVERIFY(decrypt.output->isEnabled() && decrypt.output->isReadOnly());

    // Inputs stay as they were, the page shown doesn't change, and nothing was said.
    QCOMPARE(encrypt.input->text(), text);
    QCOMPARE(decrypt.input->text(), token);
    QCOMPARE(item<QTabWidget>("tab_control")->currentIndex(), 0);
    QVERIFY(dialogs_->shown.empty());
}

// Each Fernet token has its own random initialization vector, so the same text under the same key
// must give two different tokens, and both must decrypt.
void PageActionsTest::encrypting_twice_gives_fresh_tokens() {
    generate_key(QStringLiteral("twice"));
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    const sealwright::PageFields& decrypt = window_->decrypt_page();
    encrypt.input->setText(QStringLiteral("same text"));
    press("encrypt_input_btn");
    const QString first = encrypt.output->text();
    press("encrypt_input_btn");
    const QString second = encrypt.output->text();
    QVERIFY(first != second);
    // Equal length follows from equal text: "same text" is 9 bytes and fills one padded block of
    // 16, with 57 bytes around it that makes 73, and base64 turns them into 100 characters both
    // times.
    QCOMPARE(second.size(), first.size()); // replaced, not appended

    for (const QString& token : {first, second}) {
        decrypt.input->setText(token);
        press("decrypt_input_btn");
        QCOMPARE(decrypt.output->text(), QStringLiteral("same text"));
    }
}

void PageActionsTest::token_from_another_fernet_implementation_data() {
    QTest::addColumn<QString>("pasted");
    // The Fernet specification's own example.
    const QString token = QStringLiteral(
        "gAAAAAAdwJ6wAAECAwQFBgcICQoLDA0ODy021cpGVWKZ_eEwCGM4BLLF_5CV9dOPmrhuVUPgJobwOz7JcbmrR64jV"
        "mpU4IwqDA==");
    QTest::newRow("as published") << token;
    // Blanks picked up while copying a token are ignored on Decrypt, unlike the blanks of a text
    // on Encrypt, which belong to it.
    QTest::newRow("with blanks around it") << QStringLiteral("  ") + token + QStringLiteral(" ");
}

// Writes the key that goes with the example straight into the file, as no personal word is known
// for it. The token carries an old time stamp, so its success also shows that Decrypt sets no age
// limit.
void PageActionsTest::token_from_another_fernet_implementation() {
    QFETCH(QString, pasted);
    write_file(key_file, "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=");
    window_->decrypt_page().input->setText(pasted);
    press("decrypt_input_btn");
    QCOMPARE(window_->decrypt_page().output->text(), QStringLiteral("hello"));
    QVERIFY(dialogs_->shown.empty());
}

// Builds one row per failure. The order of the values streamed into a row must be that of the
// columns declared here, and the names must match the QFETCH lines of the test.
void PageActionsTest::failures_show_their_dialog_data() {
    QTest::addColumn<bool>("on_encrypt");
    QTest::addColumn<KeySetup>("key");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Rows for a key file that can't be found, which get a warning where the other failures get an
    // error. The two with empty input fix the order of the checks: a missing key is reported
    // before an empty input.
    const auto missing = [](const char* name, bool on_encrypt, KeySetup key, const char* input) {
        QTest::newRow(name) << on_encrypt << key << Input::text << QByteArray(input)
                            << DialogKind::warning << QStringLiteral("Missing KeyFile")
                            << missing_key_text;
    };
    missing("Encrypt, no key file", true, KeySetup::none, "text");
    missing("Encrypt, no key file, empty input", true, KeySetup::none, "");
    missing("Decrypt, no key file, empty input", false, KeySetup::none, "");
    // A folder of that name is no key file, so it is reported as missing and not as unreadable.
    missing("Decrypt, a folder named crypter.key", false, KeySetup::folder, "gAAAAABo");

    const auto row = [](const char* name, bool on_encrypt, KeySetup key, Input input,
                        const QByteArray& content, const QString& title, const QString& text) {
        QTest::newRow(name) << on_encrypt << key << input << content << DialogKind::error << title
                            << text;
    };
    const QString error = QStringLiteral("Error");
    row("Encrypt, empty input", true, KeySetup::valid, Input::text, "", error, empty_encrypt_text);
    row("Decrypt, empty input", false, KeySetup::valid, Input::text, "", error, empty_decrypt_text);
    // The key file is read before the input is looked at, and parsed after.
    row("Encrypt, key file not a key, empty input", true, KeySetup::not_a_key, Input::text, "",
        error, empty_encrypt_text);
    // With two things wrong at once, the unreadable file is what gets reported, since reading it
    // comes before the look at the input. With a readable file that holds no key, as in the row
    // above, the empty input is reported instead.
    row("Decrypt, unreadable key file, empty input", false, KeySetup::unreadable, Input::text, "",
        QStringLiteral("Unreadable KeyFile"), unreadable_key_text);
    row("Encrypt, unreadable key file", true, KeySetup::unreadable, Input::text, "text",
        QStringLiteral("Unreadable KeyFile"), unreadable_key_text);

    const QString bad_token = QStringLiteral("ERROR");
    row("Decrypt, not a token", false, KeySetup::valid, Input::text, "hello there", bad_token,
        rejected_token_text);
    row("Decrypt, token made under another key", false, KeySetup::valid,
        Input::token_under_other_key, "secret", bad_token, rejected_token_text);
    row("Decrypt, altered token", false, KeySetup::valid, Input::altered_token, "secret", bad_token,
        rejected_token_text);

    const QString bad_key = QStringLiteral("Invalid KeyFile");
    row("Encrypt, key file not a key", true, KeySetup::not_a_key, Input::text, "text", bad_key,
        rejected_key_text);
    row("Encrypt, empty key file", true, KeySetup::empty, Input::text, "text", bad_key,
        rejected_key_text);
    // The token wouldn't fit the valid key either, yet the dialog is about the key file: the key
    // is parsed before the token is checked against it.
    row("Decrypt, key file not a key", false, KeySetup::not_a_key, Input::token_under_other_key,
        "secret", bad_key, rejected_key_text);

    const QString not_text = QStringLiteral("Not a Text");
    // The tokens of these four rows are genuine and made under the right key, so decrypting
    // succeeds and only the step from bytes to text fails. The byte 0xFF occurs nowhere in UTF-8.
    row("Decrypt, plaintext with a stray byte", false, KeySetup::valid, Input::token_of_bytes,
        "ok \xff", not_text, not_text_text);
    // 0xC3 opens a sequence of two bytes, and the text ends before the second.
    row("Decrypt, plaintext with a cut-off sequence", false, KeySetup::valid, Input::token_of_bytes,
        "caf\xc3", not_text, not_text_text);
    // 0xC0 0xAF would decode to "/" (0x2F), which must be written as one byte; a strict decoder
    // refuses the longer form.
    row("Decrypt, plaintext with an overlong form", false, KeySetup::valid, Input::token_of_bytes,
        "\xc0\xaf", not_text, not_text_text);
    // These three bytes would decode to U+D800, half of a surrogate pair, which UTF-8 may not
    // encode.
    row("Decrypt, plaintext with a surrogate", false, KeySetup::valid, Input::token_of_bytes,
        "\xed\xa0\x80", not_text, not_text_text);
}

// Sets up the key file and the input from the row, presses the button of the page under test and
// expects exactly one dialog and no change to the page.
void PageActionsTest::failures_show_their_dialog() {
    QFETCH(bool, on_encrypt);
    QFETCH(KeySetup, key);
    QFETCH(Input, input);
    QFETCH(QByteArray, content);
    QFETCH(DialogKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);

    const QByteArray valid_key = key_text_of("the key");
    switch (key) {
    case KeySetup::none:
        break;
    case KeySetup::folder:
        QVERIFY(QDir().mkdir(key_file));
        break;
    case KeySetup::valid:
        write_file(key_file, valid_key);
        break;
    case KeySetup::not_a_key:
        write_file(key_file, "this is not a key");
        break;
    case KeySetup::empty:
        write_file(key_file, "");
        break;
    case KeySetup::unreadable:
        // A regular file whose reading fails, also for root.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), key_file));
        break;
    }
    QString typed;
    switch (input) {
    case Input::text:
        typed = QString::fromUtf8(content);
        break;
    case Input::token_under_other_key:
        typed = token_of(key_text_of("another key"), content);
        break;
    case Input::altered_token:
        typed = token_of(valid_key, content);
        // Swaps one character for another of the same alphabet, so the token still decodes and
        // only its signature is wrong. Character 20 carries bits 120 to 125, the start of byte 15,
        // which lies in the initialization vector (bytes 9 to 24). The choice between A and B
        // makes sure that the character really changes.
        typed[20] = typed[20] == u'A' ? u'B' : u'A';
        break;
    case Input::token_of_bytes:
        typed = token_of(valid_key, content);
        break;
    }

    const sealwright::PageFields& page =
        on_encrypt ? window_->encrypt_page() : window_->decrypt_page();
    page.input->setText(typed);
    press(on_encrypt ? "encrypt_input_btn" : "decrypt_input_btn");

    // A failed check returns from the test, so front() below is reached only when there is a
    // dialog to look at.
    QCOMPARE(dialogs_->shown.size(), 1u);
    const ShownDialog& shown = dialogs_->shown.front();
    QCOMPARE(shown.kind, kind);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, text);
    // Nothing changed: the result field is still empty and disabled, the input as typed.
    QVERIFY(page.output->text().isEmpty());
    QVERIFY(!page.output->isEnabled());
    QCOMPARE(page.input->text(), typed);
}

void PageActionsTest::failed_decrypt_keeps_the_earlier_result() {
    write_file(key_file, key_text_of("kept"));
    const sealwright::PageFields& decrypt = window_->decrypt_page();
    decrypt.input->setText(token_of(key_text_of("kept"), "the earlier result"));
    press("decrypt_input_btn");
    QCOMPARE(decrypt.output->text(), QStringLiteral("the earlier result"));

    // Two failures of different kinds follow on the same page: first a bad token with the key in
    // place, then the same input with the key file gone. Neither may touch the result already
    // shown.
    decrypt.input->setText(QStringLiteral("no token at all"));
    press("decrypt_input_btn");
    QVERIFY(QFile::remove(key_file));
    press("decrypt_input_btn");

    QCOMPARE(dialogs_->shown.size(), 2u);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("ERROR"));
    QCOMPARE(dialogs_->shown[1].title, QStringLiteral("Missing KeyFile"));
    QCOMPARE(decrypt.output->text(), QStringLiteral("the earlier result"));
    QVERIFY(decrypt.output->isEnabled() && decrypt.output->isReadOnly());
}

void PageActionsTest::failed_encrypt_keeps_the_earlier_token_data() {
    QTest::addColumn<Mishap>("mishap");
    QTest::addColumn<QString>("title");
    QTest::newRow("input emptied") << Mishap::input_emptied << QStringLiteral("Error");
    QTest::newRow("key file removed")
        << Mishap::key_file_removed << QStringLiteral("Missing KeyFile");
    QTest::newRow("key file not a key")
        << Mishap::key_file_not_a_key << QStringLiteral("Invalid KeyFile");
    QTest::newRow("a folder in the key file's place")
        << Mishap::folder_for_key_file << QStringLiteral("Missing KeyFile");
}

void PageActionsTest::failed_encrypt_keeps_the_earlier_token() {
    QFETCH(Mishap, mishap);
    QFETCH(QString, title);
    write_file(key_file, key_text_of("kept"));
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    encrypt.input->setText(QStringLiteral("the earlier text"));
    press("encrypt_input_btn");
    const QString token = encrypt.output->text();
    QVERIFY2(is_token_text(token), qPrintable(token));

    switch (mishap) {
    case Mishap::input_emptied:
        encrypt.input->clear();
        break;
    case Mishap::key_file_removed:
        QVERIFY(QFile::remove(key_file));
        break;
    case Mishap::key_file_not_a_key:
        write_file(key_file, "this is not a key");
        break;
    case Mishap::folder_for_key_file:
        // The file has to go first, as a folder can't be made under a name that is taken.
        QVERIFY(QFile::remove(key_file));
        QVERIFY(QDir().mkdir(key_file));
        break;
    }
    // Read after the mishap, because one of the mishaps empties the input; the failed Encrypt must
    // leave the field as it was just before the press.
    const QString typed = encrypt.input->text();
    press("encrypt_input_btn");

    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].title, title);
    QCOMPARE(encrypt.output->text(), token);
    QVERIFY(encrypt.output->isEnabled() && encrypt.output->isReadOnly());
    QCOMPARE(encrypt.input->text(), typed);
}

void PageActionsTest::copy_puts_the_whole_result_on_the_clipboard_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("output");
    // A decrypted text is marked so that clipboard managers keep no history of it; a token is
    // made to be passed on and goes as plain text alone.
    QTest::addColumn<bool>("marked_secret");
    QTest::newRow("Decrypt page") << "copy_decoded_clipboard_btn"
                                  << "decrypt_output_txt" << true;
    QTest::newRow("Encrypt page") << "copy_encoded_clipboard_btn"
                                  << "encrypt_output_txt" << false;
}

void PageActionsTest::copy_puts_the_whole_result_on_the_clipboard() {
    QFETCH(QString, button);
    QFETCH(QString, output);
    QFETCH(bool, marked_secret);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString secret_mark = QStringLiteral("x-kde-passwordManagerHint");
    // Checks what other programs are offered on the clipboard, beyond its text. The check for null
    // comes first since the lines after it use the pointer. For a format that isn't there, data()
    // gives an empty array, so an unmarked copy is compared with that.
    const auto check_formats = [&](const QString& text) {
        const QMimeData* data = clipboard->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasText());
        QCOMPARE(data->text(), text);
        QCOMPARE(data->hasFormat(secret_mark), marked_secret);
        QCOMPARE(data->data(secret_mark), marked_secret ? QByteArray("secret") : QByteArray());
    };

    // An empty, still disabled result field gives an empty clipboard.
    press(qPrintable(button));
    QCOMPARE(clipboard->text(), QString());
    check_formats(QString());
    QVERIFY(!field(qPrintable(output))->isEnabled());

    // A result far wider than the field goes on the clipboard whole.
    const QString wide = QStringLiteral("0123456789").repeated(500);
    // Puts the result into the field directly, so neither a key nor a token is needed; only the
    // copying is tested. The text is 5000 characters long.
    field(qPrintable(output))->setText(wide);
    press(qPrintable(button));
    QCOMPARE(clipboard->text(), wide);
    check_formats(wide);
    QVERIFY(dialogs_->shown.empty());
}

void PageActionsTest::clear_on_a_page_never_used_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("other_page");
    // The button names don't tell the pages apart: clear_btn belongs to Decrypt and clear_btn2 to
    // Encrypt. In both lists the input comes first and the output second, and the test relies on
    // these positions.
    QTest::newRow("Decrypt page") << "clear_btn"
                                  << QStringList{"decrypt_input_txt", "decrypt_output_txt"}
                                  << QStringList{"encrypt_input_txt", "encrypt_output_txt"};
    QTest::newRow("Encrypt page") << "clear_btn2"
                                  << QStringList{"encrypt_input_txt", "encrypt_output_txt"}
                                  << QStringList{"decrypt_input_txt", "decrypt_output_txt"};
}

void PageActionsTest::clear_on_a_page_never_used() {
    QFETCH(QString, button);
    QFETCH(QStringList, page);
    QFETCH(QStringList, other_page);
    field(qPrintable(page[0]))->setText(QStringLiteral("typed"));
    field(qPrintable(other_page[0]))->setText(QStringLiteral("other page"));
    // The clipboard may still hold something from an earlier test, so it is compared with its own
    // earlier text and not with an empty one.
    const QString clipboard_before = QGuiApplication::clipboard()->text();

    press(qPrintable(button));

    fields::LineField* output = field(qPrintable(page[1]));
    QVERIFY(field(qPrintable(page[0]))->text().isEmpty());
    QVERIFY(output->text().isEmpty());
    // Clear leaves the output enabled, even though no result was ever shown in it. On the other
    // page the output is still disabled, as at the start.
    QVERIFY(output->isEnabled() && output->isReadOnly());
    // Nothing else is touched.
    QCOMPARE(field(qPrintable(other_page[0]))->text(), QStringLiteral("other page"));
    QVERIFY(!field(qPrintable(other_page[1]))->isEnabled());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard_before);
    QVERIFY(!QFile::exists(key_file));
    QVERIFY(dialogs_->shown.empty());
    // No undo brings the cleared input back.
    fields::LineField* input = field(qPrintable(page[0]));
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->text(), QString());
}

void PageActionsTest::long_text_round_trip() {
    // Far beyond QLineEdit's default limit of 32767 characters, with multi-byte characters.
    QString text = QString::fromUtf8("Grüße, 世界! ").repeated(10000);
    // The pattern has 11 characters, so 110000 are cut to 100000: 9090 whole patterns and ten
    // characters more. None of them is a surrogate pair, so the cut can't split a character.
    text.truncate(100000);
    QCOMPARE(text.size(), 100000);
    generate_key(QStringLiteral("long"));
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    const sealwright::PageFields& decrypt = window_->decrypt_page();

    // A long text takes a visible moment: the wait cursor is up while the result is put in
    // place, and gone again afterwards.
    std::vector<bool> waiting_when_shown;
    // Records, at the moment a result arrives, whether the wait cursor is up; after press returns
    // it would be too late to see. One change of each output is expected, hence the two entries
    // compared further down.
    for (const fields::LineField* output : {encrypt.output, decrypt.output}) {
        connect(output, &fields::LineField::textChanged, this, [&waiting_when_shown] {
            waiting_when_shown.push_back(QApplication::overrideCursor() != nullptr &&
                                         QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        });
    }

    encrypt.input->setText(text);
    QCOMPARE(encrypt.input->text().size(), text.size());
    press("encrypt_input_btn");
    // The padding adds 1 to 16 bytes, so a text that fills its last block gets another one. The
    // count is of UTF-8 bytes, not characters: 9090 patterns of 17 bytes and 16 more are 154546
    // bytes, which gives 9660 blocks.
    const qsizetype blocks = text.toUtf8().size() / 16 + 1;
    // The 57 bytes are the version (1), time stamp (8), initialization vector (16) and signature
    // (32). Adding 2 before dividing rounds up to whole groups of three bytes, each of which
    // becomes four characters: 57 + 154560 is 154617 bytes, so 51539 groups and 206156 characters.
    const qsizetype token_size = 4 * ((57 + 16 * blocks + 2) / 3);
    QCOMPARE(encrypt.output->text().size(), token_size);

    press("copy_encoded_clipboard_btn");
    QCOMPARE(QGuiApplication::clipboard()->text().size(), token_size);
    decrypt.input->paste();
    QCOMPARE(decrypt.input->text().size(), token_size);
    press("decrypt_input_btn");
    QCOMPARE(decrypt.output->text(), text);
    press("copy_decoded_clipboard_btn");
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(waiting_when_shown, (std::vector<bool>{true, true}));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // A long token that is rejected: the message never comes under the wait cursor.
    QString altered = decrypt.input->text();
    // Character 100 begins at byte 75, within the encrypted text, which starts at byte 25. The
    // token keeps its length and alphabet and is refused for its signature.
    altered[100] = altered[100] == u'A' ? u'B' : u'A';
    decrypt.input->setText(altered);
    dialogs_->shown.clear();
    press("decrypt_input_btn");
    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("ERROR"));
    QVERIFY(!dialogs_->shown[0].under_wait_cursor);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // The rejected token leaves the long result of the earlier Decrypt in place.
    QCOMPARE(decrypt.output->text(), text);
}

SEALWRIGHT_TEST_CLASS(PageActionsTest)

#include "page_actions_test.moc"
