// What the window does when the key file's place holds something hostile: a file far too large
// to be a key, a device, a FIFO, a folder, or a key file its user made read-only. Nothing may
// crash, hang or be damaged, and the user is told what went wrong.
#include "tests/support/ordinary_user.h"
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class HostileKeyFileTest : public WindowFixture {
    Q_OBJECT

private slots:
    void hostile_key_files_data();
    void hostile_key_files();
    void key_with_blanks_around_it_is_used_data();
    void key_with_blanks_around_it_is_used();
};

SEALWRIGHT_TEST_CLASS(HostileKeyFileTest)

namespace {

enum class Hostile { huge_sparse_file, device_behind_a_link, fifo, folder, read_only_key_file };
enum class Action { encrypt, decrypt, keygen };

} // namespace

Q_DECLARE_METATYPE(Hostile)
Q_DECLARE_METATYPE(Action)

namespace {

const QString key_file = QStringLiteral("crypter.key");

// What is at a path, without following a link there, as far as an action could change it.
struct Node {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t special = 0;
    off_t size = 0;
    QByteArray content; // a small regular file's bytes

    bool operator==(const Node&) const = default;
};

Node node_at(const QString& path) {
    Node node;
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return node;
    }
    node = {true, info.st_dev, info.st_ino, info.st_mode, info.st_rdev, info.st_size, {}};
    if (S_ISREG(info.st_mode) && info.st_size <= 4096) {
        node.content = read_file(path);
    }
    return node;
}

// The titles of the messages shown, one per line, for a child process to hand back.
QByteArray titles_of(const std::vector<ShownDialog>& shown) {
    QByteArray titles;
    for (const ShownDialog& dialog : shown) {
        titles += dialog.title.toUtf8() + '\n';
    }
    return titles;
}

} // namespace

void HostileKeyFileTest::hostile_key_files_data() {
    QTest::addColumn<Hostile>("hostile");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("title"); // of the one error or warning shown

    const QString not_a_key = QStringLiteral("Invalid KeyFile");
    const QString missing = QStringLiteral("Missing KeyFile");
    const QString not_saved = QStringLiteral("KeyFile Not Saved");
    // Reading or reserving a terabyte would end the process; the file is refused at once.
    QTest::newRow("huge sparse file, Encrypt")
        << Hostile::huge_sparse_file << Action::encrypt << not_a_key;
    QTest::newRow("huge sparse file, Decrypt")
        << Hostile::huge_sparse_file << Action::decrypt << not_a_key;
    // A device or FIFO is not a key file, and a new key must not be written into it or put in
    // its place.
    QTest::newRow("device behind a link, Encrypt")
        << Hostile::device_behind_a_link << Action::encrypt << missing;
    QTest::newRow("device behind a link, Generate New Key")
        << Hostile::device_behind_a_link << Action::keygen << not_saved;
    QTest::newRow("FIFO, Decrypt") << Hostile::fifo << Action::decrypt << missing;
    QTest::newRow("FIFO, Generate New Key") << Hostile::fifo << Action::keygen << not_saved;
    QTest::newRow("folder, Generate New Key") << Hostile::folder << Action::keygen << not_saved;
    // The key file's owner made it read-only: it must stay as it is, as creating or truncating
    // it in place would.
    QTest::newRow("read-only key file, Generate New Key as an ordinary user")
        << Hostile::read_only_key_file << Action::keygen << not_saved;
}

