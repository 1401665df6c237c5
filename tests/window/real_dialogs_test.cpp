// The real message boxes and word prompt, driven as a user would.
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

class RealDialogsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void real_message_boxes_data();
    void real_message_boxes();
    void real_word_prompt_makes_the_key();
    void real_word_prompt_cancelled();
    void real_word_prompt_takes_a_word_of_any_length();
    void real_dialogs_show_markup_as_text();
};

namespace {

// Answers the modal dialogs of one test. Its timers go with it, so that a test that ends early
// (a failed check returns at once) leaves nothing behind to fire into the next test, where the
// references its handlers hold would be gone. Declare it after what its handlers refer to.
class ModalAnswers {
public:
    // Calls handle with the next modal dialog other than skip, once it is shown. handle must
    // close it. Gives up after 10 s, so that a dialog that never comes can't catch a later one.
    void on_next_modal(std::function<void(QWidget*)> handle, const QWidget* skip = nullptr) {
        auto* timer = new QTimer(&timers_);
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, handle, skip, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            if (++*tries > 1000) {
                timer->stop();
                timer->deleteLater();
                return;
            }
            if (modal == nullptr || modal == skip || !modal->isVisible()) {
                return;
            }
            timer->stop();
            timer->deleteLater();
            handle(modal);
        });
        timer->start(10);
    }

private:
    QObject timers_; // the parent of every timer, which deletes them with it
};

struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

// Reads a message box and presses its OK button.
std::function<void(QWidget*)> read_and_press_ok(SeenBox& seen) {
    return [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.append(box->standardButton(button));
        }
        box->button(QMessageBox::Ok)->click();
    };
}

} // namespace

void RealDialogsTest::real_message_boxes_data() {
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("information") << DialogKind::information << QMessageBox::Information;
    QTest::newRow("warning") << DialogKind::warning << QMessageBox::Warning;
    QTest::newRow("error") << DialogKind::error << QMessageBox::Critical;
}

