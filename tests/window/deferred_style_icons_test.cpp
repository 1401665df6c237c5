// The style's standard icons, handed out deferred: the same icons as the style's own, asked of
// the style only once they are used.
#include "tests/qt/test_classes.h"
#include "window/images/deferred_style_icons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

// The Fusion style, counting the standard icons it is asked for.
class CountingStyle final : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }

    mutable int asked = 0;
};

QImage image_of(const QIcon& icon, int side) {
    return icon.pixmap(QSize(side, side)).toImage();
}

} // namespace

class DeferredStyleIconsTest : public QObject {
    Q_OBJECT

private slots:
    void same_icon_as_the_style_data();
    void same_icon_as_the_style();
    void style_asked_once_at_first_use();
};

void DeferredStyleIconsTest::same_icon_as_the_style_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("side");
    QTest::newRow("menu bar extension, 16")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16;
    QTest::newRow("menu bar extension, 40")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 40;
    QTest::newRow("tool bar extension") << int(QStyle::SP_ToolBarVerticalExtensionButton) << 16;
    QTest::newRow("message box warning") << int(QStyle::SP_MessageBoxWarning) << 32;
    QTest::newRow("dialog ok") << int(QStyle::SP_DialogOkButton) << 16;
    QTest::newRow("none") << int(QStyle::SP_CustomBase) << 16;
}

void DeferredStyleIconsTest::same_icon_as_the_style() {
    QFETCH(int, which);
    QFETCH(int, side);
    const auto pixmap = QStyle::StandardPixmap(which);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> deferring(
        sealwright::deferring_standard_icons(QStyleFactory::create(QStringLiteral("Fusion"))));
    const QIcon expected = plain->standardIcon(pixmap);
    const QIcon icon = deferring->standardIcon(pixmap);
    QCOMPARE(icon.isNull(), expected.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    QCOMPARE(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
    QCOMPARE(image_of(icon, side), image_of(expected, side));
    QCOMPARE(icon.pixmap(QSize(side, side), QIcon::Disabled).toImage(),
             expected.pixmap(QSize(side, side), QIcon::Disabled).toImage());
    // On a screen of twice the density.
    const QPixmap dense = icon.pixmap(QSize(side, side), 2.0);
    const QPixmap expected_dense = expected.pixmap(QSize(side, side), 2.0);
    QCOMPARE(dense.devicePixelRatio(), expected_dense.devicePixelRatio());
    QCOMPARE(dense.toImage(), expected_dense.toImage());
}

void DeferredStyleIconsTest::style_asked_once_at_first_use() {
    auto* counting = new CountingStyle;
    const std::unique_ptr<QStyle> deferring(sealwright::deferring_standard_icons(counting));
    const QIcon icon = deferring->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon copy = icon;
    QCOMPARE(counting->asked, 0);
    QVERIFY(!image_of(copy, 16).isNull());
    QCOMPARE(counting->asked, 1);
    QCOMPARE(image_of(icon, 16), image_of(copy, 16));
    QVERIFY(!icon.isNull());
    QCOMPARE(counting->asked, 1);
}

SEALWRIGHT_TEST_CLASS(DeferredStyleIconsTest)

#include "deferred_style_icons_test.moc"
