// The strength estimate's word list as a file of the program's data: read whole into the
// program's memory, so that a file cut or rewritten afterwards changes nothing; checked whole,
// so that one wrong line anywhere (cut short, a line too long, out of order, a bad rank or
// first line) refuses the whole list and the next folder's valid list is used instead; looked
// for only in the program's own folders, never the working directory; and without a list the
// estimate still judges what it knows without one.
#include "resources/data_folders.h"
#include "tests/qt/test_classes.h"
#include "tests/strength/word_lists.h"

#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using sealwright::CommonWordList;
using sealwright::WordRating;
using word_lists::common_word;
using word_lists::planted_word;
using word_lists::write_file;

Q_DECLARE_METATYPE(sealwright::WordRating)

namespace {

// A small list in order.
const QByteArray small_list = "\t3\nalpha\t1\nbravo\t2\ncharlie\t3\n";

// The list with its middle line (the one holding its middle byte) replaced by lines.
QByteArray with_middle_line(const QByteArray& list, const QByteArray& lines) {
    const qsizetype begin = word_lists::line_start(list, list.size() / 2);
    const qsizetype end = list.indexOf('\n', begin) + 1;
    return list.left(begin) + lines + list.mid(end);
}

// The middle line of list.
QByteArray middle_line(const QByteArray& list) {
    const qsizetype begin = word_lists::line_start(list, list.size() / 2);
    return list.mid(begin, list.indexOf('\n', begin) + 1 - begin);
}

// A line of exactly length bytes, its line break included, after the word before: that word
// with letters added, so that it stays in order.
QByteArray line_of_length(const QByteArray& before, qsizetype length) {
    const QByteArray rank = "\t7\n";
    return before + QByteArray(length - before.size() - rank.size(), 'a') + rank;
}

} // namespace

class WordListFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void list_is_read_whole();
    void valid_lists_are_taken_data();
    void valid_lists_are_taken();
    void damaged_list_is_refused_whole_data();
    void damaged_list_is_refused_whole();
    void list_cut_after_it_was_read();
    void list_cut_after_it_was_opened_data();
    void list_cut_after_it_was_opened();
    void special_files_are_passed_over();
    void list_in_the_working_directory_is_never_used();
    void rating_without_a_list_data();
    void rating_without_a_list();

private:
    QTemporaryDir working_dir_;
    QTemporaryDir data_dir_; // $XDG_DATA_DIRS: no list there
    QString previous_dir_;
};

