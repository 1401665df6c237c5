// The real message boxes and word prompt, driven as a user would.
#include "tests/window/memory_search.h"
#include "tests/window/window_fixture.h"
#include "window/message_box_dialogs.h"
#include "window/word_prompt/word_prompt.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

class RealDialogsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void real_message_boxes_data();
    void real_message_boxes();
    void real_word_prompt_makes_the_key();
    void real_word_prompt_cancelled_data();
    void real_word_prompt_cancelled();
    void real_word_prompt_takes_a_word_of_any_length();
    void no_copy_of_the_word_is_left_after_keygen();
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

// The word prompt's parts, or nulls when modal is not the prompt.
struct PromptParts {
    sealwright::WordPrompt* prompt = nullptr;
    fields::LineField* field = nullptr;
    QDialogButtonBox* buttons = nullptr;
    QLabel* label = nullptr;

    explicit PromptParts(QWidget* modal)
        : prompt(qobject_cast<sealwright::WordPrompt*>(modal)),
          field(modal->findChild<fields::LineField*>(QStringLiteral("word_field"))),
          buttons(modal->findChild<QDialogButtonBox*>()),
          label(modal->findChild<QLabel*>(QStringLiteral("word_label"))) {}
    [[nodiscard]] bool complete() const {
        return prompt != nullptr && field != nullptr && buttons != nullptr && label != nullptr;
    }
};

namespace {

// What "Generate New Key" with the real dialogs came to: whether its word prompt was shown, and
// the message box after it.
struct RealKeygen {
    bool prompted = false;
    SeenBox after;
};

// Shows window, which has the real dialogs, and runs its "Generate New Key". The word prompt it
// opens is handed with its parts to answer, which must close it; the message box after it is
// read and its OK pressed. Any other modal dialog in the prompt's place is closed.
RealKeygen keygen_with_real_dialogs(sealwright::MainWindow& window,
                                    const std::function<void(const PromptParts&)>& answer) {
    RealKeygen seen;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return seen;
    }
    ModalAnswers answers;
    answers.on_next_modal([&](QWidget* modal) {
        const PromptParts parts(modal);
        seen.prompted = parts.complete();
        if (!seen.prompted) {
            modal->close();
            return;
        }
        answers.on_next_modal(read_and_press_ok(seen.after), modal);
        answer(parts);
    });
    window.findChild<QAction*>(QStringLiteral("keygen"))->trigger();
    return seen;
}

} // namespace

void RealDialogsTest::real_word_prompt_makes_the_key() {
    sealwright::MainWindow window(test_resources()); // with the real dialogs
    const QString word = QStringLiteral("typed word");
    struct {
        QString title;
        QString label;
        bool masked = false;
        bool has_cancel = false;
    } prompt;
    const RealKeygen seen = keygen_with_real_dialogs(window, [&](const PromptParts& parts) {
        prompt.title = parts.prompt->windowTitle();
        prompt.label = parts.label->text();
        prompt.masked = parts.field->isMasked();
        prompt.has_cancel = parts.buttons->button(QDialogButtonBox::Cancel) != nullptr;
        QTest::keyClicks(parts.field, word);
        // Enter presses OK, as in any dialog.
        QTest::keyClick(parts.field, Qt::Key_Return);
    });

    QVERIFY(seen.prompted);
    QCOMPARE(prompt.title, QStringLiteral("Secret Key"));
    QCOMPARE(prompt.label, QStringLiteral("Enter a personal Key"));
    QVERIFY(prompt.masked);
    QVERIFY(prompt.has_cancel);
    QVERIFY(seen.after.seen);
    QCOMPARE(seen.after.title, QStringLiteral("Complete!"));
    QCOMPARE(seen.after.icon, QMessageBox::Information);
    QVERIFY(!seen.after.text.contains(word));
    QCOMPARE(read_file(QStringLiteral("crypter.key")), key_text_of("typed word"));
}

