// An action that fails unexpectedly midway (in practice, memory running out) ends in an error
// message: no exception reaches the event loop, nothing changes, and the window goes on.
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QTest>

class ActionFailureTest : public WindowFixture {
    Q_OBJECT

private slots:
    void a_failing_action_is_answered_and_changes_nothing_data();
    void a_failing_action_is_answered_and_changes_nothing();
};

SEALWRIGHT_TEST_CLASS(ActionFailureTest)

void ActionFailureTest::a_failing_action_is_answered_and_changes_nothing_data() {
    QTest::addColumn<QString>("item"); // a menu item's or button's name
    QTest::addColumn<FakeDialogs::Fault>("fault");
    QTest::addColumn<QString>("title");
    const auto memory = FakeDialogs::Fault::out_of_memory;
    const QString out_of_memory = QStringLiteral("Out of Memory");
    // Each action fails at its first message or prompt: with no key file, Encrypt and Decrypt
    // would warn; key generation would ask for the word.
    QTest::newRow("Generate New Key") << "keygen" << memory << out_of_memory;
    QTest::newRow("About..") << "about" << memory << out_of_memory;
    QTest::newRow("Encrypt") << "encrypt_input_btn" << memory << out_of_memory;
    QTest::newRow("Decrypt") << "decrypt_input_btn" << memory << out_of_memory;
    QTest::newRow("Decrypt, another fault")
        << "decrypt_input_btn" << FakeDialogs::Fault::other << QStringLiteral("Unexpected Error");
}

void ActionFailureTest::a_failing_action_is_answered_and_changes_nothing() {
    QFETCH(QString, item);
    QFETCH(FakeDialogs::Fault, fault);
    QFETCH(QString, title);
    const sealwright::PageFields& encrypt = window_->encrypt_page();
    encrypt.input->setText(QStringLiteral("some text"));

    dialogs_->answers.push_back({false, QStringLiteral("a word")});
    dialogs_->next_fault = fault;
    const QByteArray name = item.toLatin1();
    if (auto* action = window_->findChild<QAction*>(item)) {
        action->trigger();
    } else {
        press(name.constData());
    }

    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].kind, DialogKind::error);
    QCOMPARE(dialogs_->shown[0].title, title);
    QVERIFY(dialogs_->shown[0].text.endsWith(QStringLiteral("try that again.")));
    QVERIFY(!dialogs_->shown[0].under_wait_cursor);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(
        QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(encrypt.input->text(), QStringLiteral("some text"));
    QVERIFY(!encrypt.output->isEnabled());

    // The window goes on: the next action runs as usual.
    dialogs_->shown.clear();
    press("encrypt_input_btn");
    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("Missing KeyFile"));
}

#include "action_failure_test.moc"