void WordListFileTest::initTestCase() {
    QVERIFY(working_dir_.isValid() && data_dir_.isValid());
    // Lists wherever a search that began in the working directory might look.
    const QByteArray planted = "\t3\nalpha\t2\n" + planted_word + "\t1\nzulu\t3\n";
    for (const QString& place :
         {QStringLiteral("common-words.txt"), QStringLiteral("words/common-words.txt"),
          QStringLiteral("sealwright/words/common-words.txt"),
          QStringLiteral("share/sealwright/words/common-words.txt")}) {
        QVERIFY(write_file(working_dir_.filePath(place), planted));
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

void WordListFileTest::list_is_read_whole() {
    QTemporaryDir dir;
    QVERIFY(write_file(dir.filePath(sealwright::common_words_file), small_list));
    const auto list = sealwright::find_common_words({dir.path()});
    QVERIFY(list != nullptr);
    QCOMPARE(list->largest_list_size(), 3u);
    const auto bravo = list->look_up("bravo");
    QVERIFY(bravo.is_word && bravo.begins_a_word);
    QCOMPARE(bravo.rank, 2u);
    const auto first = list->look_up("alpha");
    QVERIFY(first.is_word);
    QCOMPARE(first.rank, 1u);
    const auto last = list->look_up("charlie");
    QVERIFY(last.is_word);
    QCOMPARE(last.rank, 3u);
    const auto stem = list->look_up("char");
    QVERIFY(!stem.is_word && stem.begins_a_word);
    for (const char* absent : {"", "aa", "bravos", "delta", "\xff"}) {
        const auto found = list->look_up(absent);
        QVERIFY2(!found.is_word, absent);
    }
}

void WordListFileTest::valid_lists_are_taken_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<uint>("rank");
    const QByteArray list = word_lists::valid_list(true);
    QTest::newRow("planted, in the middle") << list << planted_word << 1u;
    QTest::newRow("last filler") << list << QByteArray("w02999") << 3002u;
    // Bytes from 0x80 on sort after ASCII, as the list's maker sorts them.
    QTest::newRow("UTF-8 after ASCII") << QByteArray("\t2\nzebra\t1\n\xc3\xa9t\xc3\xa9\t2\n")
                                       << QByteArray("\xc3\xa9t\xc3\xa9") << 2u;
    // The longest line that is taken, between two others.
    const QByteArray middle = middle_line(list);
    const QByteArray longest =
        line_of_length(middle.left(middle.indexOf('\t')), sealwright::common_words_longest_line);
    QTest::newRow("longest line") << with_middle_line(list, middle + longest)
                                  << longest.left(longest.size() - 3) << 7u;
}

void WordListFileTest::valid_lists_are_taken() {
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, word);
    QFETCH(uint, rank);
    QTemporaryDir dir;
    QVERIFY(write_file(dir.filePath(sealwright::common_words_file), contents));
    const auto list = CommonWordList::open(dir.filePath(sealwright::common_words_file));
    QVERIFY(list != nullptr);
    const auto found = list->look_up({word.constData(), std::size_t(word.size())});
    QVERIFY(found.is_word);
    QCOMPARE(found.rank, rank);
    QVERIFY(CommonWordList::from_bytes({contents.constData(), std::size_t(contents.size())}) !=
            nullptr);
}

