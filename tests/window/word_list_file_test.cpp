// The strength hint's word list as a file of the program's data: looked for only in the
// program's own folders, so that a list put in the working directory changes nothing; a damaged,
// truncated or oversized one passed over as a missing one is; and without a list the hint still
// judges what it knows without one, and never shows the word.
#include "resources/data_folders.h"
#include "tests/qt/test_classes.h"
#include "window/word_prompt/strength_hint.h"

#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using sealwright::WordRating;

Q_DECLARE_METATYPE(sealwright::WordRating)

namespace {

// A word no list holds, and a list that ranks it as the commonest word of all.
const QString planted_word = QStringLiteral("xq7vkzpw9rtm");
const QByteArray planted_list = "\t3\nalpha\t2\n" + planted_word.toUtf8() + "\t1\nzulu\t3\n";

// A small list in order: what a damaged one is told from.
const QByteArray small_list = "\t3\nalpha\t1\nbravo\t2\ncharlie\t3\n";

bool write_file(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class WordListFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void list_is_searched_in_place();
    void damaged_list_is_passed_over_data();
    void damaged_list_is_passed_over();
    void special_files_are_passed_over();
    void list_in_the_working_directory_is_never_used();
    void hint_without_a_list_data();
    void hint_without_a_list();

private:
    QTemporaryDir working_dir_;
    QTemporaryDir data_dir_; // $XDG_DATA_DIRS: no list there
    QString previous_dir_;
};

void WordListFileTest::initTestCase() {
    QVERIFY(working_dir_.isValid() && data_dir_.isValid());
    // Lists wherever a search that began in the working directory might look.
    for (const QString& place :
         {QStringLiteral("common-words.txt"), QStringLiteral("words/common-words.txt"),
          QStringLiteral("sealwright/words/common-words.txt"),
          QStringLiteral("share/sealwright/words/common-words.txt")}) {
        QVERIFY(write_file(working_dir_.filePath(place), planted_list));
    }
    previous_dir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working_dir_.path()));
    // The program's own folders, as the program looks in them; the tests' executable has no
    // list beside it.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data_dir_.path()));
    sealwright::look_for_common_words_in(sealwright::program_word_list_dirs(
        QCoreApplication::applicationDirPath(), qEnvironmentVariable("XDG_DATA_DIRS")));
}

void WordListFileTest::cleanupTestCase() {
    QDir::setCurrent(previous_dir_);
}

void WordListFileTest::list_is_searched_in_place() {
    QTemporaryDir dir;
    QVERIFY(write_file(dir.filePath(sealwright::common_words_file), small_list));
    const auto list = sealwright::find_common_words({dir.path()});
    QVERIFY(list != nullptr);
    QCOMPARE(list->largest_list_size(), 3u);
    const auto bravo = list->look_up("bravo");
    QVERIFY(bravo.is_word && bravo.begins_a_word);
    QCOMPARE(bravo.rank, 2u);
    const auto stem = list->look_up("char");
    QVERIFY(!stem.is_word && stem.begins_a_word);
    for (const char* absent : {"", "aa", "bravos", "delta", "\xff"}) {
        const auto found = list->look_up(absent);
        QVERIFY2(!found.is_word, absent);
    }
}

void WordListFileTest::damaged_list_is_passed_over_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no first line") << QByteArray("alpha\t1\nbravo\t2\n");
    QTest::newRow("size of no words") << QByteArray("\t0\nalpha\t1\n");
    QTest::newRow("size not a number") << QByteArray("\tmany\nalpha\t1\n");
    QTest::newRow("first line alone") << QByteArray("\t3\n");
    QTest::newRow("truncated in a line") << small_list.left(small_list.size() - 3);
    QTest::newRow("out of order") << QByteArray("\t3\ncharlie\t1\nbravo\t2\nalpha\t3\n");
    QTest::newRow("a word twice") << QByteArray("\t3\nalpha\t1\nalpha\t2\n");
    QTest::newRow("rank not a number") << QByteArray("\t3\nalpha\t1\nbravo\tx\n");
    QTest::newRow("no ranks") << QByteArray("\t3\nalpha\nbravo\n");
    QTest::newRow("zeros") << QByteArray(100'000, '\0');
    QTest::newRow("one long line") << QByteArray("\t3\n") + QByteArray(1'000'000, 'a') + "\n";
    QByteArray noise(200'000, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i) {
        noise[i] = char((i * 7919 + 13) % 251);
    }
    QTest::newRow("noise") << QByteArray("\t3\n") + noise + "\n";
}

