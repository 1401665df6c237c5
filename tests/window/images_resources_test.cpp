// Reducing the images, and finding and loading the res files.
#include "resources/data_folders.h"
#include "tests/qt/hostile_images.h"
#include "tests/window/window_fixture.h"
#include "window/images/encoded_icon_engine.h"
#include "window/images/icon_file.h"
#include "window/images/image_reduce.h"
#include "window/images/png_image_data.h"
#include "window/images/resources.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScreen>
#include <QTest>
#include <sys/stat.h>

// Tests the code that turns three image files, icon.ico, logo.png and icon.png, into what the
// window shows: reducing, searching the res folders, loading within bounds and decoding the window
// icon on request. The loading tests write a res folder by relative name and pass it on through
// work_path, so they need the fixture's work folder to be the current one. load_resources answers
// with either Resources or a ResourceFailure, and a test checks which it holds before it takes the
// value. The later tests call the PNG row check, the ICO parser and the encoded icon directly.
class ImagesResourcesTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test fills the table of a test from the slot of the same name with _data at its end, so
    // the two must be renamed together.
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
    void load_resources_refuses_images_past_the_bounds_data();
    void load_resources_refuses_images_past_the_bounds();
    void load_resources_refuses_what_is_not_a_regular_file_data();
    void load_resources_refuses_what_is_not_a_regular_file();
    void load_resources_takes_images_the_window_can_show_data();
    void load_resources_takes_images_the_window_can_show();
    void png_data_past_rows_data();
    void png_data_past_rows();
    void icon_size_with_data_past_its_rows_data();
    void icon_size_with_data_past_its_rows();
    void icon_sizes_are_decoded_once();
    void largest_images_keep_the_window_on_the_screen();
    void encoded_icon_answers_as_an_icon_of_pixmaps_data();
    void encoded_icon_answers_as_an_icon_of_pixmaps();
};

using sealwright::reduce_image;

// Each side is divided by n and rounded up, (side + n - 1) / n in whole numbers: 5x3 by 2 gives 6
// / 2 = 3 and 4 / 2 = 2, and 9x10 by 3 gives 3 and 12 / 3 = 4.
void ImagesResourcesTest::reduce_image_size_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("reduced");
    // Rounding up keeps a side shorter than n at one pixel; rounding down would leave an image
    // with no pixels.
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
    // A null image has no pixels to take, and gives a null image back for each n in the table.
    QVERIFY(reduce_image(QImage(), n).isNull());
}

// The formats store a pixel in four bytes, three bytes or one, so a reduction that assumes one
// pixel width fails in some row.
void ImagesResourcesTest::reduce_image_keeps_every_nth_pixel_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("n");
    QTest::newRow("ARGB32 by 2") << QImage::Format_ARGB32 << 2;
    QTest::newRow("ARGB32 by 3") << QImage::Format_ARGB32 << 3;
    QTest::newRow("RGB32 by 3") << QImage::Format_RGB32 << 3;
    QTest::newRow("premultiplied ARGB32 by 2") << QImage::Format_ARGB32_Premultiplied << 2;
    // Rows of a QImage are padded to four bytes: 11 pixels of three bytes are 33 bytes in a row of
    // 36, so a row's start can't be worked out from the width alone.
    QTest::newRow("RGB888 by 2") << QImage::Format_RGB888 << 2;
    // The bytes here are indexes into a colour table. The reduced image needs the table as well,
    // or the same indexes would give other colours.
    QTest::newRow("palette by 3") << QImage::Format_Indexed8 << 3;
    QTest::newRow("grey by 2") << QImage::Format_Grayscale8 << 2;
}

void ImagesResourcesTest::reduce_image_keeps_every_nth_pixel() {
    QFETCH(QImage::Format, format);
    QFETCH(int, n);
    // Every pixel differs from its neighbours, so a pixel taken from elsewhere shows.
    const QImage source = test_image(11, 7, format);
    const QImage reduced = reduce_image(source, n);
    // Going over the reduced image stays inside the source: 11x7 by 3 gives 4x3, whose last pixel
    // (3, 2) comes from (9, 6).
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            // pixel() gives a colour whatever the format, so one comparison serves each row of the
            // table.
            QCOMPARE(reduced.pixel(x, y), source.pixel(x * n, y * n));
        }
    }
}