void RealDialogsTest::real_message_boxes() {
    QFETCH(DialogKind, kind);
    QFETCH(QMessageBox::Icon, icon);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    sealwright::MessageBoxDialogs dialogs(window_.get());
    SeenBox seen;
    ModalAnswers answers;
    answers.on_next_modal(read_and_press_ok(seen));

    const QString title = QStringLiteral("A Title");
    const QString text = QStringLiteral("First line..\n\nThird line, <b>not</b> markup");
    switch (kind) {
    case DialogKind::information:
        dialogs.information(title, text);
        break;
    case DialogKind::warning:
        dialogs.warning(title, text);
        break;
    case DialogKind::error:
        dialogs.error(title, text);
        break;
    }
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

void RealDialogsTest::real_word_prompt_makes_the_key() {
    sealwright::MainWindow window(test_resources()); // with the real dialogs
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString word = QStringLiteral("typed word");

    struct {
        bool seen = false;
        QString title;
        QString label;
        QLineEdit::EchoMode mode = QLineEdit::Normal;
        QString shown_while_typing;
        bool has_cancel = false;
    } prompt;
    SeenBox complete;
    ModalAnswers answers;
    answers.on_next_modal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        auto* entry = modal->findChild<QLineEdit*>();
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        if (dialog == nullptr || entry == nullptr || buttons == nullptr) {
            modal->close();
            return;
        }
        prompt.seen = true;
        prompt.title = dialog->windowTitle();
        prompt.label = dialog->labelText();
        prompt.mode = entry->echoMode();
        prompt.has_cancel = buttons->button(QDialogButtonBox::Cancel) != nullptr;
        QTest::keyClicks(entry, word);
        prompt.shown_while_typing = entry->displayText();
        answers.on_next_modal(read_and_press_ok(complete), modal);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    window.findChild<QAction*>(QStringLiteral("keygen"))->trigger();

    QVERIFY(prompt.seen);
    QCOMPARE(prompt.title, QStringLiteral("Secret Key"));
    QCOMPARE(prompt.label, QStringLiteral("Enter a personal Key"));
    QCOMPARE(prompt.mode, QLineEdit::Password);
    QVERIFY(!prompt.shown_while_typing.contains(QStringLiteral("typed")));
    QVERIFY(prompt.has_cancel);
    QVERIFY(complete.seen);
    QCOMPARE(complete.title, QStringLiteral("Complete!"));
    QCOMPARE(complete.icon, QMessageBox::Information);
    QVERIFY(!complete.text.contains(word));
    QCOMPARE(read_file(QStringLiteral("crypter.key")), key_text_of("typed word"));
}

void RealDialogsTest::real_word_prompt_cancelled() {
    sealwright::MainWindow window(test_resources());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SeenBox aborted;
    bool prompted = false;
    ModalAnswers answers;
    answers.on_next_modal([&](QWidget* modal) {
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        prompted = qobject_cast<QInputDialog*>(modal) != nullptr && buttons != nullptr;
        if (!prompted) {
            modal->close();
            return;
        }
        QTest::keyClicks(modal->findChild<QLineEdit*>(), QStringLiteral("never used"));
        answers.on_next_modal(read_and_press_ok(aborted), modal);
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    window.findChild<QAction*>(QStringLiteral("keygen"))->trigger();

    QVERIFY(prompted);
    QVERIFY(aborted.seen);
    QCOMPARE(aborted.title, QStringLiteral("Aborted!"));
    QCOMPARE(aborted.text, QStringLiteral("User aborted the keygen."));
    QCOMPARE(aborted.icon, QMessageBox::Warning);
    QVERIFY(!QFile::exists(QStringLiteral("crypter.key")));
}

void RealDialogsTest::real_word_prompt_takes_a_word_of_any_length() {
    // Longer than the 32767 characters at which an entry field cuts its text by default: a word
    // cut short would make the key from another word than the one pasted.
    QString word;
    while (word.size() < 40'003) {
        word += QString::fromUtf8("Wörter %1, ").arg(word.size());
    }
    word.truncate(40'003);
    QGuiApplication::clipboard()->setText(word);
    sealwright::MainWindow window(test_resources());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    qsizetype pasted = -1;
    SeenBox complete;
    ModalAnswers answers;
    answers.on_next_modal([&](QWidget* modal) {
        auto* entry = modal->findChild<QLineEdit*>();
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        if (qobject_cast<QInputDialog*>(modal) == nullptr || entry == nullptr ||
            buttons == nullptr) {
            modal->close();
            return;
        }
        QTest::keySequence(entry, QKeySequence::Paste);
        pasted = entry->text().size();
        answers.on_next_modal(read_and_press_ok(complete), modal);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    window.findChild<QAction*>(QStringLiteral("keygen"))->trigger();

    QCOMPARE(pasted, 40'003);
    QVERIFY(complete.seen);
    QCOMPARE(complete.title, QStringLiteral("Complete!"));
    QCOMPARE(read_file(QStringLiteral("crypter.key")), key_text_of(word.toUtf8()));
}

void RealDialogsTest::real_dialogs_show_markup_as_text() {
    // A translation may hold markup; a label would take it as rich text, and read the image
    // it names (from a FIFO, a start that never ends; from /dev/zero, memory without end).
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    sealwright::MessageBoxDialogs dialogs(window_.get());
    const QString markup = QStringLiteral("<b>Enter</b> <img src=\"/sealwright-none.png\">");
    // The text of each label of the next dialog, and whether it was shown as written.
    struct Label {
        QString text;
        bool plain;
    };
    QList<Label> labels;
    const auto read_labels = [&labels](QWidget* modal) {
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                labels.append({label->text(), label->textFormat() == Qt::PlainText});
            }
        }
        modal->close();
    };

    ModalAnswers answers;
    answers.on_next_modal(read_labels);
    static_cast<void>(dialogs.ask_word(QStringLiteral("Title"), markup));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].text, markup);
    QVERIFY(labels[0].plain);

    labels.clear();
    answers.on_next_modal(read_labels);
    dialogs.warning(QStringLiteral("Title"), markup);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].text, markup);
    QVERIFY(labels[0].plain);
}

SEALWRIGHT_WINDOW_TEST_CLASS(RealDialogsTest)

#include "real_dialogs_test.moc"
