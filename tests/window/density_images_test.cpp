// The logo and the small icon at the screen's pixel density. ctest runs this class at scale 1,
// 1.5 and 2 (QT_SCALE_FACTOR); each test checks what that scale must show.
#include "tests/window/window_fixture.h"
#include "window/images/image_density.h"
#include "window/images/image_reduce.h"
#include "window/images/resources.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <limits>

class DensityImagesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void image_for_ratio_data();
    void image_for_ratio();
    void shown_images_match_their_sources_data();
    void shown_images_match_their_sources();
    void window_icon_offers_every_size();
};

using sealwright::reduce_image;

namespace {

// The pixels alone, without the device pixel ratio.
QImage argb(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// image drawn over a plain background, as the strip shows it.
QImage over(const QImage& image, const QColor& background) {
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(background);
    QPainter painter(&result);
    QImage unscaled = image;
    unscaled.setDevicePixelRatio(1);
    painter.drawImage(0, 0, unscaled);
    return result;
}

// The root-mean-square difference of the red, green and blue values (0 to 255) between
// expected and the same-sized part of shot whose top left corner is at.
double rms_at(const QImage& shot, const QImage& expected, QPoint at) {
    double sum = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shot.pixel(at.x() + x, at.y() + y);
            const QRgb b = expected.pixel(x, y);
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                sum += double(d) * d;
            }
        }
    }
    return std::sqrt(sum / (3.0 * expected.width() * expected.height()));
}

// The smallest rms_at over every place of expected near around (within 4 device pixels).
double best_rms_near(const QImage& shot, const QImage& expected, QPoint around) {
    double best = std::numeric_limits<double>::infinity();
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint at = around + QPoint(dx, dy);
            if (QRect(at, expected.size()).intersected(shot.rect()) == QRect(at, expected.size())) {
                best = std::min(best, rms_at(shot, expected, at));
            }
        }
    }
    return best;
}

} // namespace

void DensityImagesTest::image_for_ratio_data() {
    QTest::addColumn<QSize>("source_size");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("device_size");
    QTest::newRow("logo at 1: the reduction") << QSize(160, 100) << 2 << 1.0 << QSize(80, 50);
    QTest::newRow("logo at 2: the source") << QSize(160, 100) << 2 << 2.0 << QSize(160, 100);
    QTest::newRow("logo at 1.5") << QSize(160, 100) << 2 << 1.5 << QSize(120, 75);
    QTest::newRow("logo at 3: enlarged") << QSize(160, 100) << 2 << 3.0 << QSize(240, 150);
    QTest::newRow("icon at 1: the reduction") << QSize(96, 96) << 3 << 1.0 << QSize(32, 32);
    QTest::newRow("icon at 2: reduced smoothly") << QSize(96, 96) << 3 << 2.0 << QSize(64, 64);
    QTest::newRow("icon at 3: the source") << QSize(96, 96) << 3 << 3.0 << QSize(96, 96);
    QTest::newRow("icon at 1.25") << QSize(96, 96) << 3 << 1.25 << QSize(40, 40);
    QTest::newRow("odd size at 2") << QSize(41, 23) << 2 << 2.0 << QSize(42, 24);
}

void DensityImagesTest::image_for_ratio() {
    QFETCH(QSize, source_size);
    QFETCH(int, n);
    QFETCH(double, ratio);
    QFETCH(QSize, device_size);
    const QImage source = test_image(source_size.width(), source_size.height());
    const QImage reduced = reduce_image(source, n);
    const QImage shown = sealwright::image_for_ratio(source, reduced, ratio);

    QCOMPARE(shown.size(), device_size);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    // The same logical size as the reduction, whatever the ratio.
    QCOMPARE((QSizeF(shown.size()) / ratio).toSize(), reduced.size());
    if (ratio == 1.0) {
        QCOMPARE(shown, reduced); // the reduction byte for byte
    } else if (device_size == source_size) {
        QCOMPARE(argb(shown), argb(source)); // the source's own pixels
    } else {
        QCOMPARE(argb(shown),
                 argb(source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    QVERIFY(sealwright::image_for_ratio(QImage(), QImage(), ratio).isNull());
}

void DensityImagesTest::shown_images_match_their_sources_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("n");
    // The largest error allowed at a ratio of 1 and at any other ratio.
    QTest::addColumn<double>("limit_at_1");
    QTest::addColumn<double>("limit_above_1");
    QTest::newRow("logo") << "logo_lbl"
                          << "logo.png" << 2 << 0.1 << 3.0;
    QTest::newRow("icon") << "icon_lbl"
                          << "icon.png" << 3 << 0.1 << 8.0;
}

// Draws the source at full detail (its reduction at a ratio of 1), at the device size the
// screen's ratio gives, over the strip's background, and compares it with the best-matching
// place of the window's picture near the label.
void DensityImagesTest::shown_images_match_their_sources() {
    QFETCH(QString, label);
    QFETCH(QString, file);
    QFETCH(int, n);
    QFETCH(double, limit_at_1);
    QFETCH(double, limit_above_1);
    const QString res = QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res");
    auto loaded = sealwright::load_resources({res});
    QVERIFY(std::holds_alternative<sealwright::Resources>(loaded));
    sealwright::MainWindow window(std::get<sealwright::Resources>(loaded));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const qreal ratio = window.devicePixelRatioF();
    const QImage source(res + QLatin1Char('/') + file);
    const QImage reduced = reduce_image(source, n);
    auto* shown_label = window.findChild<QLabel*>(label);
    QVERIFY(shown_label != nullptr);
    QCOMPARE(shown_label->size(), reduced.size()); // the same logical size at every ratio

    QImage expected;
    if (ratio == 1.0) {
        expected = reduced;
    } else {
        const QSize device_size(qCeil(reduced.width() * ratio - 0.001),
                                qCeil(reduced.height() * ratio - 0.001));
        expected = source.size() == device_size
                       ? source
                       : source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QColor background = shown_label->palette().color(QPalette::Window);
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint place = shown_label->mapTo(&window, QPoint(0, 0)) * ratio;
    const double rms = best_rms_near(shot, over(expected, background), place);
    qInfo("%s at a device pixel ratio of %.2f: RMS error %.2f", qPrintable(label), ratio, rms);
    QVERIFY2(rms <= (ratio == 1.0 ? limit_at_1 : limit_above_1), qPrintable(QString::number(rms)));
}

void DensityImagesTest::window_icon_offers_every_size() {
    const QString res = QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res");
    auto loaded = sealwright::load_resources({res});
    QVERIFY(std::holds_alternative<sealwright::Resources>(loaded));
    sealwright::MainWindow window(std::get<sealwright::Resources>(loaded));
    // No part of the first frame: the icon comes once the window is shown.
    QVERIFY(window.windowIcon().availableSizes().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.windowIcon().availableSizes().isEmpty());

    const QList<QSize> sizes = window.windowIcon().availableSizes();
    QCOMPARE(sizes, std::get<sealwright::Resources>(loaded).window_icon.availableSizes());
    for (const int side : {16, 32, 48, 256}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }
    // Each size's pixels, as the window manager is given them, are the file's own, as a pixmap
    // holds them.
    QImageReader reader(res + QStringLiteral("/icon.ico"));
    QCOMPARE(reader.imageCount(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage frame = reader.read();
        QCOMPARE(frame.size(), sizes[i]);
        QCOMPARE(argb(window.windowIcon().pixmap(sizes[i], 1.0).toImage()),
                 argb(QPixmap::fromImage(frame).toImage()));
    }
}

SEALWRIGHT_TEST_CLASS(DensityImagesTest)

#include "density_images_test.moc"
