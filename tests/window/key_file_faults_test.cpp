// Generate New Key where the key file can't be written: each cause gets a message of its own
// and changes nothing. And where it can: a key file that belongs to another user is replaced by
// one of the running user's own, unless it is that user's in their own folder (root by sudo),
// and this user's private key file is written in place where no new file can be made beside it.
// Cases that need another user, a file-size limit with SIGXFSZ at its default, a mount or a
// deleted working folder run the action in a child process, which hands back the messages it
// showed.
#include "tests/support/ordinary_user.h"
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// These tests drive Generate New Key through the window fixture and compare the dialogs shown and
// the state of the working folder with what each table row expects. The two tests that need a
// changed identity, limit, mount or folder prepare files in the parent, note their state, run the
// action through run_in_child and then inspect the folder from the parent. The test of ownership
// under root needs no such change and runs in the test process itself. The order matters: files
// come first, then ownership, then folder permissions, then the snapshot, and the folder is made
// writable again before a check can leave the test.
class KeyFileFaultsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void not_saved_messages_data();
    void not_saved_messages();
    void new_key_file_is_the_running_users_data();
    void new_key_file_is_the_running_users();
    void written_in_place_data();
    void written_in_place();
};

SEALWRIGHT_TEST_CLASS(KeyFileFaultsTest)

namespace {

// Each value stands for one obstacle. The switch in not_saved_messages builds it, and one row of
// the data table pairs it with the message it must lead to, so a new value needs both.
enum class Blocker {
    folder_in_place,
    link_into_missing_folder,
    size_limit_old_key,
    size_limit_no_key,
    read_only_key_file,
    read_only_folder,
    another_users_key_file,
    another_users_link,
    hard_link_in_another_users_folder,
    mounted_key_file,
    readable_key_file_in_read_only_folder,
    folder_deleted,
};

} // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it. Without it Blocker can't be a column of
// the test table.
Q_DECLARE_METATYPE(Blocker)

