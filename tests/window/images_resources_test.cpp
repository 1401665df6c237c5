// Reducing the images, and finding and loading the res files.
#include "tests/window/window_fixture.h"
#include "window/image_reduce.h"
#include "window/resources.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

class ImagesResourcesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void reduce_image_size_data();
    void reduce_image_size();
    void reduce_image_keeps_every_nth_pixel_data();
    void reduce_image_keeps_every_nth_pixel();
    void resource_dirs_order();
    void find_resource_takes_the_first_folder_with_the_file();
    void load_resources_of_the_project();
    void load_resources_from_files();
    void load_resources_failures_data();
    void load_resources_failures();
};

using sealwright::reduce_image;

void ImagesResourcesTest::reduce_image_size_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("reduced");
    QTest::newRow("1x1 by 2") << QSize(1, 1) << 2 << QSize(1, 1);
    QTest::newRow("6x4 by 2") << QSize(6, 4) << 2 << QSize(3, 2);
    QTest::newRow("5x3 by 2, odd") << QSize(5, 3) << 2 << QSize(3, 2);
    QTest::newRow("9x10 by 3") << QSize(9, 10) << 3 << QSize(3, 4);
    QTest::newRow("2x5 by 3") << QSize(2, 5) << 3 << QSize(1, 2);
    QTest::newRow("4x3 by 1") << QSize(4, 3) << 1 << QSize(4, 3);
}

void ImagesResourcesTest::reduce_image_size() {
    QFETCH(QSize, size);
    QFETCH(int, n);
    QFETCH(QSize, reduced);
    QCOMPARE(reduce_image(test_image(size.width(), size.height()), n).size(), reduced);
    QVERIFY(reduce_image(QImage(), n).isNull());
}

void ImagesResourcesTest::reduce_image_keeps_every_nth_pixel_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("n");
    QTest::newRow("ARGB32 by 2") << QImage::Format_ARGB32 << 2;
    QTest::newRow("ARGB32 by 3") << QImage::Format_ARGB32 << 3;
    QTest::newRow("RGB32 by 3") << QImage::Format_RGB32 << 3;
    QTest::newRow("premultiplied ARGB32 by 2") << QImage::Format_ARGB32_Premultiplied << 2;
    QTest::newRow("RGB888 by 2") << QImage::Format_RGB888 << 2;
    QTest::newRow("palette by 3") << QImage::Format_Indexed8 << 3;
    QTest::newRow("grey by 2") << QImage::Format_Grayscale8 << 2;
}

void ImagesResourcesTest::reduce_image_keeps_every_nth_pixel() {
    QFETCH(QImage::Format, format);
    QFETCH(int, n);
    // Every pixel differs from its neighbours, so a pixel taken from elsewhere shows.
    const QImage source = test_image(11, 7, format);
    const QImage reduced = reduce_image(source, n);
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            QCOMPARE(reduced.pixel(x, y), source.pixel(x * n, y * n));
        }
    }
}

void ImagesResourcesTest::resource_dirs_order() {
    using sealwright::resource_dirs;
    QCOMPARE(resource_dirs(QStringLiteral("/home/u/work"), QStringLiteral("/opt/sw/bin"),
                           QStringLiteral("/data/one:/data/two/")),
             (QStringList{"/home/u/work/res", "/opt/sw/bin/res", "/opt/sw/share/sealwright/res",
                          "/data/one/sealwright/res", "/data/two/sealwright/res"}));
    // No XDG_DATA_DIRS: the default folders; a folder already named is searched once.
    QCOMPARE(resource_dirs(QStringLiteral("/w"), QStringLiteral("/usr/bin"), QString()),
             (QStringList{"/w/res", "/usr/bin/res", "/usr/share/sealwright/res",
                          "/usr/local/share/sealwright/res"}));
    // Empty and relative entries are ignored, as the XDG rules say.
    QCOMPARE(
        resource_dirs(QStringLiteral("/w"), QStringLiteral("/x/bin"),
                      QStringLiteral("relative/data::/abs")),
        (QStringList{"/w/res", "/x/bin/res", "/x/share/sealwright/res", "/abs/sealwright/res"}));
}

void ImagesResourcesTest::find_resource_takes_the_first_folder_with_the_file() {
    QStringList dirs;
    for (const char* name : {"one", "two", "three", "four"}) {
        QVERIFY(QDir().mkdir(QLatin1String(name)));
        dirs.append(work_path(QLatin1String(name)));
    }
    const QString name = QStringLiteral("logo.png");
    QCOMPARE(sealwright::find_resource(dirs, name), QString());

    QVERIFY(QDir().mkdir(QStringLiteral("one/logo.png"))); // a folder isn't the file
    write_file(QStringLiteral("two/logo.png"), "2");
    write_file(QStringLiteral("four/logo.png"), "4");
    QCOMPARE(sealwright::find_resource(dirs, name), work_path(QStringLiteral("two/logo.png")));

    QVERIFY(QFile::remove(QStringLiteral("two/logo.png")));
    QVERIFY(
        QFile::link(work_path(QStringLiteral("four/logo.png")), QStringLiteral("three/logo.png")));
    QCOMPARE(sealwright::find_resource(dirs, name), work_path(QStringLiteral("three/logo.png")));
}

