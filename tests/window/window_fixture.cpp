// The window tests' shared fixture and helpers.
#include "tests/window/window_fixture.h"

#include "core/fernet.h"
#include "core/key_file.h"
#include "window/images/image_reduce.h"

#include "strength/common_words.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTest>

namespace {

// The strength hint of every test class uses the word list as the build unpacked it
// (window/CMakeLists.txt), since the tests' executable doesn't lie beside it. A class that
// wants another list says so before its first hint.
[[maybe_unused]] const bool build_word_list = [] {
    // The search takes folders, so the list file's own folder is passed rather than the file's
    // path.
    sealwright::look_for_common_words_in(
        {QFileInfo(QStringLiteral(SEALWRIGHT_COMMON_WORDS)).absolutePath()});
    return true;
}();

} // namespace

// Red is x and green is y, so no two ARGB32 pixels are equal while both sides are at most 256. At
// (5, 4) blue is 35 + 12 = 47 and alpha 128 + 9 = 137; alpha never falls below 128.
QImage test_image(int width, int height, QImage::Format format) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgba(x, y, (7 * x + 3 * y) & 0xff, 128 + (x + y) % 128));
        }
    }
    return image.convertToFormat(format);
}

sealwright::Resources test_resources() {
    // Neither side of either image divides evenly by its factor: 41 and 23 by 2, 20 and 17 by 3.
    return {QIcon(QPixmap::fromImage(test_image(16, 16))),
            sealwright::reduce_image(test_image(41, 23), 2),
            sealwright::reduce_image(test_image(20, 17), 3), test_image(41, 23),
            test_image(20, 17)};
}

QByteArray key_text_of(const QByteArray& word_utf8) {
    const auto key = sealwright::derive_key(std::string_view(word_utf8.data(), word_utf8.size()));
    if (!key) {
        qFatal("cannot derive the test key");
    }
    return QByteArray(key->data(), qsizetype(key->size()));
}

QString token_of(const QByteArray& key_text, const QByteArray& plaintext, const char* file,
                 int line) {
    const auto key = sealwright::parse_key(std::string_view(key_text.data(), key_text.size()));
    if (!key) {
        // qFail only records the failure and doesn't leave the function, hence the return.
        QTest::qFail("the test's key text is not a key", file, line);
        return {};
    }
    const auto token = sealwright::fernet_encrypt(
        *key, sealwright::as_bytes(std::string_view(plaintext.data(), plaintext.size())));
    if (!token) {
        QTest::qFail("the codec made no token", file, line);
        return {};
    }
    return QString::fromLatin1(token->data(), qsizetype(token->size()));
}

void WindowFixture::init() {
    previous_dir_ = QDir::currentPath();
    work_dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_dir_->isValid());
    QVERIFY(QDir::setCurrent(work_dir_->path()));
    auto dialogs = std::make_unique<FakeDialogs>();
    // The plain pointer is taken before the move below empties the unique_ptr.
    dialogs_ = dialogs.get();
    window_ = std::make_unique<sealwright::MainWindow>(test_resources(), std::move(dialogs));
    // A known text lets a test tell a copy that happened from one that didn't.
    QGuiApplication::clipboard()->setText(QStringLiteral("left on the clipboard before"));
}

void WindowFixture::cleanup() {
    // The window goes first, and its dialogs with it, so dialogs_ would dangle if not cleared. The
    // working directory is left before the temporary one is removed.
    window_.reset();
    dialogs_ = nullptr;
    stand_ins_.clear();
    QDir::setCurrent(previous_dir_);
    work_dir_.reset();
}

void WindowFixture::generate_key(const QString& word) {
    // The answer is queued first because trigger() runs directly connected slots before it
    // returns.
    dialogs_->answers.push_back({false, word});
    item<QAction>("keygen")->trigger();
}