// The order matters because find_resource takes the first folder that has the file. The first
// argument's res comes first, then the second's res and the share folder beside it, then the data
// folders in the order they are listed.
void ImagesResourcesTest::resource_dirs_order() {
    using sealwright::resource_dirs;
    // The share folder is found by going up from the second argument: /opt/sw/bin leads to
    // /opt/sw/share. The slash at the end of /data/two/ isn't doubled in the result.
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
    // A file found in no folder gives an empty string, from which the caller knows that it is
    // missing.
    QCOMPARE(sealwright::find_resource(dirs, name), QString());

    QVERIFY(QDir().mkdir(QStringLiteral("one/logo.png"))); // a folder isn't the file
    write_file(QStringLiteral("two/logo.png"), "2");
    write_file(QStringLiteral("four/logo.png"), "4");
    // The folder named logo.png in one is passed over, and two comes before four, so the later
    // file doesn't count.
    QCOMPARE(sealwright::find_resource(dirs, name), work_path(QStringLiteral("two/logo.png")));

    QVERIFY(QFile::remove(QStringLiteral("two/logo.png")));
    // With two's file gone, three holds a link to four's. A link to a file counts as the file, and
    // the path given back is the link's own, not its target's.
    QVERIFY(
        QFile::link(work_path(QStringLiteral("four/logo.png")), QStringLiteral("three/logo.png")));
    QCOMPARE(sealwright::find_resource(dirs, name), work_path(QStringLiteral("three/logo.png")));
}

// Loads the images the project itself ships, so replacing one of them by a file past the bounds
// fails here. The expected sizes are read from the files, not written down, so that other images
// within the bounds still pass.
void ImagesResourcesTest::load_resources_of_the_project() {
    const QString res = QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res");
    auto loaded = sealwright::load_resources({res});
    // QVERIFY leaves the test when it fails, which keeps std::get below from throwing on a
    // failure.
    QVERIFY(std::holds_alternative<sealwright::Resources>(loaded));
    const auto& resources = std::get<sealwright::Resources>(loaded);
    // The window icon keeps every size of the ICO file.
    QCOMPARE(resources.window_icon.availableSizes().size(),
             QImageReader(res + QStringLiteral("/icon.ico")).imageCount());
    const QSize logo = QImageReader(res + QStringLiteral("/logo.png")).size();
    const QSize icon = QImageReader(res + QStringLiteral("/icon.png")).size();
    // The logo is reduced by 2 and the small icon by 3, both rounded up, as in reduce_image_size.
    QCOMPARE(resources.logo_fit.size(), QSize((logo.width() + 1) / 2, (logo.height() + 1) / 2));
    QCOMPARE(resources.icon_fit.size(), QSize((icon.width() + 2) / 3, (icon.height() + 2) / 3));
}

// The sides are chosen so that none divides evenly: 41x23 by 2 becomes 21x12, and 20x17 by 3
// becomes 7x6.
void ImagesResourcesTest::load_resources_from_files() {
    QVERIFY(QDir().mkdir(QStringLiteral("res")));
    QVERIFY(test_image(32, 32).save(QStringLiteral("res/icon.ico"), "ICO"));
    QVERIFY(test_image(41, 23).save(QStringLiteral("res/logo.png")));
    QVERIFY(test_image(20, 17).save(QStringLiteral("res/icon.png")));
    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    QVERIFY(std::holds_alternative<sealwright::Resources>(loaded));
    const auto& resources = std::get<sealwright::Resources>(loaded);
    QVERIFY(!resources.window_icon.isNull());
    // Images are equal only if size, format and pixels agree. PNG loses nothing, so the image made
    // again here must match the one saved, loaded and reduced.
    QCOMPARE(resources.logo_fit, reduce_image(test_image(41, 23), 2));
    QCOMPARE(resources.icon_fit, reduce_image(test_image(20, 17), 3));
}