void ImagesResourcesTest::load_resources_of_the_project() {
    const QString res = QStringLiteral(SEALWRIGHT_SOURCE_DIR "/res");
    auto loaded = sealwright::load_resources({res});
    QVERIFY(std::holds_alternative<sealwright::Resources>(loaded));
    const auto& resources = std::get<sealwright::Resources>(loaded);
    // The window icon keeps every size of the ICO file.
    QCOMPARE(resources.window_icon.availableSizes().size(),
             QImageReader(res + QStringLiteral("/icon.ico")).imageCount());
    const QSize logo = QImageReader(res + QStringLiteral("/logo.png")).size();
    const QSize icon = QImageReader(res + QStringLiteral("/icon.png")).size();
    QCOMPARE(resources.logo_fit.size(), QSize((logo.width() + 1) / 2, (logo.height() + 1) / 2));
    QCOMPARE(resources.icon_fit.size(), QSize((icon.width() + 2) / 3, (icon.height() + 2) / 3));
}

void ImagesResourcesTest::load_resources_from_files() {
    QVERIFY(QDir().mkdir(QStringLiteral("res")));
    QVERIFY(test_image(32, 32).save(QStringLiteral("res/icon.ico"), "ICO"));
    QVERIFY(test_image(41, 23).save(QStringLiteral("res/logo.png")));
    QVERIFY(test_image(20, 17).save(QStringLiteral("res/icon.png")));
    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    QVERIFY(std::holds_alternative<sealwright::Resources>(loaded));
    const auto& resources = std::get<sealwright::Resources>(loaded);
    QVERIFY(!resources.window_icon.isNull());
    QCOMPARE(resources.logo_fit, reduce_image(test_image(41, 23), 2));
    QCOMPARE(resources.icon_fit, reduce_image(test_image(20, 17), 3));
}

void ImagesResourcesTest::load_resources_failures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral(
        "sealwright: cannot start: the image file res/%1 is missing (looked in %2/res)");
    const QString unreadable =
        QStringLiteral("sealwright: cannot start: the image file %2/res/%1 can't be read (");
    QTest::newRow("no icon.ico") << "icon.ico" << QByteArray() << missing.arg("icon.ico");
    QTest::newRow("no logo.png") << "logo.png" << QByteArray() << missing.arg("logo.png");
    QTest::newRow("no icon.png") << "icon.png" << QByteArray() << missing.arg("icon.png");
    QTest::newRow("icon.ico not an image")
        << "icon.ico" << QByteArray("not an icon") << unreadable.arg("icon.ico");
    const QByteArray icon = read_file(QStringLiteral(SEALWRIGHT_SOURCE_DIR "/res/icon.ico"));
    QTest::newRow("icon.ico cut short, its first sizes whole")
        << "icon.ico" << icon.left(icon.size() / 2) << unreadable.arg("icon.ico");
    QTest::newRow("logo.png cut short")
        << "logo.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << unreadable.arg("logo.png");
    QTest::newRow("icon.png not an image")
        << "icon.png" << QByteArray("GIF? no") << unreadable.arg("icon.png");
}

void ImagesResourcesTest::load_resources_failures() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QVERIFY(QDir().mkdir(QStringLiteral("res")));
    QVERIFY(test_image(32, 32).save(QStringLiteral("res/icon.ico"), "ICO"));
    QVERIFY(test_image(41, 23).save(QStringLiteral("res/logo.png")));
    QVERIFY(test_image(20, 17).save(QStringLiteral("res/icon.png")));
    QVERIFY(QFile::remove(QStringLiteral("res/") + file));
    if (!content.isEmpty()) {
        write_file(QStringLiteral("res/") + file, content);
    }

    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    QVERIFY(std::holds_alternative<sealwright::ResourceFailure>(loaded));
    const QString got = std::get<sealwright::ResourceFailure>(loaded).message;
    const QString expected = message.arg(work_dir_->path());
    QVERIFY2(got.startsWith(expected), qPrintable(got));
    QVERIFY(!got.contains(u'\n'));
}

SEALWRIGHT_WINDOW_TEST_CLASS(ImagesResourcesTest)

#include "images_resources_test.moc"