void RealDialogsTest::real_word_prompt_cancelled_data() {
    QTest::addColumn<bool>("by_escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void RealDialogsTest::real_word_prompt_cancelled() {
    QFETCH(bool, by_escape);
    sealwright::MainWindow window(test_resources());
    const RealKeygen seen = keygen_with_real_dialogs(window, [by_escape](const PromptParts& parts) {
        QTest::keyClicks(parts.field, QStringLiteral("never used"));
        if (by_escape) {
            QTest::keyClick(parts.field, Qt::Key_Escape);
        } else {
            parts.buttons->button(QDialogButtonBox::Cancel)->click();
        }
    });

    QVERIFY(seen.prompted);
    QVERIFY(seen.after.seen);
    QCOMPARE(seen.after.title, QStringLiteral("Aborted!"));
    QCOMPARE(seen.after.text, QStringLiteral("User aborted the keygen."));
    QCOMPARE(seen.after.icon, QMessageBox::Warning);
    QVERIFY(!QFile::exists(QStringLiteral("crypter.key")));
}

void RealDialogsTest::real_word_prompt_takes_a_word_of_any_length() {
    // A megabyte, far longer than the 32767 characters at which a line edit cuts its text: a
    // word cut short would make the key from another word than the one pasted.
    QString word;
    while (word.size() < 1'000'003) {
        word += QString::fromUtf8("Wörter %1, ").arg(word.size());
    }
    word.truncate(1'000'003);
    QGuiApplication::clipboard()->setText(word);
    sealwright::MainWindow window(test_resources());

    qsizetype pasted = -1;
    const RealKeygen seen = keygen_with_real_dialogs(window, [&pasted](const PromptParts& parts) {
        QTest::keySequence(parts.field, QKeySequence::Paste);
        pasted = parts.field->text().size();
        parts.buttons->button(QDialogButtonBox::Ok)->click();
    });

    QCOMPARE(pasted, 1'000'003);
    QVERIFY(seen.after.seen);
    QCOMPARE(seen.after.title, QStringLiteral("Complete!"));
    QCOMPARE(read_file(QStringLiteral("crypter.key")), key_text_of(word.toUtf8()));
}

namespace {

// The personal word of the memory search, each byte XORed with scramble_key, so that the test
// itself never holds it in the clear: not in its code or data, and not while it types it.
constexpr unsigned char scramble_key = 0x5A;
constexpr unsigned char scrambled_word[] = {11, 47, 51, 54,  54, 119, 109, 119, 23, 59, 40,
                                            40, 53, 45, 119, 28, 59,  46,  50,  53, 55};
// Its key text, from Python: base64.urlsafe_b64encode(hashlib.pbkdf2_hmac("sha256", word,
// b"tavo_", 100000, 32)).
constexpr char scrambled_word_key[] = "e5gX9HbGVmeaqAZ126ERqoy2zcvmbmxL1ydN-5qZMyc=";

int copies_of_word_in_memory() {
    return copies_in_memory({scrambled_word, scramble_key});
}

} // namespace

void RealDialogsTest::no_copy_of_the_word_is_left_after_keygen() {
    sealwright::MainWindow window(test_resources());
    bool typed = false;
    int copies_while_typed = 0;
    const RealKeygen seen = keygen_with_real_dialogs(window, [&](const PromptParts& parts) {
        // Typed key by key, as a user does; the field is the only place the word comes together.
        for (const unsigned char scrambled : scrambled_word) {
            QTest::keyClick(parts.field, char(scrambled ^ scramble_key));
        }
        typed = parts.field->text().size() == qsizetype(sizeof scrambled_word);
        // The search finds the word where it is.
        copies_while_typed = copies_of_word_in_memory();
        parts.buttons->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(typed);
    QVERIFY(copies_while_typed >= 1);
    QVERIFY(seen.after.seen);
    QCOMPARE(read_file(QStringLiteral("crypter.key")), QByteArray(scrambled_word_key));

    QCOMPARE(copies_of_word_in_memory(), 0);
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

SEALWRIGHT_TEST_CLASS(RealDialogsTest)

#include "real_dialogs_test.moc"