void ImagesResourcesTest::load_resources_failures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<QString>("message");
    // arg() fills the lowest number left: the rows below put the file's name in %1, and the test
    // puts the work folder in %2, which isn't known to this table.
    const QString missing = QStringLiteral(
        "sealwright: cannot start: the image file res/%1 is missing (looked in %2/res)");
    // Ends at the open bracket because the reason after it depends on the file and on who reads
    // it; the test compares only the beginning.
    const QString unreadable =
        QStringLiteral("sealwright: cannot start: the image file %2/res/%1 can't be read (");
    QTest::newRow("no icon.ico") << "icon.ico" << QByteArray() << missing.arg("icon.ico");
    QTest::newRow("no logo.png") << "logo.png" << QByteArray() << missing.arg("logo.png");
    QTest::newRow("no icon.png") << "icon.png" << QByteArray() << missing.arg("icon.png");
    QTest::newRow("icon.ico not an image")
        << "icon.ico" << QByteArray("not an icon") << unreadable.arg("icon.ico");
    const QByteArray icon =
        read_file(QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res/icon.ico"));
    // Half of a real icon file. Its list of sizes stands at the start and still names the later
    // ones, whose bytes are gone. Sizes that are whole don't save the file: it is refused, not
    // loaded with fewer sizes.
    QTest::newRow("icon.ico cut short, its first sizes whole")
        << "icon.ico" << icon.left(icon.size() / 2) << unreadable.arg("icon.ico");
    // Only the signature that opens a PNG file, with no chunk after it: a look at the first bytes
    // takes it for a PNG.
    QTest::newRow("logo.png cut short")
        << "logo.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << unreadable.arg("logo.png");
    QTest::newRow("icon.png not an image")
        << "icon.png" << QByteArray("GIF? no") << unreadable.arg("icon.png");
}

// Starts from a folder that loads and spoils one file in it, so the failure can only come from
// that file.
void ImagesResourcesTest::load_resources_failures() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QVERIFY(QDir().mkdir(QStringLiteral("res")));
    QVERIFY(test_image(32, 32).save(QStringLiteral("res/icon.ico"), "ICO"));
    QVERIFY(test_image(41, 23).save(QStringLiteral("res/logo.png")));
    QVERIFY(test_image(20, 17).save(QStringLiteral("res/icon.png")));
    // Removed for each row; where the content is empty nothing is written in its place, and the
    // file is missing.
    QVERIFY(QFile::remove(QStringLiteral("res/") + file));
    if (!content.isEmpty()) {
        write_file(QStringLiteral("res/") + file, content);
    }

    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    QVERIFY(std::holds_alternative<sealwright::ResourceFailure>(loaded));
    const QString got = std::get<sealwright::ResourceFailure>(loaded).message;
    const QString expected = message.arg(work_dir_->path());
    QVERIFY2(got.startsWith(expected), qPrintable(got));
    // The message must stay on one line.
    QVERIFY(!got.contains(u'\n'));
}

namespace {

// The three files of a test res folder, with file's content replaced by content or, where
// sparse_size is set, by a sparse file of that size.
void write_res(const QString& file, const QByteArray& content, qint64 sparse_size) {
    QVERIFY(QDir().mkdir(QStringLiteral("res")));
    QVERIFY(test_image(32, 32).save(QStringLiteral("res/icon.ico"), "ICO"));
    QVERIFY(test_image(41, 23).save(QStringLiteral("res/logo.png")));
    QVERIFY(test_image(20, 17).save(QStringLiteral("res/icon.png")));
    const QString path = QStringLiteral("res/") + file;
    // A size above 0 wins over content; rows that give content pass 0 here.
    if (sparse_size > 0) {
        QVERIFY(hostile_images::make_sparse_file(path, sparse_size));
    } else {
        write_file(path, content);
    }
}

} // namespace