namespace {

// A bare name, so it is resolved against the current working folder, in the parent as well as in
// the child.
const QString key_file = QStringLiteral("crypter.key");

// This text and those below are compared whole with the dialog's text, line breaks included, so a
// change of wording in the program must be repeated here.
const QString folder_text = QStringLiteral(
    "Can't save the key file crypter.key in this folder!\nYour old key file, if any, is "
    "unchanged.\nThe folder isn't writable for you, or it is on a read-only disk. Start the "
    "program in a folder of your own, then try that again.");
const QString file_text = QStringLiteral(
    "Can't replace the key file crypter.key: you may not write it!\nYour old key file is "
    "unchanged.\nIt is read-only, or it belongs to someone else. Make it writable for you, then "
    "try that again.");
const QString not_a_file_text = QStringLiteral(
    "Can't save the key file: crypter.key in this folder is not a file!\nWhat is there (a "
    "folder, a device or the like) is left as it is.\nMove it out of the way, then try that "
    "again.");
const QString mounted_text = QStringLiteral(
    "Can't replace the key file crypter.key where it stands: it is mounted there from another "
    "place!\nYour old key file is unchanged.\nGenerate the key in the folder the file comes "
    "from, then try that again.");
const QString foreign_link_text = QStringLiteral(
    "Can't save the key file: crypter.key in this folder is a link that another user made!\nThe "
    "key is not written where it leads, and that file is unchanged.\nRemove the link, or start "
    "the program in a folder of your own, then try that again.");
const QString foreign_file_text = QStringLiteral(
    "Can't replace the key file crypter.key: it belongs to another user!\nThe key is not written "
    "into another user's file, and that file is unchanged.\nMove it out of the way, or start the "
    "program in a folder of your own, then try that again.");
const QString shared_hard_link_text = QStringLiteral(
    "Can't replace the key file crypter.key: it has other names (hard links), and this folder "
    "belongs to another user!\nThe key is not written into a file that someone else may have "
    "linked here, and your old key file is unchanged.\nStart the program in a folder of your "
    "own, then try that again.");
const QString not_private_text = QStringLiteral(
    "Can't write the new key into the key file crypter.key where it stands!\nYour old key file "
    "is unchanged.\nOther users may read it, another program has it open, or it is too large to "
    "be a key file; and no new file can take its place in this folder. Make it readable by you "
    "alone and close the programs that use it, or start the program in a folder of your own, "
    "then try that again.");
const QString folder_missing_text = QStringLiteral(
    "Can't save the key file crypter.key: the folder the program works in no longer exists!\nIt "
    "was deleted while the program ran, and nothing was saved.\nStart the program in a folder "
    "that exists, then try that again.");
const QString not_written_text = QStringLiteral(
    "Can't write the new key to the disk!\nYour old key file, if any, is unchanged.\nThe disk "
    "may be full, or a limit on file sizes was reached. Free some space, then try that again.");

// Hidden and System matter here: they bring in dot files and links that lead nowhere, so a
// temporary file left behind or a dangling crypter.key still shows up when the lists are compared.
QStringList names_here() {
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Uses lstat, so a link is described itself and not the file it leads to. Where there is nothing,
// the result stays all zero: inode 0 and mode 0, which is no regular file, so "absent before and
// absent after" compares as equal.
struct stat stat_of(const QString& path) {
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        info.st_ino = 0;
    }
    return info;
}

// What a child process saw: the messages shown, or why it could not set its case up.
struct ChildRun {
    QString skipped; // set when the child could not prepare its case
    std::vector<ShownDialog> shown;
    // Stays false when the pipe failed, the child was killed or exited with an error, or the case
    // was skipped; callers look at skipped first to tell the last one apart.
    bool ran = false;
};

// Runs action in a child process after prepare, which gives an empty text when the case is set
// up, and otherwise the reason it can't be. The child hands back its messages through a pipe.
template <typename Prepare, typename Action>
ChildRun run_in_child(Prepare prepare, Action action, const FakeDialogs& dialogs) {
    ChildRun run;
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return run;
    }
    // The child works on a copy of the memory, so the dialogs it records never reach the parent's
    // FakeDialogs and must be sent back. In return its user id, limits, signal settings and mounts
    // end with it and can't disturb later tests.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The report is either "SKIP " and a reason, or "RAN" and a 0x1e byte followed by one
        // record per dialog. A record has four fields (kind, title, text, 1 or 0 for the wait
        // cursor) parted by 0x1f and ends in 0x1e.
        QByteArray report;
        const QString problem = prepare();
        if (!problem.isEmpty()) {
            report = "SKIP " + problem.toUtf8();
        } else {
            action();
            // Written even if no dialog follows, so an action that showed nothing can be told from
            // a child that never got this far.
            report = "RAN\x1e";
            for (const ShownDialog& dialog : dialogs.shown) {
                report += QByteArray::number(int(dialog.kind)) + '\x1f' + dialog.title.toUtf8() +
                          '\x1f' + dialog.text.toUtf8() + '\x1f' +
                          (dialog.under_wait_cursor ? '1' : '0') + '\x1e';
            }
        }
        // A file-size limit set by prepare doesn't hinder this write, as it applies to files and
        // not to pipes. The child then leaves by _exit, which runs no exit handlers or
        // destructors, so it neither goes on with the test run nor cleans up what the parent still
        // uses.
        const bool sent =
            ::write(channel[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[1024];
    ssize_t got = 0;
    // Reads until the end of the data, which comes only because the parent closed its own writing
    // end above. It must also come before waitpid: a child whose report is larger than the pipe
    // holds would block in write while the parent waited for it to end.
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        report.append(buffer, got);
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A partial report from a child that failed is dropped here, leaving ran false.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return run; // ended by a signal (SIGXFSZ, say), or could not report
    }
    if (report.startsWith("SKIP ")) {
        run.skipped = QString::fromUtf8(report.mid(5));
        return run;
    }
    // The mark is four bytes long, R, A, N and 0x1e, hence mid(4) below.
    run.ran = report.startsWith("RAN\x1e");
    // Since each record ends in the separator, the split yields an empty last piece: two dialogs
    // give three pieces. That piece has one field instead of four and is passed over.
    for (const QByteArray& record : report.mid(4).split('\x1e')) {
        const QList<QByteArray> fields = record.split('\x1f');
        if (fields.size() == 4) {
            run.shown.push_back({DialogKind(fields[0].toInt()), QString::fromUtf8(fields[1]),
                                 QString::fromUtf8(fields[2]), fields[3] == "1"});
        }
    }
    return run;
}

// Root isn't held back by permission bits, so the read-only cases mean nothing until the child
// gives root up. A run that isn't root's is left as it is and counts as prepared.
QString become_ordinary_user() {
    uid_t uid = 0;
    gid_t gid = 0;
    if (::geteuid() == 0 &&
        (!test_support::ordinary_user_ids(uid, gid) || !test_support::become_user(uid, gid))) {
        return QStringLiteral("could not become an ordinary user");
    }
    return {};
}

QString limit_file_size() {
    // Only the soft limit is 0: an empty file can still be created, but the first byte written to
    // it goes over the limit. Setting the hard limit to infinity fails for a process that has a
    // lower one and no privilege to raise it, and the case is then skipped.
    const rlimit none{0, RLIM_INFINITY};
    // A disposition inherited through fork might ignore the signal. With the default one, going
    // over the limit kills the process unless the action itself deals with the signal, and the
    // parent then sees ran as false.
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0 || std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR) {
        return QStringLiteral("could not limit the file size");
    }
    return {};
}