void WordListFileTest::damaged_list_is_refused_whole_data() {
    QTest::addColumn<QByteArray>("contents");
    // Every damaged list is the valid one that holds the planted word, but for its damage.
    const QByteArray list = word_lists::valid_list(true);
    const QByteArray middle = middle_line(list);
    const QByteArray word = middle.left(middle.indexOf('\t'));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("zeros") << QByteArray(100'000, '\0');
    QByteArray noise(200'000, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i) {
        noise[i] = char((i * 7919 + 13) % 251);
    }
    QTest::newRow("noise") << QByteArray("\t3\n") + noise + "\n";

    // Cut short.
    QTest::newRow("first line alone") << QByteArray("\t3\n");
    QTest::newRow("cut in a middle line") << list.left(list.indexOf(middle) + 3);
    QTest::newRow("cut in the last line") << list.left(list.size() - 2);
    QTest::newRow("no last line break") << list.left(list.size() - 1);

    // Lines longer than any word's, far from the first and last lines.
    QTest::newRow("one line too long") << with_middle_line(
        list, middle + line_of_length(word, sealwright::common_words_longest_line + 1));
    QTest::newRow("a megabyte line")
        << with_middle_line(list, middle + line_of_length(word, 1'000'000));
    QTest::newRow("one long line alone") << QByteArray("\t3\n") + QByteArray(1'000'000, 'a') + "\n";

    // Out of order in the middle.
    const qsizetype after = list.indexOf(middle) + middle.size();
    const QByteArray next = list.mid(after, list.indexOf('\n', after) + 1 - after);
    QTest::newRow("two middle lines swapped")
        << with_middle_line(list, QByteArray()).replace(next, next + middle);
    QTest::newRow("a middle word twice") << with_middle_line(list, middle + middle);
    QTest::newRow("UTF-8 before ASCII") << QByteArray("\t2\n\xc3\xa9t\xc3\xa9\t1\nzebra\t2\n");
    QTest::newRow("no word in the middle") << with_middle_line(list, middle + "\t7\n");

    // Wrong ranks in the middle line.
    for (const char* rank : {"", "x", "0", "-1", "+7", "7 ", " 7", "7\r", "4294967296", "7\t7"}) {
        QTest::addRow("rank \"%s\"", rank) << with_middle_line(list, word + "\t" + rank + "\n");
    }
    QTest::newRow("no rank") << with_middle_line(list, word + "\n");
    QTest::newRow("no ranks anywhere") << QByteArray("\t3\nalpha\nbravo\n");
    QTest::newRow("line ends with CR LF") << QByteArray(list).replace("\n", "\r\n");

    // Wrong first lines.
    const QByteArray words = list.mid(list.indexOf('\n') + 1);
    for (const char* first : {"", "\n", "\t0\n", "\tmany\n", "\t-3\n", "\t100000001\n", "3\n",
                              "x\t3\n", "\t3\t3\n", "\t 3\n"}) {
        QTest::addRow("first line \"%s\"",
                      QByteArray(first).replace('\t', "\\t").replace('\n', "\\n").constData())
            << QByteArray(first) + words;
    }
}

void WordListFileTest::damaged_list_is_refused_whole() {
    QFETCH(QByteArray, contents);
    QTemporaryDir damaged;
    QTemporaryDir whole;
    const QString path = damaged.filePath(sealwright::common_words_file);
    QVERIFY(write_file(path, contents));
    QVERIFY(
        write_file(whole.filePath(sealwright::common_words_file), word_lists::valid_list(false)));
    QVERIFY(CommonWordList::open(path) == nullptr);
    QVERIFY(CommonWordList::from_bytes({contents.constData(), std::size_t(contents.size())}) ==
            nullptr);
    // The next folder's list is used instead, and nothing of the damaged one.
    const auto list = sealwright::find_common_words({damaged.path(), whole.path()});
    QVERIFY(list != nullptr);
    QVERIFY(list->look_up("w01234").is_word);
    QVERIFY(!list->look_up({planted_word.constData(), std::size_t(planted_word.size())}).is_word);
    // And the estimate knows the common word by it.
    sealwright::look_for_common_words_in({damaged.path(), whole.path()});
    QVERIFY(sealwright::estimate_strength(QString::fromLatin1(common_word)).rating <=
            WordRating::weak);
}

void WordListFileTest::list_cut_after_it_was_read() {
    // Once read, the list is the program's own: whatever becomes of the file, its look-ups go
    // on answering as before (a list mapped from the file would end the program instead).
    QTemporaryDir dir;
    const QString path = dir.filePath(sealwright::common_words_file);
    const QByteArray contents = word_lists::valid_list(true, 50'000);
    QVERIFY(write_file(path, contents));
    const auto list = CommonWordList::open(path);
    QVERIFY(list != nullptr);
    for (const qint64 size : {contents.size() / 2, qint64(1), qint64(0)}) {
        QVERIFY(QFile::resize(path, size));
        QVERIFY(list->look_up("w49999").is_word);
        QVERIFY(
            list->look_up({planted_word.constData(), std::size_t(planted_word.size())}).is_word);
        QVERIFY(!list->look_up("w50000").is_word);
    }
    QVERIFY(write_file(path, small_list));
    QVERIFY(list->look_up("w00000").is_word);
    QVERIFY(!list->look_up("alpha").is_word);
}

void WordListFileTest::list_cut_after_it_was_opened_data() {
    QTest::addColumn<qint64>("cut_to");
    QTest::addColumn<bool>("taken");
    const QByteArray list = word_lists::valid_list(true);
    QTest::newRow("to nothing") << qint64(0) << false;
    QTest::newRow("in its middle line") << qint64(list.indexOf(middle_line(list)) + 3) << false;
    // A cut at a line's end leaves a shorter list that is whole: taken as it is then.
    QTest::newRow("after its middle line")
        << qint64(list.indexOf(middle_line(list)) + middle_line(list).size()) << true;
    QTest::newRow("not cut") << qint64(list.size()) << true;
}

void WordListFileTest::list_cut_after_it_was_opened() {
    QFETCH(qint64, cut_to);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString path = dir.filePath(sealwright::common_words_file);
    QVERIFY(write_file(path, word_lists::valid_list(true)));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const bool resized = QFile::resize(path, cut_to);
    const auto list = CommonWordList::read(fd);
    QCOMPARE(::close(fd), 0);
    QVERIFY(resized);
    QCOMPARE(list != nullptr, taken);
    if (list) {
        QVERIFY(list->look_up("w00000").is_word);
    }
}

void WordListFileTest::special_files_are_passed_over() {
    QTemporaryDir dir;
    const QString path = dir.filePath(sealwright::common_words_file);
    // A named pipe that no one writes to: opened without waiting, and refused.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY(CommonWordList::open(path) == nullptr);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(CommonWordList::open(path) == nullptr);
    QVERIFY(QDir().rmdir(path));
    // Larger than any list: refused from its size (a sparse file, nothing written).
    QVERIFY(write_file(path, small_list));
    QVERIFY(CommonWordList::open(path) != nullptr);
    QVERIFY(QFile::resize(path, qint64(sealwright::common_words_max_size) + 1));
    QVERIFY(CommonWordList::open(path) == nullptr);
    QVERIFY(CommonWordList::open(dir.filePath(QStringLiteral("none"))) == nullptr);
    // A device that never ends.
    QVERIFY(CommonWordList::open(QStringLiteral("/dev/zero")) == nullptr);
}

void WordListFileTest::list_in_the_working_directory_is_never_used() {
    sealwright::look_for_common_words_in(sealwright::program_word_list_dirs(
        QCoreApplication::applicationDirPath(), qEnvironmentVariable("XDG_DATA_DIRS")));
    QVERIFY(QFile::exists(QStringLiteral("words/common-words.txt")));
    for (const QString& dir : sealwright::program_word_list_dirs(
             QCoreApplication::applicationDirPath(), qEnvironmentVariable("XDG_DATA_DIRS"))) {
        QVERIFY2(!QDir(dir).canonicalPath().startsWith(QDir(working_dir_.path()).canonicalPath()),
                 qPrintable(dir));
    }
    QVERIFY(sealwright::common_words_of_this_process() == nullptr);
    // Twelve random letters and digits: had the planted list been read, the commonest word.
    QCOMPARE(sealwright::estimate_strength(QString::fromLatin1(planted_word)).rating,
             WordRating::very_strong);
}

void WordListFileTest::rating_without_a_list_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordRating>("lowest");
    QTest::addColumn<WordRating>("highest");
    // What the estimate knows without a list still counts.
    QTest::newRow("keyboard walk")
        << QStringLiteral("qwertyuiop") << WordRating::very_weak << WordRating::weak;
    QTest::newRow("ЙЦУКЕН walk") << QStringLiteral("йцукенгшщз") << WordRating::very_weak
                                 << WordRating::weak;
    QTest::newRow("repetition") << QString(200, QLatin1Char('a')) << WordRating::very_weak
                                << WordRating::weak;
    QTest::newRow("digit pairs") << QStringLiteral("12").repeated(50) << WordRating::very_weak
                                 << WordRating::weak;
    QTest::newRow("run of digits")
        << QStringLiteral("1234567890") << WordRating::very_weak << WordRating::weak;
    QTest::newRow("years") << QStringLiteral("19871990") << WordRating::very_weak
                           << WordRating::weak;
    // Common words are then judged by their letters alone: no part is taken as a word.
    QTest::newRow("common words") << QStringLiteral("iloveyoubaby") << WordRating::fair
                                  << WordRating::very_strong;
}

void WordListFileTest::rating_without_a_list() {
    QFETCH(QString, word);
    QFETCH(WordRating, lowest);
    QFETCH(WordRating, highest);
    sealwright::look_for_common_words_in({});
    QVERIFY(sealwright::common_words_of_this_process() == nullptr);
    const WordRating rating = sealwright::estimate_strength(word).rating;
    QVERIFY2(rating >= lowest && rating <= highest, QByteArray::number(int(rating)).constData());
}

SEALWRIGHT_TEST_CLASS(WordListFileTest)

#include "word_list_file_test.moc"