void HostileKeyFileTest::hostile_key_files() {
    QFETCH(Hostile, hostile);
    QFETCH(Action, action);
    QFETCH(QString, title);

    const QByteArray key_path = QFile::encodeName(work_path(key_file));
    QString node_path = work_path(key_file); // what the key file's name finally names
    const QByteArray old_key = key_text_of("old word");
    switch (hostile) {
    case Hostile::huge_sparse_file: {
        const int fd = ::open(key_path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const bool grown = ::ftruncate(fd, off_t{1} << 40) == 0;
        ::close(fd);
        if (!grown) {
            QSKIP("this file system holds no terabyte file");
        }
        break;
    }
    case Hostile::device_behind_a_link:
        if (::geteuid() != 0) {
            QSKIP("only root may make a device node");
        }
        node_path = work_path(QStringLiteral("device"));
        if (::mknod(QFile::encodeName(node_path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            if (errno == EPERM) {
                QSKIP("this root may not make device nodes (a container)");
            }
            QFAIL("no device node could be made");
        }
        QVERIFY(QFile::link(QStringLiteral("device"), key_file));
        break;
    case Hostile::fifo:
        QCOMPARE(::mkfifo(key_path.constData(), 0600), 0);
        break;
    case Hostile::folder:
        QVERIFY(QDir().mkdir(key_file));
        break;
    case Hostile::read_only_key_file:
        write_file(key_file, old_key);
        QVERIFY(QFile::setPermissions(key_file, QFile::ReadOwner));
        // Root may write any file: the ordinary user owns the key file and its folder.
        if (::geteuid() == 0) {
            uid_t uid = 0;
            gid_t gid = 0;
            QVERIFY(test_support::ordinary_user_ids(uid, gid));
            QCOMPARE(::chown(key_path.constData(), uid, gid), 0);
        }
        QVERIFY(test_support::hand_over(work_dir_->path().toStdString()));
        break;
    }
    const Node link_before = node_at(work_path(key_file));
    const Node node_before = node_at(node_path);
    const QStringList names_before =
        QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    window_->encrypt_page().input->setText(QStringLiteral("some text"));
    window_->decrypt_page().input->setText(QStringLiteral("gAAAAAB-not-a-token"));
    const auto act = [&] {
        switch (action) {
        case Action::encrypt:
            window_->findChild<QPushButton*>(QStringLiteral("encrypt_input_btn"))->click();
            break;
        case Action::decrypt:
            window_->findChild<QPushButton*>(QStringLiteral("decrypt_input_btn"))->click();
            break;
        case Action::keygen:
            dialogs_->answers.push_back({false, QStringLiteral("new word")});
            window_->findChild<QAction*>(QStringLiteral("keygen"))->trigger();
            break;
        }
    };
    QByteArray titles;
    if (hostile == Hostile::read_only_key_file) {
        // Runs the action as the ordinary user, who hands back the titles through a pipe.
        int channel[2];
        QCOMPARE(::pipe2(channel, O_CLOEXEC), 0);
        const auto run = test_support::run_as_ordinary_user([&]() -> int {
            act();
            QByteArray seen = titles_of(dialogs_->shown);
            if (QApplication::overrideCursor() != nullptr) {
                seen += "(the wait cursor is still on)\n";
            }
            if (window_->encrypt_page().output->isEnabled() ||
                window_->decrypt_page().output->isEnabled()) {
                seen += "(a result field changed)\n";
            }
            return ::write(channel[1], seen.constData(), size_t(seen.size())) == seen.size() ? 0
                                                                                             : 1;
        });
        ::close(channel[1]);
        char buffer[256];
        ssize_t got = 0;
        while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) {
            titles.append(buffer, got);
        }
        ::close(channel[0]);
        QVERIFY2(run.ran, run.problem.c_str());
        QCOMPARE(run.exit_code, 0);
    } else {
        act();
        titles = titles_of(dialogs_->shown);
    }

    QCOMPARE(titles, title.toUtf8() + '\n'); // that one message, and no "Complete!"
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(node_at(work_path(key_file)), link_before);
    QCOMPARE(node_at(node_path), node_before);
    QCOMPARE(
        QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        names_before);
    // The fields are as they were, and the window goes on working.
    QVERIFY(!window_->encrypt_page().output->isEnabled());
    QVERIFY(!window_->decrypt_page().output->isEnabled());
}

void HostileKeyFileTest::key_with_blanks_around_it_is_used_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("5,000 blanks after the key") << QByteArray() << QByteArray(5000, ' ');
    QTest::newRow("line ends around the key, 60 KiB in all")
        << QByteArray("\n\n") << QByteArray(60 * 1024, '\n');
}

void HostileKeyFileTest::key_with_blanks_around_it_is_used() {
    // A hand edit may leave blanks and line ends around the key; the key parser skips them.
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    write_file(key_file, before + key_text_of("old word") + after);
    window_->encrypt_page().input->setText(QStringLiteral("some text"));
    window_->findChild<QPushButton*>(QStringLiteral("encrypt_input_btn"))->click();
    QCOMPARE(titles_of(dialogs_->shown), QByteArray());
    QVERIFY(window_->encrypt_page().output->text().startsWith(QStringLiteral("gAAAAA")));
}

#include "hostile_key_file_test.moc"