// Mounts source over target in a mount namespace of the child's own, which goes with it.
QString mount_over(const QString& source, const QString& target) {
    // Making the whole tree private must come before the bind mount. Where mounts are shared, the
    // new one would otherwise spread to the parent's namespace and outlive the child.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return QStringLiteral("no mount namespace of its own for this process");
    }
    // Binds one file over another: in the child crypter.key now shows the source's content, while
    // the parent still sees the file underneath.
    if (::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(),
                nullptr, MS_BIND, nullptr) != 0) {
        return QStringLiteral("no bind mount for this process");
    }
    return {};
}

} // namespace

void KeyFileFaultsTest::not_saved_messages_data() {
    QTest::addColumn<Blocker>("blocker");
    QTest::addColumn<QString>("text");
    QTest::newRow("a folder named crypter.key") << Blocker::folder_in_place << not_a_file_text;
    QTest::newRow("a link into a missing folder")
        << Blocker::link_into_missing_folder << folder_text;
    QTest::newRow("a file-size limit, old key file present")
        << Blocker::size_limit_old_key << not_written_text;
    QTest::newRow("a file-size limit, no key file")
        << Blocker::size_limit_no_key << not_written_text;
    QTest::newRow("a read-only key file, as an ordinary user")
        << Blocker::read_only_key_file << file_text;
    QTest::newRow("a folder the user may not write, as an ordinary user")
        << Blocker::read_only_folder << folder_text;
    QTest::newRow("another user's key file, writable by all, in a folder the user may not write")
        << Blocker::another_users_key_file << foreign_file_text;
    QTest::newRow("another user's link to a file of root's, as root")
        << Blocker::another_users_link << foreign_link_text;
    QTest::newRow("a second name of root's file in another user's folder, as root")
        << Blocker::hard_link_in_another_users_folder << shared_hard_link_text;
    QTest::newRow("a key file mounted over from elsewhere")
        << Blocker::mounted_key_file << mounted_text;
    QTest::newRow("the user's key file readable by all, in a folder the user may not write")
        << Blocker::readable_key_file_in_read_only_folder << not_private_text;
    QTest::newRow("the working folder deleted meanwhile")
        << Blocker::folder_deleted << folder_missing_text;
}