// Each row breaks one rule and gives the exact words of the refusal, so a file refused for another
// reason than the one meant fails the test. Many rows lie one step past a bound; the largest
// images still taken are in load_resources_takes_images_the_window_can_show_data.
void ImagesResourcesTest::load_resources_refuses_images_past_the_bounds_data() {
    using namespace hostile_images;
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparse_size");
    QTest::addColumn<QString>("problem"); // what follows the file's name in the message
    const QString larger = QStringLiteral("is too large (it is larger than 1048576 bytes)");
    // 16 GiB and 4 GiB are multiples of 2^32 bytes, so a size cut to 32 bits would come out as 0
    // and pass for a small file.
    QTest::newRow("logo.png of 16 GiB")
        << "logo.png" << QByteArray() << (qint64(16) << 30) << larger;
    QTest::newRow("icon.png of 4 GiB") << "icon.png" << QByteArray() << (qint64(4) << 30) << larger;
    // The smallest file that is refused for its size, 1048577 bytes.
    QTest::newRow("icon.ico one byte past the bound")
        << "icon.ico" << QByteArray() << qint64(sealwright::image_file_max_size + 1) << larger;
    // The bound is what the window shows: the logo reduced by 2, the small icon by 3.
    QTest::newRow("logo.png 100000 x 1, real")
        << "logo.png" << plain_png(100000, 1) << qint64(0)
        << "is too large (it is 100000 x 1 pixels, more than 640 x 480)";
    QTest::newRow("logo.png 5700 x 5700") << "logo.png" << png_header(5700, 5700) << qint64(0)
                                          << "is too large (it is 5700 x 5700 pixels, more than "
                                             "640 x 480)";
    // Each side is held to its own bound: the width of 640 is allowed, and the height of 481 alone
    // refuses the image.
    QTest::newRow("logo.png one pixel too tall")
        << "logo.png" << png_header(640, 481) << qint64(0)
        << "is too large (it is 640 x 481 pixels, more than 640 x 480)";
    // 288 is 3 times 96, so the largest small icon is shown at 96 x 96.
    QTest::newRow("icon.png one pixel too wide")
        << "icon.png" << png_header(289, 288) << qint64(0)
        << "is too large (it is 289 x 288 pixels, more than 288 x 288)";
    // Sizes are counted from 1 in the messages, in the order of the file's list.
    QTest::newRow("icon.ico with a PNG of 4000 x 4000, real")
        << "icon.ico" << icon_of(plain_png(4000, 4000), 1) << qint64(0)
        << "is too large (size 1 is 4000 x 4000 pixels, more than 256 x 256)";
    // An ICO file may hold a size as a PNG or as a bitmap, whose headers differ, so the bound is
    // tried with both.
    QTest::newRow("icon.ico with a bitmap of 4000 x 4000")
        << "icon.ico" << icon_of(bitmap_header(4000, 4000), 1) << qint64(0)
        << "is too large (size 1 is 4000 x 4000 pixels, more than 256 x 256)";
    // An ICO file's list has one byte for each side and can't say 257. The refusal has to come
    // from the header of the image itself.
    QTest::newRow("icon.ico with a PNG one pixel too tall")
        << "icon.ico" << icon_of(png_header(256, 257), 1) << qint64(0)
        << "is too large (size 1 is 256 x 257 pixels, more than 256 x 256)";
    // These sizes share one image as the 64 in a row below do, yet the message is about their
    // number: the count is checked before the bytes are compared.
    QTest::newRow("icon.ico of 65 sizes")
        << "icon.ico" << icon_of(png_header(16, 16), 65) << qint64(0)
        << "can't be read (it holds more than 64 sizes)";
    // 16 x 16 is within the bounds, so this is refused for its missing pixels and not for its
    // size.
    QTest::newRow("icon.ico with a bitmap header and no pixels")
        << "icon.ico" << icon_of(bitmap_header(16, 16), 1) << qint64(0)
        << "can't be read (size 1 is cut short)";
    // Sizes that share bytes would be decoded as often as they are listed.
    QTest::newRow("icon.ico of 64 sizes of one image")
        << "icon.ico" << icon_of(png_header(16, 16), 64) << qint64(0)
        << "can't be read (sizes 1 and 2 share bytes)";
    // Sharing part of the bytes is refused in the same words as sharing the whole image.
    QTest::newRow("icon.ico whose second size overlaps the first")
        << "icon.ico" << overlapping_icon(png_header(16, 16), 1) << qint64(0)
        << "can't be read (sizes 1 and 2 share bytes)";
    QTest::newRow("icon.ico whose size lies on its list of sizes")
        << "icon.ico" << overlapping_icon(png_header(16, 16), -1) << qint64(0)
        << "can't be read (size 1 overlaps the list of sizes)";
    // A file whose end is missing or lies is refused before a chunk of it is decoded: the
    // reader would inflate every text chunk in it first.
    const QByteArray text_png = with_text_chunks(plain_png(41, 23), 100);
    // %1 takes the subject with the blank after it: "it " for a PNG file, "size 1 " for a PNG
    // inside an icon.
    const QString no_end = QStringLiteral("can't be read (%1is cut short: it has no IEND chunk)");
    const QString past_end =
        QStringLiteral("can't be read (%1is cut short: its last chunk runs past its end)");
    QTest::newRow("logo.png with compressed text and no IEND")
        << "logo.png" << without_end(text_png) << qint64(0) << no_end.arg("it ");
    QTest::newRow("logo.png with compressed text and a last chunk past its end")
        << "logo.png" << last_chunk_past_end(text_png) << qint64(0) << past_end.arg("it ");
    // A chunk begins with a length of four bytes and only two are left. This counts as a chunk
    // past the end, not as a missing IEND.
    QTest::newRow("icon.png ending inside a chunk's length")
        << "icon.png" << without_end(plain_png(20, 17)) + QByteArray("\0\0", 2) << qint64(0)
        << past_end.arg("it ");
    QTest::newRow("icon.ico with a PNG of compressed text and no IEND")
        << "icon.ico" << icon_of(without_end(text_png), 1) << qint64(0) << no_end.arg("size 1 ");
    // The chunks are held to the end of their own size's bytes, and the message names that size.
    QTest::newRow("icon.ico with a PNG whose last chunk runs past its size's end")
        << "icon.ico" << icon_of(last_chunk_past_end(text_png), 1) << qint64(0)
        << past_end.arg("size 1 ");
    // Compressed data past the rows is refused once the rows' bytes and one more are inflated:
    // 730 MiB of zeros past them, in a file of 750 KB.
    const QString past_rows =
        QStringLiteral("can't be read (it holds compressed image data past its last row)");
    // The rows take 100 x (1 + 160) = 16100 bytes, with one filter byte before each. The file
    // itself is below the bound of 1048576 bytes, so only counting what is inflated can refuse it.
    QTest::newRow("logo.png with 730 MiB of zeros past its rows")
        << "logo.png" << zero_png(160, 100, 8, 0, false, qint64(730) << 20) << qint64(0)
        << past_rows;
    // Interlacing changes the count. At 8 bytes a pixel, 288 x 288 pixels are 663552 bytes, and
    // the seven passes have 540 rows between them, each with a filter byte: 664092 bytes, where
    // 288 plain rows would make 663840.
    QTest::newRow("icon.png with one byte past its rows, interlaced")
        << "icon.png" << zero_png(288, 288, 16, 6, true, 1) << qint64(0) << past_rows;
}

