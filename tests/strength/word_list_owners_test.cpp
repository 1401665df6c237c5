// Whose word lists the program takes: only a list that root or the user it runs as owns, in
// folders that they own, where no one else can write the file or any folder up its path (a
// folder with its sticky bit, as /tmp, excepted). A list anyone else could have written or
// replaced is passed over as a missing one is, whole, and the next folder's list is used. Each
// case runs in a child that is an ordinary user, since root could write every file.
#include "tests/qt/test_classes.h"
#include "tests/strength/word_lists.h"
#include "tests/support/ordinary_user.h"

#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using sealwright::CommonWordList;
using word_lists::planted_word;

namespace {

// A user that is neither root nor the child's, who owns the lists and folders of other users.
constexpr uid_t someone_else = 54321;

// What a case puts where the list is looked for first.
enum class Place {
    plain,             // the list in its folder
    link_to_list,      // the list's name links to a list elsewhere, in a folder of its own
    linked_folder,     // the folder's name links to a folder elsewhere, which holds the list
    link_to_device,    // the list's name links to /dev/zero
    folder_in_a_folder // the folder lies in another one, whose mode and owner are the case's
};

} // namespace

Q_DECLARE_METATYPE(Place)

class WordListOwnersTest : public QObject {
    Q_OBJECT

private slots:
    void only_trusted_lists_are_taken_data();
    void only_trusted_lists_are_taken();
};

void WordListOwnersTest::only_trusted_lists_are_taken_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("file_mode");
    QTest::addColumn<int>("folder_mode");
    QTest::addColumn<bool>("file_of_someone_else");
    QTest::addColumn<bool>("folder_of_someone_else");
    QTest::addColumn<bool>("taken");
    // The folder: the list's own folder, or (link_to_list, linked_folder, folder_in_a_folder)
    // the other one that the case is about.
    QTest::newRow("own list") << Place::plain << 0644 << 0755 << false << false << true;
    QTest::newRow("own list, read-only") << Place::plain << 0444 << 0500 << false << false << true;
    QTest::newRow("file writable by its group")
        << Place::plain << 0664 << 0755 << false << false << false;
    QTest::newRow("file writable by others")
        << Place::plain << 0646 << 0755 << false << false << false;
    QTest::newRow("folder writable by its group")
        << Place::plain << 0644 << 0775 << false << false << false;
    QTest::newRow("folder writable by others")
        << Place::plain << 0644 << 0777 << false << false << false;
    QTest::newRow("folder writable by others, sticky")
        << Place::plain << 0644 << 01777 << false << false << true;
    QTest::newRow("file of someone else") << Place::plain << 0644 << 0755 << true << false << false;
    QTest::newRow("folder of someone else")
        << Place::plain << 0644 << 0755 << false << true << false;
    QTest::newRow("folder up the path writable by others")
        << Place::folder_in_a_folder << 0644 << 0777 << false << false << false;
    QTest::newRow("folder up the path of someone else")
        << Place::folder_in_a_folder << 0644 << 0755 << false << true << false;
    QTest::newRow("folder up the path, own")
        << Place::folder_in_a_folder << 0644 << 0755 << false << false << true;
    QTest::newRow("link to a list in a folder writable by others")
        << Place::link_to_list << 0644 << 0777 << false << false << false;
    QTest::newRow("link to a list of someone else")
        << Place::link_to_list << 0644 << 0755 << true << false << false;
    QTest::newRow("link to an own list")
        << Place::link_to_list << 0644 << 0755 << false << false << true;
    QTest::newRow("linked folder writable by others")
        << Place::linked_folder << 0644 << 0777 << false << false << false;
    QTest::newRow("linked folder of someone else")
        << Place::linked_folder << 0644 << 0755 << false << true << false;
    QTest::newRow("link to a device")
        << Place::link_to_device << 0644 << 0755 << false << false << false;
}

