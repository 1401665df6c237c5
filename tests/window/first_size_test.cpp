// The window's first size on the screen it opens on. ctest runs this class on an ordinary screen
// and on a 1024x600 screen at scale 1.5 (tests/window/small_screen.json, QT_SCALE_FACTOR), and
// the first size again on such a screen under a window manager.
#include "tests/window/window_fixture.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>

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
    // A window manager frames the window after it is shown; the first size then follows.
    QTRY_VERIFY(available.contains(window_->frameGeometry()));
    qInfo("screen %dx%d (device pixel ratio %.2f), available %dx%d, window %dx%d, frame %dx%d",
          screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
          available.width(), available.height(), window_->width(), window_->height(),
          window_->frameGeometry().width(), window_->frameGeometry().height());

    // 640 x 480 where there is room for it, and never more than the room there is. At a scale
    // that is no whole number, the frame's size is known to the pixel only on the screen's own
    // pixels: each of its two margins is rounded, and so is the frame's position, which the
    // window manager chooses. Up to three pixels fewer are kept for the window.
    const QSize room = available.size() - (window_->frameGeometry().size() - window_->size());
    const QSize wanted = QSize(640, 480).boundedTo(room).expandedTo(window_->minimumSize());
    const int slack = screen->devicePixelRatio() == std::floor(screen->devicePixelRatio()) ? 0 : 3;
    QVERIFY(window_->width() <= wanted.width() && window_->width() >= wanted.width() - slack);
    QVERIFY(window_->height() <= wanted.height() && window_->height() >= wanted.height() - slack);
    QVERIFY(window_->size().width() <= room.width() && window_->size().height() <= room.height());
    // On the screen's own pixels too, the frame's rounded margins included.
    const qreal ratio = screen->devicePixelRatio();
    const QSize frame = window_->frameGeometry().size() - window_->size();
    QVERIFY(std::ceil((window_->height() + frame.height() + (slack > 0 ? 2 : 0)) * ratio) <=
            available.height() * ratio + 0.5);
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
