// The dialogs seam: no message or prompt shows under the wait cursor of the action that asks for
// it, and the cursor is back as it was afterwards, also when the dialog fails.
#include "tests/window/window_fixture.h"
#include "window/messages/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <optional>

class DialogsSeamTest : public WindowFixture {
    Q_OBJECT

private slots:
    void no_dialog_under_a_wait_cursor_data();
    void no_dialog_under_a_wait_cursor();
};

namespace {

// What the seam is asked for: one of its calls, with this test's texts.
using SeamCall = std::function<void(sealwright::Dialogs&)>;

const QString title = QStringLiteral("A Title");
const QString text = QStringLiteral("A text");

Qt::CursorShape override_shape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

Q_DECLARE_METATYPE(SeamCall)

void DialogsSeamTest::no_dialog_under_a_wait_cursor_data() {
    QTest::addColumn<SeamCall>("call");
    QTest::addColumn<FakeDialogs::Fault>("fault");
    const SeamCall information = [](sealwright::Dialogs& dialogs) {
        dialogs.information(title, text);
    };
    const SeamCall warning = [](sealwright::Dialogs& dialogs) {
        dialogs.warning(title, text);
    };
    const SeamCall error = [](sealwright::Dialogs& dialogs) {
        dialogs.error(title, text);
    };
    const SeamCall prompt = [](sealwright::Dialogs& dialogs) {
        static_cast<void>(dialogs.ask_word(title, text));
    };
    for (const auto fault : {FakeDialogs::Fault::none, FakeDialogs::Fault::out_of_memory}) {
        const char* failing = fault == FakeDialogs::Fault::none ? "" : ", failing";
        QTest::addRow("information%s", failing) << information << fault;
        QTest::addRow("warning%s", failing) << warning << fault;
        QTest::addRow("error%s", failing) << error << fault;
        QTest::addRow("word prompt%s", failing) << prompt << fault;
    }
}

void DialogsSeamTest::no_dialog_under_a_wait_cursor() {
    QFETCH(SeamCall, call);
    QFETCH(FakeDialogs::Fault, fault);
    sealwright::Dialogs& seam = *dialogs_;
    std::optional<sealwright::WaitCursor> wait(std::in_place);
    // A second override cursor above the wait cursor: both come back, in their order.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    dialogs_->next_fault = fault;
    bool thrown = false;
    try {
        call(seam);
    } catch (...) {
        thrown = true;
    }
    QCOMPARE(thrown, fault != FakeDialogs::Fault::none);
    const Qt::CursorShape top_after = override_shape();
    QGuiApplication::restoreOverrideCursor();
    const Qt::CursorShape below_after = override_shape();
    wait.reset();

    QCOMPARE(top_after, Qt::BusyCursor);
    QCOMPARE(below_after, Qt::WaitCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    if (!thrown) {
        QCOMPARE(dialogs_->shown.size() + dialogs_->prompts.size(), 1u);
        const bool under_wait_cursor = dialogs_->shown.empty()
                                           ? dialogs_->prompts[0].under_wait_cursor
                                           : dialogs_->shown[0].under_wait_cursor;
        QVERIFY(!under_wait_cursor);
    }
}

SEALWRIGHT_TEST_CLASS(DialogsSeamTest)

#include "dialogs_seam_test.moc"