// The parent builds the obstacle, the child tries to generate a key and reports its dialogs, and
// the parent checks that exactly one error was shown and that names, inode, mode, owner and
// content are as before.
void KeyFileFaultsTest::not_saved_messages() {
    QFETCH(Blocker, blocker);
    QFETCH(QString, text);
    const QByteArray old_key = key_text_of("old word");
    const QByteArray mounted_key = key_text_of("mounted word");
    const QString mount_source = work_path(QStringLiteral("elsewhere/source.key"));
    // An empty text means "ready", so cases whose obstacle is wholly built by the parent run the
    // action at once and as the same user.
    std::function<QString()> prepare = [] {
        return QString();
    };
    // These four cases depend on permissions or ownership that would not stop root, so their child
    // switches user first.
    const bool as_ordinary_user = blocker == Blocker::read_only_key_file ||
                                  blocker == Blocker::read_only_folder ||
                                  blocker == Blocker::another_users_key_file ||
                                  blocker == Blocker::readable_key_file_in_read_only_folder;
    // The user's own key file, which the user may write.
    const bool users_key_file = blocker == Blocker::read_only_key_file ||
                                blocker == Blocker::readable_key_file_in_read_only_folder;
    const QString roots_file = work_path(QStringLiteral("roots/file"));
    if (as_ordinary_user) {
        prepare = become_ordinary_user;
    }
    switch (blocker) {
    case Blocker::folder_in_place:
        QVERIFY(QDir().mkdir(key_file));
        break;
    case Blocker::link_into_missing_folder:
        // The target is relative to the link's own folder, and no folder named missing is made, so
        // nothing can be created where the link leads.
        QVERIFY(QFile::link(QStringLiteral("missing/crypter.key"), key_file));
        break;
    case Blocker::size_limit_old_key:
        write_file(key_file, old_key);
        // The old key is written by the parent, which has no such limit; only the child is
        // limited.
        prepare = limit_file_size;
        break;
    case Blocker::size_limit_no_key:
        // With no key file the snapshot holds inode 0, so the later comparison also catches an
        // empty crypter.key left behind by the failed write.
        prepare = limit_file_size;
        break;
    case Blocker::read_only_key_file:
        write_file(key_file, old_key);
        QVERIFY(QFile::setPermissions(key_file, QFile::ReadOwner));
        break;
    // Nothing to build here; the folder loses its write permission further down, after it has been
    // handed over.
    case Blocker::read_only_folder:
        break;
    case Blocker::another_users_key_file:
        if (::geteuid() != 0) {
            QSKIP("only root can make a key file that belongs to someone else");
        }
        write_file(key_file, old_key);
        // Set by chmod, which the umask doesn't trim. Everyone may write the file, so the refusal
        // must come from its owner, who stays root because users_key_file is false for this case.
        QCOMPARE(::chmod(QFile::encodeName(key_file).constData(), 0666), 0);
        break;
    case Blocker::another_users_link:
    case Blocker::hard_link_in_another_users_folder: {
        if (::geteuid() != 0) {
            QSKIP("only root can work in a folder of another user's");
        }
        // root's own file, outside the folder; the folder and its entries are another user's.
        QVERIFY(QDir().mkpath(QStringLiteral("roots")));
        write_file(roots_file, old_key);
        uid_t uid = 0;
        gid_t gid = 0;
        QVERIFY(test_support::ordinary_user_ids(uid, gid));
        if (blocker == Blocker::another_users_link) {
            QVERIFY(QFile::link(roots_file, key_file));
            // lchown changes the owner of the link itself; chown would follow it and give away
            // root's file.
            QCOMPARE(::lchown(QFile::encodeName(key_file).constData(), uid, gid), 0);
        } else {
            // Both names now lead to one inode that root owns, so its owner doesn't give the
            // second name away; the link count and the folder's owner do. Writing through
            // crypter.key would change roots/file too.
            QCOMPARE(::link(QFile::encodeName(roots_file).constData(),
                            QFile::encodeName(key_file).constData()),
                     0);
        }
        QVERIFY(test_support::hand_over(work_dir_->path().toStdString()));
        break;
    }
    case Blocker::readable_key_file_in_read_only_folder:
        write_file(key_file, old_key);
        // Mode 0644. The owner may write it, so only the read permission of others sets it apart
        // from the 0600 file that written_in_place expects to be overwritten in the same kind of
        // folder.
        QVERIFY(QFile::setPermissions(key_file, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
        break;
    case Blocker::folder_deleted:
        // The child works in a folder that is gone; the test's own folder stays.
        QVERIFY(QDir().mkdir(QStringLiteral("gone")));
        // The child inherits this working folder through fork. The parent stays in it as well, so
        // both of its snapshots are taken in the deleted folder and find no key file.
        QVERIFY(QDir::setCurrent(QStringLiteral("gone")));
        QVERIFY(QDir().rmdir(work_path(QStringLiteral("gone"))));
        break;
    case Blocker::mounted_key_file:
        if (::geteuid() != 0) {
            QSKIP("only root may mount");
        }
        // A bind mount needs an existing target, so the old key file is made first. It also serves
        // as the file that must be found unchanged underneath.
        write_file(key_file, old_key);
        QVERIFY(QDir().mkpath(QStringLiteral("elsewhere")));
        write_file(mount_source, mounted_key);
        // The captures by reference hold because prepare is called inside run_in_child, while this
        // function is still active.
        prepare = [&] {
            return mount_over(mount_source, work_path(key_file));
        };
        break;
    }
    if (as_ordinary_user) {
        // The ordinary user owns the folder and, where there is one, the read-only key file.
        uid_t uid = 0;
        gid_t gid = 0;
        // If the test doesn't run as root, the file already belongs to the user who will run the
        // action.
        if (::geteuid() == 0 && users_key_file) {
            QVERIFY(test_support::ordinary_user_ids(uid, gid));
            QCOMPARE(::chown(QFile::encodeName(key_file).constData(), uid, gid), 0);
        }
        QVERIFY(test_support::hand_over(work_dir_->path().toStdString()));
        // The folder of read_only_key_file is left out on purpose and stays writable: a new file
        // could be put in place there, yet the program must respect that the old one is read-only.
        if (blocker == Blocker::read_only_folder || blocker == Blocker::another_users_key_file ||
            blocker == Blocker::readable_key_file_in_read_only_folder) {
            QVERIFY(QFile::setPermissions(work_dir_->path(), QFile::ReadOwner | QFile::ExeOwner |
                                                                 QFile::ReadOther |
                                                                 QFile::ExeOther));
        }
    }
    // Taken after the whole setup and before the child starts. For the mounted case this describes
    // the covered file, since the mount exists only in the child's namespace.
    const QStringList names_before = names_here();
    const struct stat key_before = stat_of(key_file);

    const auto generate = [&] {
        generate_key(QStringLiteral("new word"));
    };
    const ChildRun run = run_in_child(prepare, generate, *dialogs_);
    // Must stand before the skip and the checks, as those return from the function at once and
    // would leave a folder that its owner can't clear.
    QVERIFY(QFile::setPermissions(work_dir_->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!run.skipped.isEmpty()) {
        QSKIP(qPrintable(run.skipped));
    }
    QVERIFY2(run.ran, "the child process did not finish its action (ended by a signal?)");

    QCOMPARE(run.shown.size(), 1u); // that message, and no "Complete!"
    QCOMPARE(run.shown[0].kind, DialogKind::error);
    QCOMPARE(run.shown[0].title, QStringLiteral("KeyFile Not Saved"));
    QCOMPARE(run.shown[0].text, text);
    // The child's fourth field: the wait cursor must be gone by the time the user has to answer
    // the message.
    QVERIFY(!run.shown[0].under_wait_cursor);
    // Nothing changed, and nothing was left beside the key file.
    QCOMPARE(names_here(), names_before);
    const struct stat key_after = stat_of(key_file);
    // The same inode shows that the file wasn't swapped for a new one, which equal content alone
    // would not reveal.
    QCOMPARE(key_after.st_ino, key_before.st_ino);
    QCOMPARE(key_after.st_mode, key_before.st_mode);
    QCOMPARE(key_after.st_uid, key_before.st_uid);
    // Leaves out the cases where crypter.key is a folder, a link or absent (mode 0), which have no
    // content to compare.
    if (S_ISREG(key_before.st_mode)) {
        QCOMPARE(read_file(key_file), old_key);
    }
    // The file exists only in the two cases that work with root's own file; a key written through
    // the link or the second name would show here.
    if (QFile::exists(roots_file)) {
        QCOMPARE(read_file(roots_file), old_key);
    }
    // The source lies in another folder, which names_here doesn't look into, so it is checked for
    // changes and leftovers separately.
    if (blocker == Blocker::mounted_key_file) {
        QCOMPARE(read_file(mount_source), mounted_key);
        QCOMPARE(QDir(QStringLiteral("elsewhere")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("source.key")});
    }
}

void KeyFileFaultsTest::new_key_file_is_the_running_users_data() {
    QTest::addColumn<bool>("folder_given_away");
    QTest::addColumn<bool>("owner_given_away"); // else only the group
    // True only where both the file and its folder belong to the other user.
    QTest::addColumn<bool>("stays_theirs");
    QTest::newRow("another user's key file in their folder") << true << true << true;
    QTest::newRow("another user's key file in root's folder") << false << true << false;
    QTest::newRow("root's key file in another group") << false << false << false;
}

void KeyFileFaultsTest::new_key_file_is_the_running_users() {
    // As with sudo: root generates the key where the key file belongs to someone else. In that
    // person's own folder, their key file stays theirs, owner-only: sudo must not take their key
    // from them. Elsewhere the new file is root's and owner-only, so that the other user can't
    // read root's key; the group is kept where the file was root's own.
    QFETCH(bool, folder_given_away);
    QFETCH(bool, owner_given_away);
    QFETCH(bool, stays_theirs);
    if (::geteuid() != 0) {
        QSKIP("only root can give a key file to someone else and write it as itself");
    }
    uid_t uid = 0;
    gid_t gid = 0;
    QVERIFY(test_support::ordinary_user_ids(uid, gid));
    // With equal groups the check of st_gid below could not tell a group that was kept from root's
    // own.
    if (gid == ::getegid()) {
        QSKIP("the ordinary user's group is root's own");
    }
    write_file(key_file, key_text_of("old word"));
    QCOMPARE(::chown(QFile::encodeName(key_file).constData(), owner_given_away ? uid : 0, gid), 0);
    // Starts out readable by the group, so that 0600 at the end proves the mode was tightened and
    // not copied from the old file.
    QCOMPARE(::chmod(QFile::encodeName(key_file).constData(), 0640), 0);
    if (folder_given_away) {
        QVERIFY(test_support::hand_over(work_dir_->path().toStdString()));
    }

    generate_key(QStringLiteral("new word"));

    QCOMPARE(dialogs_->shown.size(), 1u);
    QCOMPARE(dialogs_->shown[0].title, QStringLiteral("Complete!"));
    QCOMPARE(read_file(key_file), key_text_of("new word"));
    const struct stat after = stat_of(key_file);
    QCOMPARE(after.st_uid, stays_theirs ? uid : 0u);
    // Traced through the rows: their file in their folder keeps gid, their file in root's folder
    // gets group 0, and root's file in another group keeps gid.
    QCOMPARE(after.st_gid, owner_given_away && !stays_theirs ? 0u : gid);
    // The mask drops the file type and keeps the permission bits along with the set-id and sticky
    // bits.
    QCOMPARE(after.st_mode & 07777, mode_t(0600));
    QCOMPARE(names_here(), QStringList{key_file});
}

// Each row sets just one flag, so each reason for writing in place is tested by itself.
void KeyFileFaultsTest::written_in_place_data() {
    QTest::addColumn<bool>("folder_read_only");
    QTest::addColumn<bool>("second_name");
    QTest::addColumn<bool>("foreign_group");
    QTest::newRow("the user's key file in a folder the user may not write")
        << true << false << false;
    QTest::newRow("the user's key file with a second name") << false << true << false;
    QTest::newRow("the user's key file in a group the user isn't in") << false << false << true;
}

void KeyFileFaultsTest::written_in_place() {
    // No new file can be made beside the key file, or it could not keep the file's name or
    // group; a plain create-or-truncate write can, and the key goes into the file itself.
    QFETCH(bool, folder_read_only);
    QFETCH(bool, second_name);
    QFETCH(bool, foreign_group);
    if (foreign_group && ::geteuid() != 0) {
        QSKIP("only root can give a file a group that its owner isn't in");
    }
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    // Run as root, the files go to the ordinary user the child will become. Otherwise uid and gid
    // are the runner's own and the chown below changes nothing.
    if (::geteuid() == 0) {
        QVERIFY(test_support::ordinary_user_ids(uid, gid));
    }
    // Owner-only: a key file that others may read is never written in place.
    write_file(key_file, key_text_of("old word"));
    QCOMPARE(::chmod(QFile::encodeName(key_file).constData(), 0600), 0);
    QCOMPARE(::chown(QFile::encodeName(key_file).constData(), uid, foreign_group ? 0 : gid), 0);
    const QString second = QStringLiteral("second.key");
    if (second_name) {
        // The second name has to be made before the folder loses its write permission.
        QCOMPARE(
            ::link(QFile::encodeName(key_file).constData(), QFile::encodeName(second).constData()),
            0);
    }
    QVERIFY(test_support::hand_over(work_dir_->path().toStdString()));
    if (folder_read_only) {
        QVERIFY(QFile::setPermissions(work_dir_->path(), QFile::ReadOwner | QFile::ExeOwner |
                                                             QFile::ReadOther | QFile::ExeOther));
    }
    const struct stat before = stat_of(key_file);

    // The child gives up root, because root could create a file beside the key file whatever the
    // folder's permissions say.
    const ChildRun run = run_in_child(
        become_ordinary_user, [&] { generate_key(QStringLiteral("new word")); }, *dialogs_);
    QVERIFY(QFile::setPermissions(work_dir_->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!run.skipped.isEmpty()) {
        QSKIP(qPrintable(run.skipped));
    }
    QVERIFY2(run.ran, "the child process did not finish its action");

    QCOMPARE(run.shown.size(), 1u);
    QCOMPARE(run.shown[0].title, QStringLiteral("Complete!"));
    QCOMPARE(read_file(key_file), key_text_of("new word"));
    // Had a new file been renamed over crypter.key, second.key would still lead to the old inode
    // and read "old word".
    if (second_name) {
        QCOMPARE(read_file(second), key_text_of("new word"));
    }
    const struct stat after = stat_of(key_file);
    // The unchanged inode is the proof that the key was written into the existing file. In the
    // third row the next check also shows that group 0 survived, which a file newly made by this
    // user would not have been given.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode & 07777, mode_t(0600));
}

#include "key_file_faults_test.moc"
