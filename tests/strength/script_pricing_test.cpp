// Each character is priced by its own script's set, not the whole word's: one emoji, ideograph,
// accented or other-script letter added to a weak word adds its own price and no more, and
// leaves the word at most fair; a word of two scripts costs what its parts cost; the Arabic word
// with its short vowels costs what it costs without them.
#include "tests/qt/test_classes.h"
#include "tests/strength/strength_words.h"

#include "strength/script_alphabet.h"

#include <QTest>
#include <cmath>

using sealwright::WordRating;

class ScriptPricingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { use_built_word_list(); }
    void one_added_character_data();
    void one_added_character();
    void mixed_scripts_cost_their_parts_data();
    void mixed_scripts_cost_their_parts();
    void marks_add_nothing_data();
    void marks_add_nothing();
};

namespace {

// What a character tried one by one costs at most where it is added to a word of `length`
// characters: its set's size, and the choice of its set among those of the characters before it
// (at most a new set's: log2 of the characters and sets before it, and two bits).
double own_price(const QString& character, qsizetype length) {
    const char32_t c = character.toStdU32String().front();
    return sealwright::character_bits(c) + std::log2(double(length) + 4) + 2;
}

} // namespace

void ScriptPricingTest::one_added_character_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("added");
    const QStringList words{
        QStringLiteral("xkqzvbnm"),   // random letters
        QStringLiteral("password1"),  // a common password
        QStringLiteral("пароль"),     // Cyrillic
        QStringLiteral("さくら2000"), // kana and a year
        QStringLiteral("مرحبا"),      // Arabic
        QStringLiteral("Sommer2024"), // a word, a capital and a year
    };
    const QStringList added{
        QStringLiteral("\U0001F600"), // an emoji (a smiling face)
        QStringLiteral("密"),         // an ideograph
        QStringLiteral("é"),          // an accented letter
        QStringLiteral("ж"),          // Cyrillic
        QStringLiteral("ア"),         // katakana
        QStringLiteral("ب"),          // Arabic
        QStringLiteral("!"),          // a symbol
        QStringLiteral("Z"),          // a capital
    };
    for (const QString& word : words) {
        for (const QString& character : added) {
            QTest::addRow("%s + %s", qPrintable(word), qPrintable(character)) << word << character;
        }
    }
}

void ScriptPricingTest::one_added_character() {
    QFETCH(QString, word);
    QFETCH(QString, added);
    const double alone = bits_of(word);
    for (const QString& longer : {word + added, added + word}) {
        const double bits = bits_of(longer);
        QVERIFY2(bits <= alone + own_price(added, word.size()) + 1e-9,
                 qPrintable(QStringLiteral("%1: %2 bits, %3 without %4")
                                .arg(longer)
                                .arg(bits)
                                .arg(alone)
                                .arg(added)));
        QVERIFY2(sealwright::estimate_strength(longer).rating <= WordRating::fair,
                 qPrintable(longer));
    }
}

void ScriptPricingTest::mixed_scripts_cost_their_parts_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Random letters of two scripts, which no word of the list holds.
    QTest::newRow("Latin, Cyrillic") << QStringLiteral("xqzvkw") << QStringLiteral("щъыжфэ");
    QTest::newRow("Latin, ideographs") << QStringLiteral("xqzvkw") << QStringLiteral("龘靐齉");
    QTest::newRow("Cyrillic, Arabic") << QStringLiteral("щъыжфэ") << QStringLiteral("ظغضذثص");
    QTest::newRow("kana, digits") << QStringLiteral("ゑゐぢゔ") << QStringLiteral("8305");
    QTest::newRow("emoji, Latin") << QStringLiteral("🦊🐙🌵") << QStringLiteral("qxzvkw");
}

void ScriptPricingTest::mixed_scripts_cost_their_parts() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    // The parts and the one change of set between them (at most log2 of the length and two
    // bits more); no less than the parts less a little, whichever comes first.
    const double parts = bits_of(first) + bits_of(second);
    for (const QString& word : {first + second, second + first}) {
        const double bits = bits_of(word);
        const double change = std::log2(double(word.size()) + 4) + 2;
        QVERIFY2(
            bits <= parts + change + 1e-9 && bits >= parts - 2,
            qPrintable(QStringLiteral("%1: %2 bits, parts %3").arg(word).arg(bits).arg(parts)));
    }
}

void ScriptPricingTest::marks_add_nothing_data() {
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("bare");
    // Arabic with its short vowels, shadda, sukun and tatweel, and without.
    QTest::newRow("ar مرحبا") << QStringLiteral("مَرْحَبًا") << QStringLiteral("مرحبا");
    QTest::newRow("ar الحمد لله") << QStringLiteral("اَلْحَمْدُ لِلّٰهِ") << QStringLiteral("الحمد لله");
    QTest::newRow("ar random letters") << QStringLiteral("ظَغُضِذّثْص") << QStringLiteral("ظغضذثص");
    QTest::newRow("ar tatweel") << QStringLiteral("حـــبيبي") << QStringLiteral("حبيبي");
    // A kana's voicing mark typed as a mark of its own, and the voiced kana.
    QTest::newRow("ja voicing mark")
        << QString::fromUtf8("\xe3\x81\x8b\xe3\x82\x99\xe3\x81\x8f") << QStringLiteral("がく");
}

void ScriptPricingTest::marks_add_nothing() {
    QFETCH(QString, marked);
    QFETCH(QString, bare);
    QCOMPARE(bits_of(marked), bits_of(bare));
    QCOMPARE(sealwright::estimate_strength(marked).rating,
             sealwright::estimate_strength(bare).rating);
}

SEALWRIGHT_TEST_CLASS(ScriptPricingTest)

#include "script_pricing_test.moc"