void ImagesResourcesTest::load_resources_refuses_images_past_the_bounds() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparse_size);
    QFETCH(QString, problem);
    write_res(file, content, sparse_size);

    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    QVERIFY(std::holds_alternative<sealwright::ResourceFailure>(loaded));
    const QString expected = QStringLiteral("sealwright: cannot start: the image file %1 %2")
                                 .arg(work_path(QStringLiteral("res/") + file), problem);
    // The whole message is compared, since here the reason doesn't depend on the system.
    QCOMPARE(std::get<sealwright::ResourceFailure>(loaded).message, expected);
}

void ImagesResourcesTest::load_resources_refuses_what_is_not_a_regular_file_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target"); // what res/<file> links to; empty for a FIFO
    QTest::addColumn<QString>("reason"); // empty: passed over as missing
    // /proc/kmsg reads as root and blocks until the kernel logs; /proc files say they are empty.
    QTest::newRow("icon.ico linked to /proc/kmsg") << "icon.ico"
                                                   << "/proc/kmsg"
                                                   << "can't be read (";
    QTest::newRow("logo.png linked to /proc/self/status") << "logo.png"
                                                          << "/proc/self/status"
                                                          << "can't be read (it is empty)";
    // What stat calls no file is passed over as missing.
    QTest::newRow("icon.png linked to /dev/zero") << "icon.png"
                                                  << "/dev/zero" << QString();
    // Opening a FIFO to read waits until someone opens it to write, and nobody does here, so a
    // loader that opened it plainly would hang the test.
    QTest::newRow("icon.ico as a FIFO with no writer") << "icon.ico" << QString() << QString();
}

