// The window from the keyboard alone: the menu by its mnemonic and by F10, Return in each input
// field as its page's button, and where the focus goes after each message and result.
#include "tests/window/counting_appearances.h"
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

class KeyboardTest : public WindowFixture {
    Q_OBJECT

private slots:
    void menu_opens_from_the_keyboard_data();
    void menu_opens_from_the_keyboard();
    void return_in_a_field_acts_as_its_button_data();
    void return_in_a_field_acts_as_its_button();
    void copy_is_read_out();

private:
    void show_active();
};

namespace {

// What a message said, without when it was shown.
QStringList described(const std::vector<ShownDialog>& shown) {
    QStringList texts;
    for (const ShownDialog& dialog : shown) {
        texts.append(QString::number(int(dialog.kind)) + u'|' + dialog.title + u'|' + dialog.text);
    }
    return texts;
}

} // namespace

void KeyboardTest::show_active() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void KeyboardTest::menu_opens_from_the_keyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("choose"); // the key that then chooses Generate New Key
    QTest::newRow("Alt+F, then G")
        << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::AltModifier) << int(Qt::Key_G);
    // F10 opens the menu with its first item chosen.
    QTest::newRow("F10, then Return")
        << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::NoModifier) << int(Qt::Key_Return);
}

// From a field that takes typed text, the menu still opens, and the word typed into the prompt
// makes the key file.
void KeyboardTest::menu_opens_from_the_keyboard() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, choose);
    show_active();
    fields::LineField* input = field("decrypt_input_txt");
    input->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), input);

    auto* menu = item<QMenu>("new_item");
    QTest::keyClick(input, Qt::Key(key), modifiers);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(input->text().isEmpty()); // the key went to the menu, not into the field
    if (key == Qt::Key_F10) {
        QCOMPARE(menu->activeAction(), item<QAction>("keygen"));
    }
    dialogs_->answers.push_back({false, QStringLiteral("correct horse")});
    QTest::keyClick(menu, Qt::Key(choose));
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(dialogs_->prompts.size(), 1u);
    QCOMPARE(read_file(work_path(QStringLiteral("crypter.key"))), key_text_of("correct horse"));
    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("Complete!"));
}

void KeyboardTest::return_in_a_field_acts_as_its_button_data() {
    QTest::addColumn<bool>("decrypt_page");
    QTest::addColumn<bool>("key_file");
    QTest::addColumn<QString>("input");       // "token" stands for a token under the key
    QTest::addColumn<QString>("title");       // of the message; empty for a result
    QTest::addColumn<bool>("focus_to_input"); // after the message, else where it was
    for (const bool decrypt : {true, false}) {
        const QString page = decrypt ? QStringLiteral("Decrypt, ") : QStringLiteral("Encrypt, ");
        QTest::newRow(qPrintable(page + "no key file")) << decrypt << false << "some text"
                                                        << "Missing KeyFile" << false;
        QTest::newRow(qPrintable(page + "empty input"))
            << decrypt << true << QString() << "Error" << true;
        QTest::newRow(qPrintable(page + "result"))
            << decrypt << true << (decrypt ? "token" : " a text ") << QString() << false;
    }
    QTest::newRow("Decrypt, rejected token") << true << true << "not a token"
                                             << "ERROR" << true;
}

// Return in the input field and Space on the action button run the same checks in the same
// order and show the same messages; afterwards the focus is on the field to put right, or on the
// result.
void KeyboardTest::return_in_a_field_acts_as_its_button() {
    QFETCH(bool, decrypt_page);
    QFETCH(bool, key_file);
    QFETCH(QString, input);
    QFETCH(QString, title);
    QFETCH(bool, focus_to_input);
    show_active();
    if (key_file) {
        generate_key(QStringLiteral("word"));
        dialogs_->shown.clear();
    }
    item<QTabWidget>("tab_control")->setCurrentIndex(decrypt_page ? 0 : 1);
    const sealwright::PageFields& page =
        decrypt_page ? window_->decrypt_page() : window_->encrypt_page();
    auto* button = item<QPushButton>(decrypt_page ? "decrypt_input_btn" : "encrypt_input_btn");
    const QString text =
        input == QStringLiteral("token") ? token_of(key_text_of("word"), "the text") : input;
    page.input->setText(text);

    button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Space);
    const QStringList by_button = described(dialogs_->shown);
    const QString result_by_button = page.output->text();
    QWidget* focus_by_button = QApplication::focusWidget();

    dialogs_->shown.clear();
    page.output->clear();
    page.input->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), page.input);
    QTest::keyClick(page.input, Qt::Key_Return);
    const QStringList by_return = described(dialogs_->shown);
    QCOMPARE(by_return, by_button);
    QCOMPARE(page.input->text(), text);

    if (title.isEmpty()) {
        QVERIFY(by_return.isEmpty());
        QVERIFY(!page.output->text().isEmpty());
        if (decrypt_page) {
            QCOMPARE(page.output->text(), QStringLiteral("the text"));
            QCOMPARE(result_by_button, page.output->text());
        }
        // The result field takes the focus, so that a screen reader reads the result.
        QCOMPARE(focus_by_button, page.output);
        QCOMPARE(QApplication::focusWidget(), page.output);
        return;
    }
    QCOMPARE(by_return.size(), 1);
    QCOMPARE(dialogs_->shown[0].title, title);
    QVERIFY(page.output->text().isEmpty());
    QCOMPARE(focus_by_button, focus_to_input ? static_cast<QWidget*>(page.input) : button);
    QCOMPARE(QApplication::focusWidget(), page.input);
}

// Copy to Clipboard shows nothing, but a notification appears for screen readers, again at
// every copy, and it is seen by no one.
void KeyboardTest::copy_is_read_out() {
    show_active();
    auto* note = item<QLabel>("spoken_note");
    QVERIFY(!note->isVisible());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(note);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    const CountingAppearances appearances(note);
    int copies = 0;
    for (const char* copy : {"copy_decoded_clipboard_btn", "copy_encoded_clipboard_btn",
                             "copy_encoded_clipboard_btn"}) {
        auto* button = item<QPushButton>(copy);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(appearances.count(), ++copies);
        QVERIFY2(note->isVisible(), copy);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Copied to the clipboard."));
        QVERIFY(note->size().isEmpty());
        QCOMPARE(QApplication::focusWidget(), button); // the focus stays on the button
    }
    QVERIFY(dialogs_->shown.empty());
}

SEALWRIGHT_TEST_CLASS(KeyboardTest)

#include "keyboard_test.moc"
