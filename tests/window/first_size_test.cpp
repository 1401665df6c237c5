// The window's first size on the screen it opens on. ctest runs this class on an ordinary screen
// and on a 1024x600 screen at scale 1.5 (tests/window/small_screen.json, QT_SCALE_FACTOR).
#include "tests/window/window_fixture.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class FirstSizeTest : public WindowFixture {
    Q_OBJECT

private slots:
    void first_size_fits_the_screen();
    void small_window_scrolls_the_page();
};

void FirstSizeTest::first_size_fits_the_screen() {
    const QScreen* screen = window_->screen();
    QVERIFY(screen != nullptr);
    const QRect available = screen->availableGeometry();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    qInfo("screen %dx%d (device pixel ratio %.2f), available %dx%d, window %dx%d, frame %dx%d",
          screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
          available.width(), available.height(), window_->width(), window_->height(),
          window_->frameGeometry().width(), window_->frameGeometry().height());

    // 640 x 480 where there is room for it, and never more than the room there is.
    const QSize room = available.size() - (window_->frameGeometry().size() - window_->size());
    QCOMPARE(window_->size(), QSize(640, 480).boundedTo(room).expandedTo(window_->minimumSize()));
    QVERIFY(window_->size().width() <= room.width() && window_->size().height() <= room.height());
    // The whole window is on the screen, down to the Exit button in the bottom strip's corner.
    QVERIFY(available.contains(window_->frameGeometry()));
    auto* exit = item<QPushButton>("btnExit");
    QVERIFY(available.contains(QRect(exit->mapToGlobal(QPoint(0, 0)), exit->size())));
}

// Where a desktop's panels and the window's frame leave less room than the page's grid needs,
// the window still fits: the page scrolls, and the bottom strip stays whole.
void FirstSizeTest::small_window_scrolls_the_page() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* page = item<QWidget>("tab1");
    const QSize grid = page->minimumSizeHint();
    const int strip_height = item<QWidget>("bottom_strip")->height();

    window_->resize(520, 280);
    QTRY_COMPARE(window_->size(), QSize(520, 280));
    auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
    QVERIFY(area != nullptr);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(page->size(), grid); // the grid keeps its natural size
    auto* strip = item<QWidget>("bottom_strip");
    QCOMPARE(strip->height(), strip_height);
    for (const char* name : {"bottom_strip", "btnExit", "logo_lbl", "icon_lbl", "lbl"}) {
        auto* widget = item<QWidget>(name);
        QVERIFY2(window_->rect().contains(
                     QRect(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size())),
                 name);
    }
}

SEALWRIGHT_TEST_CLASS(FirstSizeTest)

#include "first_size_test.moc"