void ImagesResourcesTest::load_resources_refuses_what_is_not_a_regular_file() {
    // find_resource takes what stat calls a file (which /proc/kmsg is); opening and reading it
    // must neither block nor take bytes from a file that says it has none.
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // Makes the two other files; the "x" only holds the place and is removed below, because a link
    // or FIFO can't be made where a file already is.
    write_res(file, "x", 0);
    const QString path = QStringLiteral("res/") + file;
    QVERIFY(QFile::remove(path));
    if (target.isEmpty()) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::link(target, path));
    }
    // Checked only after the link is made, and on the target itself: a link to nothing would be
    // reported as missing and fail the rows that expect a reason.
    if (!target.isEmpty() && !QFileInfo::exists(target)) {
        QSKIP("no such file on this system");
    }

    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    QVERIFY(std::holds_alternative<sealwright::ResourceFailure>(loaded));
    const QString got = std::get<sealwright::ResourceFailure>(loaded).message;
    if (reason.isEmpty()) {
        // An empty reason can't be compared as the beginning of a message; the missing file is
        // told by its name and the word after it.
        QVERIFY2(got.contains(QStringLiteral("res/%1 is missing ").arg(file)), qPrintable(got));
        return;
    }
    const QString expected = QStringLiteral("sealwright: cannot start: the image file %1 %2")
                                 .arg(work_path(path), reason);
    QVERIFY2(got.startsWith(expected), qPrintable(got));
}

void ImagesResourcesTest::load_resources_takes_images_the_window_can_show_data() {
    using namespace hostile_images;
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("shown"); // the reduced image's size
    QTest::newRow("logo.png 600 x 400") << "logo.png" << plain_png(600, 400) << QSize(300, 200);
    // Exactly on the bound is allowed; 640 x 481 in the table of refusals is one row of pixels
    // more.
    QTest::newRow("logo.png 640 x 480, the largest")
        << "logo.png" << plain_png(640, 480) << QSize(320, 240);
    QTest::newRow("icon.png 288 x 288, the largest")
        << "icon.png" << plain_png(288, 288) << QSize(96, 96);
    // Text chunks that inflate to 100 MiB; the picture needs none of them.
    QTest::newRow("logo.png with compressed text of 100 MiB")
        << "logo.png" << with_text_chunks(plain_png(41, 23), 100) << QSize(21, 12);
    // Image data that ends with the rows, as large as the bounds allow and interlaced.
    QTest::newRow("logo.png 640 x 480, interlaced, 16-bit RGBA")
        << "logo.png" << zero_png(640, 480, 16, 6, true, 0) << QSize(320, 240);
    QTest::newRow("icon.png 288 x 288, palette")
        << "icon.png" << zero_png(288, 288, 8, 3, false, 0) << QSize(96, 96);
}

void ImagesResourcesTest::load_resources_takes_images_the_window_can_show() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QSize, shown);
    write_res(file, content, 0);
    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    // Fails with the loader's own message, which says more than a failed check of the variant
    // would.
    if (const auto* failure = std::get_if<sealwright::ResourceFailure>(&loaded)) {
        QFAIL(qPrintable(failure->message));
    }
    const auto& resources = std::get<sealwright::Resources>(loaded);
    // Only the image under test is compared; the other files are the small ones from write_res.
    QCOMPARE(file == QStringLiteral("logo.png") ? resources.logo_fit.size()
                                                : resources.icon_fit.size(),
             shown);
    // No text was inflated: only the chunks of the picture were read.
    const QImage& source = file == QStringLiteral("logo.png") ? resources.logo : resources.icon_img;
    // A reader that had gone through the text chunks would list their keys here. The rows without
    // text pass in either case.
    QCOMPARE(source.textKeys(), QStringList());
}

void ImagesResourcesTest::png_data_past_rows_data() {
    // Images of every colour type and depth, small and odd-sized, interlaced or not, so that
    // passes with no pixels and rows whose pixels end inside a byte are counted.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("interlaced");
    // depth is the bits of one channel, or of one palette index, and not of a whole pixel.
    struct Case {
        int width, height, depth, colour;
    };
    // Rows are rounded up to whole bytes: 3 pixels of 4 bits are 12 bits, so 2 bytes and a filter
    // byte, and 10 such rows make 30. Interlaced, the 1x1 image has a pixel in the first pass
    // only, and the empty passes must add no filter bytes.
    for (const Case c : {Case{1, 1, 8, 0}, Case{2, 1, 1, 0}, Case{1, 2, 2, 0}, Case{3, 10, 4, 0},
                         Case{7, 5, 16, 0}, Case{33, 17, 8, 2}, Case{9, 9, 16, 2}, Case{9, 9, 1, 3},
                         Case{13, 6, 4, 3}, Case{5, 3, 8, 4}, Case{6, 11, 16, 4}, Case{8, 8, 8, 6},
                         Case{17, 4, 16, 6}}) {
        for (const bool interlaced : {false, true}) {
            QTest::addRow("%dx%d, %d-bit, colour type %d%s", c.width, c.height, c.depth, c.colour,
                          interlaced ? ", interlaced" : "")
                << QSize(c.width, c.height) << c.depth << c.colour << interlaced;
        }
    }
}

