// Texts of megabytes in the fields: each field keeps the whole text, Copy to Clipboard and the
// field's own copy give all of it, the accessible text interface reads all of it, and the field
// lays out no more than a short stretch of it around the cursor, which stays in view.
#include "core/fernet.h"
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

class LongTextTest : public WindowFixture {
    Q_OBJECT

private slots:
    void copy_gives_the_whole_result_data();
    void copy_gives_the_whole_result();
    void copy_from_the_field_itself();
    void accessible_text_reads_the_whole_text_data();
    void accessible_text_reads_the_whole_text();
    void only_a_stretch_around_the_cursor_is_laid_out_data();
    void only_a_stretch_around_the_cursor_is_laid_out();
};

namespace {

// About a million UTF-16 code units of what a hostile paste holds: several scripts, emoji with
// skin tones and joiners, flags, accents on their own, a line break and a byte order mark.
QString mixed_long_text() {
    const QString piece = QString::fromUtf16(
        u"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144 \U0001F44D\U0001F3FD "
        u"\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1F5\U0001F1F1\U0001F1E9\U0001F1EA "
        u"e\u0301 \u0395\u03BB\u03BB\u03AC\u03B4\u03B1 \u4E16\u754C "
        u"\u05E9\u05DC\u05D5\u05DD\n\uFEFF| ");
    QString text = piece.repeated(1'000'000 / piece.size() + 1);
    text.chop(text.size() - 1'000'000);
    // Cut on a surrogate's first half, the text would end in half a character.
    if (text.back().isHighSurrogate()) {
        text.chop(1);
    }
    return text;
}

QString token_of(const QByteArray& key_text, const QString& text) {
    const auto key = sealwright::parse_key(std::string_view(key_text.data(), key_text.size()));
    const QByteArray bytes = text.toUtf8();
    if (!key) {
        return {};
    }
    const auto token = sealwright::fernet_encrypt(
        *key, sealwright::as_bytes(std::string_view(bytes.data(), bytes.size())));
    return token ? QString::fromLatin1(token->data(), qsizetype(token->size())) : QString();
}

QAccessibleTextInterface* text_interface_of(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->textInterface() : nullptr;
}

} // namespace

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
    page.input->setText(decrypt_page ? token_of(key_text, text) : text);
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

void LongTextTest::copy_from_the_field_itself() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    fields::LineField* input = field("encrypt_input_txt");
    const QString text = mixed_long_text();
    input->setText(text);
    input->setFocus();

    // Select all and copy, cut, paste back: the whole text goes round, not the part in view.
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == text);
    QTest::keyClick(input, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(input->text().isEmpty());
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input->text().size(), 2 * text.size());
    QVERIFY(input->text() == text + text);
    // One undo takes back one paste, whole.
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(input->text() == text);

    // A read-only result field is copied from too.
    fields::LineField* output = field("encrypt_output_txt");
    output->setEnabled(true);
    output->setText(text);
    output->setFocus();
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == text);
    QVERIFY(dialogs_->shown.empty());
}

void LongTextTest::accessible_text_reads_the_whole_text_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible_name");
    QTest::addColumn<bool>("read_only");
    QTest::newRow("decrypt_input_txt") << "decrypt_input_txt"
                                       << "Token to decrypt" << false;
    QTest::newRow("decrypt_output_txt") << "decrypt_output_txt"
                                        << "Decrypted text" << true;
    QTest::newRow("encrypt_input_txt") << "encrypt_input_txt"
                                       << "Text to encrypt" << false;
    QTest::newRow("encrypt_output_txt") << "encrypt_output_txt"
                                        << "Encrypted token" << true;
}

void LongTextTest::accessible_text_reads_the_whole_text() {
    QFETCH(QString, name);
    QFETCH(QString, accessible_name);
    QFETCH(bool, read_only);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    fields::LineField* shown = field(qPrintable(name));
    shown->setEnabled(true);
    const QString text = mixed_long_text();
    shown->setText(text);
    shown->setCursorPosition(0);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), accessible_name);
    QCOMPARE(bool(accessible->state().readOnly), read_only);
    QCOMPARE(bool(accessible->state().editable), !read_only);
    QVERIFY(accessible->text(QAccessible::Value) == text);

    QAccessibleTextInterface* reading = text_interface_of(shown);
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

void LongTextTest::only_a_stretch_around_the_cursor_is_laid_out_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("mixed scripts and emoji") << mixed_long_text();
    QTest::newRow("ten million letters") << QString(sealwright::max_field_length, u'x');
}

void LongTextTest::only_a_stretch_around_the_cursor_is_laid_out() {
    QFETCH(QString, text);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    fields::LineField* input = field("decrypt_input_txt");
    input->setFocus();
    input->setText(text);

    // The stretch holds the cursor and a few thousand characters at most, and the cursor is
    // drawn inside the field, wherever in the text it is.
    const auto check_stretch = [&](qsizetype cursor) {
        const auto [start, end] = input->laidOutStretch();
        QVERIFY2(start <= cursor && cursor <= end,
                 qPrintable(QStringLiteral("%1 in %2 to %3").arg(cursor).arg(start).arg(end)));
        QVERIFY2(end - start <= 4096, qPrintable(QStringLiteral("%1").arg(end - start)));
        QVERIFY(input->rect().contains(input->cursorRect().center()));
    };
    QTest::keyClick(input, Qt::Key_Home);
    QCOMPARE(input->cursorPosition(), qsizetype(0));
    check_stretch(0);
    QTest::keyClick(input, Qt::Key_End);
    QCOMPARE(input->cursorPosition(), text.size());
    check_stretch(text.size());
    // A few thousand steps left from the end move into text that wasn't laid out before.
    for (int i = 0; i < 3000; ++i) {
        QTest::keyClick(input, Qt::Key_Left);
    }
    QVERIFY(input->cursorPosition() < text.size() - 2000);
    check_stretch(input->cursorPosition());
    // A click at the field's left edge puts the cursor at the first character in view, near
    // where it was.
    const qsizetype before_click = input->cursorPosition();
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(4, input->height() / 2));
    QVERIFY(input->cursorPosition() <= before_click);
    QVERIFY(input->cursorPosition() > before_click - 200);
    check_stretch(input->cursorPosition());
    QVERIFY(input->text() == text);
}

SEALWRIGHT_WINDOW_TEST_CLASS(LongTextTest)

#include "long_text_test.moc"