void WordListFileTest::damaged_list_is_passed_over() {
    QFETCH(QByteArray, contents);
    QTemporaryDir damaged;
    QTemporaryDir whole;
    const QString path = damaged.filePath(sealwright::common_words_file);
    QVERIFY(write_file(path, contents));
    QVERIFY(write_file(whole.filePath(sealwright::common_words_file), small_list));
    QVERIFY(sealwright::CommonWordList::open(path) == nullptr);
    // The next folder's list is used instead.
    const auto list = sealwright::find_common_words({damaged.path(), whole.path()});
    QVERIFY(list != nullptr);
    QVERIFY(list->look_up("charlie").is_word);
}

void WordListFileTest::special_files_are_passed_over() {
    QTemporaryDir dir;
    const QString path = dir.filePath(sealwright::common_words_file);
    // A named pipe that no one writes to: opened without waiting, and refused.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY(sealwright::CommonWordList::open(path) == nullptr);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(sealwright::CommonWordList::open(path) == nullptr);
    QVERIFY(QDir().rmdir(path));
    // Larger than any list: refused from its size (a sparse file, nothing written).
    QFile large(path);
    QVERIFY(write_file(path, small_list));
    QVERIFY(large.resize(qint64(sealwright::common_words_max_size) + 1));
    QVERIFY(sealwright::CommonWordList::open(path) == nullptr);
    QVERIFY(sealwright::CommonWordList::open(dir.filePath(QStringLiteral("none"))) == nullptr);
}

void WordListFileTest::list_in_the_working_directory_is_never_used() {
    QVERIFY(QFile::exists(QStringLiteral("words/common-words.txt")));
    for (const QString& dir : sealwright::program_word_list_dirs(
             QCoreApplication::applicationDirPath(), qEnvironmentVariable("XDG_DATA_DIRS"))) {
        QVERIFY2(!QDir(dir).canonicalPath().startsWith(QDir(working_dir_.path()).canonicalPath()),
                 qPrintable(dir));
    }
    QVERIFY(sealwright::common_words_of_this_process() == nullptr);
    // Twelve random letters and digits: had the planted list been read, the commonest word.
    QCOMPARE(sealwright::estimate_strength(planted_word).rating, WordRating::very_strong);
}

void WordListFileTest::hint_without_a_list_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordRating>("highest");
    // What the estimate knows without a list still counts.
    QTest::newRow("keyboard walk") << QStringLiteral("qwertyuiop") << WordRating::weak;
    QTest::newRow("ЙЦУКЕН walk") << QStringLiteral("йцукенгшщз") << WordRating::weak;
    QTest::newRow("repetition") << QString(200, QLatin1Char('a')) << WordRating::weak;
    QTest::newRow("digit pairs") << QStringLiteral("12").repeated(50) << WordRating::weak;
    QTest::newRow("run of digits") << QStringLiteral("1234567890") << WordRating::weak;
    QTest::newRow("years") << QStringLiteral("19871990") << WordRating::weak;
    // A common word is then judged by its letters alone; the hint still works.
    QTest::newRow("common word") << QStringLiteral("password") << WordRating::very_strong;
    QTest::newRow("long word") << QStringLiteral("Fußballspieler").repeated(900)
                               << WordRating::very_strong;
}

void WordListFileTest::hint_without_a_list() {
    QFETCH(QString, word);
    QFETCH(WordRating, highest);
    QVERIFY(sealwright::common_words_of_this_process() == nullptr);
    QVERIFY2(sealwright::estimate_strength(word).rating <= highest,
             qPrintable(sealwright::strength_hint(word)));
    const QString hint = sealwright::strength_hint(word);
    QVERIFY(!hint.isEmpty());
    QVERIFY2(!hint.contains(word.left(4), Qt::CaseInsensitive), qPrintable(hint));
}

SEALWRIGHT_TEST_CLASS(WordListFileTest)

#include "word_list_file_test.moc"