void ImagesResourcesTest::png_data_past_rows() {
    QFETCH(QSize, size);
    QFETCH(int, depth);
    QFETCH(int, colour);
    QFETCH(bool, interlaced);
    using hostile_images::zero_png;
    const auto make = [&](qint64 extra) {
        return zero_png(quint32(size.width()), quint32(size.height()), depth, colour, interlaced,
                        extra);
    };
    // Data that ends with the rows passes, and Qt's reader decodes it whole: the rows were
    // counted as the reader counts them.
    const QByteArray exact = make(0);
    // No problem is an empty answer. Counting too few bytes for the rows would refuse good images
    // here; counting too many would let the single extra byte below through.
    QVERIFY(!sealwright::png_data_past_rows(exact));
    const QImage decoded = QImage::fromData(exact, "png");
    // A null image has the size 0 x 0, so this also shows that the decoding worked.
    QCOMPARE(decoded.size(), size);
    // A single byte past them is refused, and so is a mebibyte.
    for (const qint64 extra : {qint64(1), qint64(1) << 20}) {
        const auto problem = sealwright::png_data_past_rows(make(extra));
        QVERIFY2(problem, qPrintable(QString::number(extra)));
        // The reason has no subject: the loader puts "it" before it, as in the refusals of
        // logo.png and icon.png.
        QCOMPARE(problem->reason, QStringLiteral("holds compressed image data past its last row"));
    }
}

void ImagesResourcesTest::icon_size_with_data_past_its_rows_data() {
    QTest::addColumn<qint64>("extra");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("data that ends with the rows") << qint64(0) << true;
    QTest::newRow("one byte past the rows") << qint64(1) << false;
    QTest::newRow("730 MiB of zeros past the rows") << (qint64(730) << 20) << false;
}

void ImagesResourcesTest::icon_size_with_data_past_its_rows() {
    // The window icon's sizes are decoded when they are asked for; one whose data goes on past
    // its rows is damaged, as one whose data is broken: it gives no pixels, and none of what
    // follows the rows is inflated.
    QFETCH(qint64, extra);
    QFETCH(bool, decoded);
    const QByteArray ico =
        hostile_images::icon_of(hostile_images::zero_png(16, 16, 8, 6, false, extra), 1);
    // Parsing accepts the file in each row, with or without data past the rows: that is looked at
    // only when the size is decoded.
    auto file = sealwright::parse_icon_file(ico, sealwright::icon_max_side);
    QVERIFY(std::holds_alternative<sealwright::IconFile>(file));
    const auto& icon = std::get<sealwright::IconFile>(file);
    // The size is known from parsing alone, so the icon can tell its sizes before any pixels are
    // decoded.
    QCOMPARE(icon.entries.constFirst().size, QSize(16, 16));
    const QImage image = sealwright::decode_icon_entry(icon, icon.entries.constFirst());
    // A damaged size gives a null image, not an error that would stop the program.
    QCOMPARE(image.isNull(), !decoded);
    if (decoded) {
        QCOMPARE(image.size(), QSize(16, 16));
    }
}

void ImagesResourcesTest::icon_sizes_are_decoded_once() {
    // The title bar, the task bar and every dialog ask for the icon; each size is decoded the
    // first time only, for every copy of the icon.
    const QString path = QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res/icon.ico");
    auto file = sealwright::parse_icon_file(read_file(path), sealwright::icon_max_side);
    QVERIFY(std::holds_alternative<sealwright::IconFile>(file));
    const QIcon encoded = sealwright::encoded_icon(std::get<sealwright::IconFile>(file));
    const QSize size = encoded.availableSizes().constFirst();
    // cacheKey names the pixmap's content. A second decoding would make a new pixmap with another
    // key, even with the same pixels.
    const qint64 first = encoded.pixmap(size, 1.0).cacheKey();
    QCOMPARE(encoded.pixmap(size, 1.0).cacheKey(), first);
    QIcon copy = encoded;
    // A plain copy of a QIcon shares its engine, which would prove little. detach() gives the copy
    // an engine cloned from the first, and the decoded pixmaps must be shared between the two.
    copy.detach();
    QCOMPARE(copy.pixmap(size, 1.0).cacheKey(), first);
}

