// Random words stay random: of words of 64 random bits in each alphabet people draw them from,
// and of Diceware phrases, at least 99% are rated at least strong. A common word found by chance
// in a random word replaces its characters only where it is cheaper than they are.
#include "tests/qt/test_classes.h"
#include "tests/strength/strength_words.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <cmath>

using sealwright::WordRating;

class RandomWordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { use_built_word_list(); }
    void random_strings_data();
    void random_strings();
    void chance_pieces_data();
    void chance_pieces();
    void diceware_phrases_data();
    void diceware_phrases();
};

namespace {

// How many words of each kind are drawn, and how many of them may be rated below strong.
constexpr int drawn = 300;
constexpr int allowed_below_strong = drawn / 100;

// Of the words, those rated below strong, told in a message; fails past the allowance.
void check_rated_strong(const QStringList& words) {
    QStringList below;
    for (const QString& word : words) {
        if (sealwright::estimate_strength(word).rating < WordRating::strong) {
            below << QStringLiteral("%1 (%2 bits)").arg(word).arg(bits_of(word), 0, 'f', 1);
        }
    }
    QVERIFY2(below.size() <= allowed_below_strong, qPrintable(below.join(QStringLiteral(", "))));
}

} // namespace

void RandomWordsTest::random_strings_data() {
    QTest::addColumn<QString>("alphabet");
    const QString lower = code_points(U'a', U'z');
    const QString upper = code_points(U'A', U'Z');
    const QString digits = code_points(U'0', U'9');
    // Each row draws words of 64 bits or just over: as many characters as that takes.
    QTest::newRow("a-z") << lower;
    QTest::newRow("a-z, digits") << lower + digits;
    QTest::newRow("letters, digits") << lower + upper + digits;
    QTest::newRow("printable ASCII") << code_points(0x20, 0x7E);
    QTest::newRow("German") << lower + QStringLiteral("äöüß");
    QTest::newRow("Polish") << lower + QStringLiteral("ąćęłńóśźż");
    QTest::newRow("French") << lower + QStringLiteral("àâæçéèêëîïôœùûüÿ");
    QTest::newRow("Spanish") << lower + QStringLiteral("ñáéíóúü");
    QTest::newRow("Italian") << lower + QStringLiteral("àèéìíîòóùú");
    QTest::newRow("Portuguese") << lower + QStringLiteral("áâãàçéêíóôõú");
    QTest::newRow("Cyrillic") << QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    QTest::newRow("Cyrillic, both cases")
        << QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    QTest::newRow("Arabic") << code_points(0x0621, 0x063A) + code_points(0x0641, 0x064A);
    QTest::newRow("hiragana") << code_points(0x3041, 0x3093);
    QTest::newRow("katakana") << code_points(0x30A1, 0x30F3);
    QTest::newRow("common ideographs") << code_points(0x4E00, 0x4E00 + 3499);
}

void RandomWordsTest::random_strings() {
    QFETCH(QString, alphabet);
    const auto size = double(alphabet.toStdU32String().size());
    const int length = int(std::ceil(64 / std::log2(size)));
    QRandomGenerator random(64);
    QStringList words;
    for (int i = 0; i < drawn; ++i) {
        words << random_word(random, alphabet, length);
    }
    check_rated_strong(words);
}

void RandomWordsTest::chance_pieces_data() {
    QTest::addColumn<QString>("word");
    // Random words of 64 bits or more that hold, by chance, what people's words are made of: each
    // piece is priced as what it is in a random word, and the word stays strong.
    QTest::newRow("short words among random characters") << QStringLiteral("I3Rs&)d,Nj");
    QTest::newRow("single letters as words") << QStringLiteral("TUOizwd1iae");
    QTest::newRow("marks that separate words") << QStringLiteral("'`;$+WU(>+");
    QTest::newRow("a mark before the first word") << QStringLiteral("/S1ek==2ui");
    QTest::newRow("a letter twice") << QStringLiteral("fV'h/<ppj'");
    QTest::newRow("accents on random letters") << QStringLiteral("ràstàdtôwààb");
    QTest::newRow("accents and a letter three times") << QStringLiteral("nèsësçççhïmt");
    QTest::newRow("capitals at random in a phrase") << QStringLiteral("DuGU&GhMUU");
    QTest::newRow("a phrase of short words") << QStringLiteral("3dai_yI+C'");
    QTest::newRow("digits as letters in short words") << QStringLiteral("c94tnwlavyf");
    QTest::newRow("a run of marks") << QStringLiteral(";=?laz'?)l");
    QTest::newRow("a run with capitals at random") << QStringLiteral("b 7dCbA+HQ");
    QTest::newRow("a walk with capitals at random") << QStringLiteral("2YkIK-yTzD");
    QTest::newRow("a capital letter after a mark") << QStringLiteral("de/I[?4hd%");
}

void RandomWordsTest::chance_pieces() {
    QFETCH(QString, word);
    const WordRating rating = sealwright::estimate_strength(word).rating;
    QVERIFY2(rating >= WordRating::strong, qPrintable(QStringLiteral("%1: %2 (%3 bits)")
                                                          .arg(word, rating_name(rating))
                                                          .arg(bits_of(word), 0, 'f', 1)));
}

void RandomWordsTest::diceware_phrases_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("blanks") << QStringLiteral(" ");
    QTest::newRow("hyphens") << QStringLiteral("-");
    QTest::newRow("run together") << QString();
}

void RandomWordsTest::diceware_phrases() {
    QFETCH(QString, separator);
    // Six words drawn from 7,776 common words of three to eight letters a-z (some 77 bits): the
    // commonest of the program's own list, the words a Diceware list is made of.
    QFile list(QStringLiteral(SEALWRIGHT_COMMON_WORDS));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = list.readAll().split('\n');
    QStringList common;
    for (const QByteArray& line : lines) {
        const qsizetype tab = line.indexOf('\t');
        const QByteArray word = line.left(tab);
        if (tab < 3 || tab > 8 || line.mid(tab + 1).toInt() > 2'000) {
            continue;
        }
        if (std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            common << QString::fromLatin1(word);
        }
    }
    QVERIFY2(common.size() >= 7'776, qPrintable(QString::number(common.size())));
    common.resize(7'776);
    QRandomGenerator random(6);
    QStringList phrases;
    for (int i = 0; i < drawn; ++i) {
        QStringList six;
        for (int j = 0; j < 6; ++j) {
            six << common[random.bounded(static_cast<int>(common.size()))];
        }
        phrases << six.join(separator);
    }
    check_rated_strong(phrases);
}

SEALWRIGHT_TEST_CLASS(RandomWordsTest)

#include "random_words_test.moc"
