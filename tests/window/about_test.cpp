// "About.." from the File menu.
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QTest>

// Triggers the menu's About action and checks the one dialog it must raise, title and text
// compared whole.
class AboutTest : public WindowFixture {
    Q_OBJECT

private slots:
    void about_dialog();
};

void AboutTest::about_dialog() {
    item<QAction>("about")->trigger();
    // QCOMPARE leaves the test on a mismatch, so shown[0] is not read from an empty list.
    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].kind, DialogKind::information);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("About this Software!"));
    QCOMPARE(dialogs_->shown[0].text,
             QStringLiteral("Sealwright\n\nCode Language:\nC++\n\nWritten by:\nTarnvale\n\n"
                            "https://tarnvale.org/sealwright"));
}

SEALWRIGHT_TEST_CLASS(AboutTest)

#include "about_test.moc"