void WordListOwnersTest::only_trusted_lists_are_taken() {
    QFETCH(Place, place);
    QFETCH(int, file_mode);
    QFETCH(int, folder_mode);
    QFETCH(bool, file_of_someone_else);
    QFETCH(bool, folder_of_someone_else);
    QFETCH(bool, taken);
    const bool root = ::geteuid() == 0;
    if ((file_of_someone_else || folder_of_someone_else) && !root) {
        QSKIP("only root can give files to someone else");
    }
    uid_t user = ::geteuid();
    gid_t group = ::getegid();
    QVERIFY(!root || test_support::ordinary_user_ids(user, group));

    QTemporaryDir base;
    QVERIFY(base.isValid());
    // Everything the case makes is the child's, but what belongs to someone else.
    const auto own = [&](const QString& path, bool of_someone_else) {
        return !root || ::lchown(QFile::encodeName(path).constData(),
                                 of_someone_else ? someone_else : user, group) == 0;
    };
    const auto mode = [](const QString& path, int bits) {
        return ::chmod(QFile::encodeName(path).constData(), mode_t(bits)) == 0;
    };
    QVERIFY(own(base.path(), false));
    const QDir dir(base.path());
    // So that the temporary folder can be removed whatever the case made of its folders.
    const auto restore = qScopeGuard([&] {
        for (const QString& name : {QStringLiteral("other"), QStringLiteral("words")}) {
            static_cast<void>(::chmod(QFile::encodeName(dir.filePath(name)).constData(), 0755));
        }
    });

    // The list the case is about, in the folder the case is about, and where it is looked for.
    const QString folder =
        dir.filePath(place == Place::plain ? QStringLiteral("words") : QStringLiteral("other"));
    QString inner = folder;
    if (place == Place::folder_in_a_folder) {
        inner = folder + QStringLiteral("/words");
    }
    const QString file = inner + u'/' + sealwright::common_words_file;
    QVERIFY(word_lists::write_file(file, word_lists::valid_list(true)));
    QVERIFY(own(file, file_of_someone_else) && mode(file, file_mode));
    if (inner != folder) {
        QVERIFY(own(inner, false) && mode(inner, 0755));
    }
    QVERIFY(own(folder, folder_of_someone_else));

    QString looked_in = inner;
    const QString words = dir.filePath(QStringLiteral("words"));
    const QString link = words + u'/' + sealwright::common_words_file;
    switch (place) {
    case Place::plain:
    case Place::folder_in_a_folder:
        break;
    case Place::link_to_list:
    case Place::link_to_device:
        QVERIFY(dir.mkdir(QStringLiteral("words")) && own(words, false));
        QVERIFY(
            QFile::link(place == Place::link_to_list ? file : QStringLiteral("/dev/zero"), link));
        QVERIFY(own(link, false));
        looked_in = words;
        break;
    case Place::linked_folder:
        QVERIFY(QFile::link(folder, words) && own(words, false));
        looked_in = words;
        break;
    }
    QVERIFY(mode(folder, folder_mode));

    // The next folder: the child's own valid list, which lacks the planted word.
    const QString next = dir.filePath(QStringLiteral("next"));
    QVERIFY(word_lists::write_file(next + u'/' + sealwright::common_words_file,
                                   word_lists::valid_list(false)));
    QVERIFY(own(next, false) && own(next + u'/' + sealwright::common_words_file, false));

    const QString path = looked_in + u'/' + sealwright::common_words_file;
    const std::string planted = planted_word.toStdString();
    const auto run = test_support::run_as_ordinary_user([&] {
        if ((CommonWordList::open(path) != nullptr) != taken) {
            return 1;
        }
        // The first list when it is taken, else the next, with nothing of the first.
        const auto list = sealwright::find_common_words({looked_in, next});
        if (list == nullptr || !list->look_up("w01234").is_word ||
            list->look_up(planted).is_word != taken) {
            return 2;
        }
        sealwright::look_for_common_words_in({looked_in, next});
        const auto rating =
            sealwright::estimate_strength(QString::fromLatin1(word_lists::common_word)).rating;
        return rating <= sealwright::WordRating::weak ? 0 : 3;
    });
    QVERIFY2(run.ran, run.problem.c_str());
    QCOMPARE(run.exit_code, 0);
}

SEALWRIGHT_TEST_CLASS(WordListOwnersTest)

#include "word_list_owners_test.moc"
