// The real message boxes and word prompt, driven as a user would.
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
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
};

namespace {

// Calls handle with the next modal dialog other than skip, once it is shown. handle must close
// it. Gives up after 10 s, so that a dialog that never comes can't catch a later one.
void on_next_modal(std::function<void(QWidget*)> handle, const QWidget* skip = nullptr) {
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, handle, skip, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (++*tries > 1000) {
            timer->deleteLater();
            timer->stop();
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
    on_next_modal(read_and_press_ok(seen));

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
    on_next_modal([&](QWidget* modal) {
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
        on_next_modal(read_and_press_ok(complete), modal);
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
    on_next_modal([&](QWidget* modal) {
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        prompted = qobject_cast<QInputDialog*>(modal) != nullptr && buttons != nullptr;
        if (!prompted) {
            modal->close();
            return;
        }
        QTest::keyClicks(modal->findChild<QLineEdit*>(), QStringLiteral("never used"));
        on_next_modal(read_and_press_ok(aborted), modal);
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

SEALWRIGHT_WINDOW_TEST_CLASS(RealDialogsTest)

#include "real_dialogs_test.moc"