void ImagesResourcesTest::largest_images_keep_the_window_on_the_screen() {
    // The largest logo and small icon the bounds allow, in a folder with an icon of the largest
    // size an ICO file has.
    QVERIFY(QDir().mkdir(QStringLiteral("res")));
    write_file(QStringLiteral("res/icon.ico"),
               hostile_images::icon_of(hostile_images::plain_png(256, 256), 1));
    QVERIFY(test_image(640, 480).save(QStringLiteral("res/logo.png")));
    QVERIFY(test_image(288, 288).save(QStringLiteral("res/icon.png")));
    auto loaded = sealwright::load_resources({work_path(QStringLiteral("res"))});
    QVERIFY(std::holds_alternative<sealwright::Resources>(loaded));

    // A window of its own, built from the images just loaded and not from those of the fixture's
    // window.
    sealwright::MainWindow window(std::get<sealwright::Resources>(loaded));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The available part leaves out what panels and task bars take, so the window has to fit
    // beside them.
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(screen.width())
                            .arg(screen.height())));
    // Tries again while events are handled, so an icon that is set only after the window is shown
    // still counts.
    QTRY_COMPARE(window.windowIcon().availableSizes(), QList<QSize>{QSize(256, 256)});
}

void ImagesResourcesTest::encoded_icon_answers_as_an_icon_of_pixmaps_data() {
    QTest::addColumn<QSize>("asked");
    // Square sizes from small to large, two that are taller or wider than square, and 300, which
    // is past the 256 an icon's size may have.
    for (const QSize size :
         {QSize(16, 16), QSize(8, 8), QSize(20, 20), QSize(32, 32), QSize(40, 40), QSize(48, 48),
          QSize(64, 64), QSize(256, 256), QSize(300, 300), QSize(24, 60), QSize(60, 24)}) {
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
}

// QIcon's own engine is the model here: the encoded icon must choose the same size, scale it the
// same way and give the same pixels, whatever size is asked for.
void ImagesResourcesTest::encoded_icon_answers_as_an_icon_of_pixmaps() {
    QFETCH(QSize, asked);
    // The project's icon, decoded size by size into an icon of pixmaps, and kept encoded.
    const QString path = QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res/icon.ico");
    QIcon pixmaps;
    QImageReader reader(path);
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Moves through the file's sizes one by one. They are added in the file's order, on which
        // the comparison of the lists below depends.
        QVERIFY(reader.jumpToImage(i));
        pixmaps.addPixmap(QPixmap::fromImage(reader.read()));
    }
    auto file = sealwright::parse_icon_file(read_file(path), sealwright::icon_max_side);
    QVERIFY(std::holds_alternative<sealwright::IconFile>(file));
    const QIcon encoded = sealwright::encoded_icon(std::get<sealwright::IconFile>(file));

    QCOMPARE(encoded.availableSizes(), pixmaps.availableSizes());
    QCOMPARE(encoded.actualSize(asked), pixmaps.actualSize(asked));
    // The ratio of 1.0 is given so that a screen with scaling doesn't change the size of the
    // pixmaps.
    const QImage expected = pixmaps.pixmap(asked, 1.0).toImage();
    const QImage got = encoded.pixmap(asked, 1.0).toImage();
    QCOMPARE(got.size(), expected.size());
    // The two ways of decoding may end in different formats, and images of different formats are
    // unequal even where their pixels agree, so both are brought to one format first.
    QCOMPARE(got.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
    // Asked again, through a copy: a size kept since and one decoded again answer alike.
    const QIcon copy = encoded;
    QCOMPARE(copy.pixmap(asked, 1.0).toImage(), got);
}

SEALWRIGHT_TEST_CLASS(ImagesResourcesTest)

#include "images_resources_test.moc"
