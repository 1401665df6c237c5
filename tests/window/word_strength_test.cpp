// The strength hint's estimate: the common words, keyboard walks and repetitions of the
// window's languages rated at most weak, random words of every script at least strong, long
// words never rated above what was read of them, and a hint that never shows the word.
#include "tests/window/window_fixture.h"
#include "window/word_prompt/strength_hint.h"

#include "strength/word_strength.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using sealwright::WordRating;

// Lets QTest::addColumn and QFETCH carry a WordRating. The macro specialises a Qt template, so it
// stands outside every namespace and before the first table that uses the type.
Q_DECLARE_METATYPE(sealwright::WordRating)

namespace {

// Random words of a fixed seed, so that a failure can be looked into.
QString random_word(QRandomGenerator& random, const QString& alphabet, int length) {
    // The generator comes by reference, so each call goes on where the last one stopped; a copy
    // would give the same word again and again. bounded(n) yields 0 to n - 1, so the index stays
    // inside an alphabet that isn't empty. One UTF-16 unit is picked at a time, so the alphabet
    // must hold no surrogate pairs.
    QString word;
    for (int i = 0; i < length; ++i) {
        word.append(alphabet[random.bounded(alphabet.size())]);
    }
    return word;
}

// Both ends are included: 0x20 to 0x7E gives 95 characters. Each code point is narrowed to one
// UTF-16 unit, so the range must end at or below U+FFFF.
QString code_points(char32_t first, char32_t last) {
    QString text;
    for (char32_t c = first; c <= last; ++c) {
        text.append(QChar(static_cast<char16_t>(c)));
    }
    return text;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: the table is filled first,
// then the test runs once for each row. A renamed test must take its table along. The slot without
// a table runs once.
class WordStrengthTest : public WindowFixture {
    Q_OBJECT

private slots:
    void guessable_words_data();
    void guessable_words();
    void random_words_data();
    void random_words();
    void rating_follows_the_time_to_guess_data();
    void rating_follows_the_time_to_guess();
    void repetitions_add_almost_nothing_data();
    void repetitions_add_almost_nothing();
    void long_words_are_rated_by_what_is_read();
    void hint_never_shows_the_word_data();
    void hint_never_shows_the_word();
};

void WordStrengthTest::guessable_words_data() {
    // Each row streams its values in the order of these columns and with exactly their types. The
    // second value is an upper bound and not the expected rating: a row with weak also passes when
    // the word is rated very weak.
    QTest::addColumn<QString>("word");
    QTest::addColumn<WordRating>("highest");
    const auto very_weak = WordRating::very_weak;
    const auto weak = WordRating::weak;
    // The commonest passwords and common words of every language the window speaks, with
    // capitals, digits, years and letters written as digits.
    QTest::newRow("en password") << QStringLiteral("password") << very_weak;
    QTest::newRow("en 123456") << QStringLiteral("123456") << very_weak;
    QTest::newRow("en hunter2") << QStringLiteral("hunter2") << very_weak;
    QTest::newRow("en word, capital, year") << QStringLiteral("Summer2024!") << very_weak;
    // 4 stands for a and 0 for o, with a capital in front and a mark behind: together they must
    // not lift the word out of the lowest rating.
    QTest::newRow("en letters as digits") << QStringLiteral("P4ssw0rd!") << very_weak;
    QTest::newRow("en iloveyou") << QStringLiteral("iloveyou") << very_weak;
    QTest::newRow("de Passwort") << QStringLiteral("Passwort") << very_weak;
    QTest::newRow("de long word") << QStringLiteral("Fußballspieler") << weak;
    QTest::newRow("de compound") << QStringLiteral("Sonnenschein") << weak;
    QTest::newRow("de Geheimnis") << QStringLiteral("Geheimnis") << very_weak;
    QTest::newRow("de phrase with blanks") << QStringLiteral("ich liebe dich") << weak;
    QTest::newRow("fr motdepasse") << QStringLiteral("motdepasse") << weak;
    QTest::newRow("fr soleil123") << QStringLiteral("soleil123") << very_weak;
    QTest::newRow("fr chocolat") << QStringLiteral("chocolat") << very_weak;
    QTest::newRow("fr phrase") << QStringLiteral("je t'aime") << weak;
    QTest::newRow("es contraseña") << QStringLiteral("contraseña123") << very_weak;
    QTest::newRow("es mariposa") << QStringLiteral("mariposa123") << very_weak;
    QTest::newRow("pt_BR senha") << QStringLiteral("senha") << very_weak;
    QTest::newRow("pt_BR amorzinho") << QStringLiteral("amorzinho") << very_weak;
    QTest::newRow("pt_BR saudade") << QStringLiteral("saudade") << very_weak;
    QTest::newRow("it principessa") << QStringLiteral("principessa") << very_weak;
    QTest::newRow("it amoremio") << QStringLiteral("amoremio") << very_weak;
    QTest::newRow("pl hasło") << QStringLiteral("hasło") << very_weak;
    QTest::newRow("pl kochanie") << QStringLiteral("kochanie") << very_weak;
    QTest::newRow("pl inflected") << QStringLiteral("przyjaciółka") << weak;
    QTest::newRow("pl słoneczko") << QStringLiteral("słoneczko") << weak;
    QTest::newRow("ru пароль") << QStringLiteral("пароль") << very_weak;
    QTest::newRow("ru inflected") << QStringLiteral("любовью") << very_weak;
    QTest::newRow("ru солнышко") << QStringLiteral("солнышко") << very_weak;
    QTest::newRow("ru word and year") << QStringLiteral("москва2024") << very_weak;
    QTest::newRow("zh_CN 密码") << QStringLiteral("密码") << very_weak;
    QTest::newRow("zh_CN idiom") << QStringLiteral("天下无敌") << very_weak;
    QTest::newRow("zh_CN 我爱你") << QStringLiteral("我爱你") << weak;
    QTest::newRow("zh_CN digits") << QStringLiteral("5201314") << very_weak;
    QTest::newRow("ja パスワード") << QStringLiteral("パスワード") << very_weak;
    // The word of the row above in the other kana script, so a match on the katakana spelling
    // alone would not do.
    QTest::newRow("ja in hiragana") << QStringLiteral("ぱすわーど") << very_weak;
    QTest::newRow("ja ありがとう") << QStringLiteral("ありがとう") << very_weak;
    QTest::newRow("ja ひまわり") << QStringLiteral("ひまわり") << very_weak;
    QTest::newRow("ja word and year") << QStringLiteral("さくら2000") << very_weak;
    QTest::newRow("ar كلمةالسر") << QStringLiteral("كلمةالسر") << weak;
    QTest::newRow("ar مرحبا") << QStringLiteral("مرحبا") << very_weak;
    QTest::newRow("ar digits") << QStringLiteral("محمد123") << very_weak;
    QTest::newRow("ar الحمدلله") << QStringLiteral("الحمدلله") << very_weak;
    // Walks along the keyboards of the languages.
    QTest::newRow("QWERTY") << QStringLiteral("qwerty") << very_weak;
    // Up the first column with Shift held (Z, A, Q, !), then down the second without it (2, w, s,
    // x): the walk changes both direction and case halfway.
    QTest::newRow("QWERTY columns") << QStringLiteral("ZAQ!2wsx") << very_weak;
    // The last key, ü, lies outside ASCII and continues the top row only on a German layout.
    QTest::newRow("QWERTZ") << QStringLiteral("qwertzuiopü") << very_weak;
    QTest::newRow("AZERTY") << QStringLiteral("azertyuiop") << very_weak;
    QTest::newRow("AZERTY middle row") << QStringLiteral("qsdfghjklm") << very_weak;
    QTest::newRow("ЙЦУКЕН") << QStringLiteral("йцукенгшщз") << very_weak;
    QTest::newRow("Arabic") << QStringLiteral("ضصثقفغعهخحجد") << very_weak;
    QTest::newRow("kana") << QStringLiteral("ぬふあうえお") << very_weak;
    // Runs and repetitions.
    QTest::newRow("alphabet") << QStringLiteral("abcdefgh") << very_weak;
    QTest::newRow("kana in order") << QStringLiteral("あいうえお") << very_weak;
    // Two runs one after the other, six letters and then six digits, so the word as a whole is not
    // one repeated character.
    QTest::newRow("repeated digits") << QStringLiteral("aaaaaa111111") << very_weak;
    QTest::newRow("repeated word") << QStringLiteral("passwordpasswordpassword") << very_weak;
}

void WordStrengthTest::guessable_words() {
    QFETCH(QString, word);
    QFETCH(WordRating, highest);
    // The comparison relies on the enumerators of WordRating running from weakest to strongest;
    // another order would change what these bounds mean.
    QVERIFY2(sealwright::estimate_strength(word).rating <= highest,
             qPrintable(sealwright::strength_hint(word)));
}

void WordStrengthTest::random_words_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<WordRating>("lowest");
    // All random rows below draw from this one generator in a fixed order. A change to a length,
    // an alphabet or a count therefore changes the words of every later draw too, not just those
    // of its own row.
    QRandomGenerator random(26);
    // 33 letters give about 5.04 bits each, so 14 of them come to some 70 bits.
    const QString cyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    // 86 hiragana and 90 katakana make 176 characters, about 7.5 bits each: 12 of them come to
    // some 89 bits.
    const QString kana = code_points(0x3041, 0x3096) + code_points(0x30A1, 0x30FA);
    const QString ascii = code_points(0x20, 0x7E);
    QStringList cyrillic_words;
    QStringList kana_words;
    QStringList ascii_words;
    for (int i = 0; i < 20; ++i) {
        cyrillic_words << random_word(random, cyrillic, 14);
        kana_words << random_word(random, kana, 12);
        ascii_words << random_word(random, ascii, 20);
    }
    QTest::newRow("14 Cyrillic letters") << cyrillic_words << WordRating::strong;
    QTest::newRow("12 kana") << kana_words << WordRating::strong;
    QTest::newRow("20 printable ASCII characters") << ascii_words << WordRating::strong;

    // Six words of the program's own list of a million words, the largest list at hand.
    QFile list(QStringLiteral(SEALWRIGHT_COMMON_WORDS));
    // On failure QVERIFY returns from this function, so nothing below reads from a list that did
    // not open.
    QVERIFY(list.open(QIODevice::ReadOnly));
    QStringList words;
    for (const QByteArray& line : list.readAll().split('\n')) {
        // Only what stands before the first tab of a line is the word. The empty piece that split
        // leaves after a final line break is skipped, as it would otherwise be drawn as a word.
        if (const QByteArray word = line.left(line.indexOf('\t')); !word.isEmpty()) {
            words << QString::fromUtf8(word);
        }
    }
    // The rating expected below rests on the size of the list. Six draws from 500,000 different
    // words are worth about 6 x 18.9 = 113 bits; a list cut short would make the phrases easier to
    // guess.
    QVERIFY(words.size() > 500'000);
    // The last separator is empty: the six words run together, with nothing to mark where one
    // ends.
    for (const QString& separator : {QStringLiteral(" "), QStringLiteral("-"), QString()}) {
        QStringList phrases;
        for (int i = 0; i < 20; ++i) {
            QStringList six;
            for (int j = 0; j < 6; ++j) {
                // Words are drawn with replacement, so a phrase may hold the same word twice.
                six << words[random.bounded(words.size())];
            }
            phrases << six.join(separator);
        }
        QTest::addRow("six words, separated by \"%s\"", qPrintable(separator))
            << phrases << WordRating::strong;
    }
    // Six words drawn at random from a list of 7,776: some 77 bits.
    QTest::newRow("six words of a list of 7,776")
        << QStringList{QStringLiteral("maybe mossy ascend gravity plural shine"),
                       QStringLiteral("cradle-unsaid-gusty-hazelnut-sublet-outdoors")}
        << WordRating::very_strong;
}

void WordStrengthTest::random_words() {
    QFETCH(QStringList, words);
    QFETCH(WordRating, lowest);
    for (const QString& word : words) {
        // A row holds up to twenty words and its label doesn't tell them apart, so the message
        // names the word before its hint. The first failure ends the row.
        QVERIFY2(sealwright::estimate_strength(word).rating >= lowest,
                 qPrintable(word + QLatin1Char(' ') + sealwright::strength_hint(word)));
    }
}

void WordStrengthTest::rating_follows_the_time_to_guess_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<WordRating>("rating");
    constexpr double day = 86'400;
    // 365.25 x 86,400 = 31,557,600 seconds. Each limit belongs to the rating above it: exactly one
    // day is already weak, and exactly one year already fair.
    constexpr double year = 365.25 * day;
    QTest::newRow("no time") << 0.0 << WordRating::very_weak;
    QTest::newRow("just under a day") << day * 0.999 << WordRating::very_weak;
    QTest::newRow("a day") << day << WordRating::weak;
    QTest::newRow("a year") << year << WordRating::fair;
    QTest::newRow("just under a thousand years") << year * 999 << WordRating::fair;
    QTest::newRow("a thousand years") << year * 1e3 << WordRating::strong;
    QTest::newRow("a million years") << year * 1e6 << WordRating::very_strong;
    // HUGE_VAL is infinity where double has one, and it must still land in the top rating.
    QTest::newRow("beyond any number") << HUGE_VAL << WordRating::very_strong;
}

void WordStrengthTest::rating_follows_the_time_to_guess() {
    QFETCH(double, seconds);
    QFETCH(WordRating, rating);
    QCOMPARE(sealwright::rating_for(seconds), rating);
}

void WordStrengthTest::repetitions_add_almost_nothing_data() {
    QTest::addColumn<QString>("part");
    // The numbers count repetitions and not characters: "password" x 100 is already 800 characters
    // long, while "a" x 100 is 100.
    QTest::addColumn<int>("times");
    // Within what is scored, just past it, and far past it.
    for (const int times : {10, 100, 101, 1'000, 1'000'000}) {
        QTest::addRow("a x %d", times) << QStringLiteral("a") << times;
        QTest::addRow("12 x %d", times) << QStringLiteral("12") << times;
        QTest::addRow("password x %d", times) << QStringLiteral("password") << times;
        QTest::addRow("пароль x %d", times) << QStringLiteral("пароль") << times;
        // One code point but two UTF-16 units, so 100 of them fill 200 units of the string.
        QTest::addRow("emoji x %d", times) << QStringLiteral("\U0001F600") << times;
    }
}

void WordStrengthTest::repetitions_add_almost_nothing() {
    QFETCH(QString, part);
    QFETCH(int, times);
    const double once = sealwright::estimate_strength(part).seconds_to_guess;
    // The limit grows with the count alone, with a factor of 8, or three bits, to spare. The floor
    // of a microsecond keeps a part guessed in next to no time from setting a limit near zero: for
    // such a part, 10 times allows 1e-6 x 10 x 8 = 0.00008 s, and a million times allows 8 s.
    const double repeated = sealwright::estimate_strength(part.repeated(times)).seconds_to_guess;
    // The count is all a search needs besides the part: some twenty bits for a million times.
    QVERIFY2(repeated <= std::max(once, 1e-6) * times * 8,
             qPrintable(QString::number(repeated) + QLatin1String(" s against ") +
                        QString::number(once)));
    // The limit above is relative to the part's own estimate, so a part rated too high would pass
    // it. This one is absolute.
    QVERIFY(sealwright::estimate_strength(part.repeated(times)).rating <= WordRating::weak);
}

void WordStrengthTest::long_words_are_rated_by_what_is_read() {
    const qsizetype scored = sealwright::scored_length;
    // Past the scored length, a guessable middle doesn't make the word weak, nor does a
    // random middle make it strong: only the start and the end are read.
    QRandomGenerator random(7);
    const QString ascii = code_points(0x21, 0x7E);
    // Each character of this alphabet is one code point, so the random start fills the scored
    // length exactly, and the 160 characters of "password" behind it must not pull the rating
    // down.
    const QString random_start = random_word(random, ascii, static_cast<int>(scored));
    const QString guessable_end = QStringLiteral("password").repeated(20);
    QCOMPARE(sealwright::estimate_strength(random_start + guessable_end).rating,
             WordRating::very_strong);
    // Fills the scored length at both ends, so the 5,000 random characters between them lie
    // outside what is read from either side.
    const QString guessable = QStringLiteral("a").repeated(scored);
    const QString random_middle = random_word(random, ascii, 5'000);
    QVERIFY(sealwright::estimate_strength(guessable + random_middle + guessable).rating <=
            WordRating::weak);
    // Characters are counted as code points: a word of characters outside the Basic
    // Multilingual Plane is scored as far as one of as many others.
    const QString emoji = QString::fromUcs4(U"\U0001F600\U0001F680\U0001F308\U0001F355");
    // Four code points, but eight UTF-16 units: counted by units, the word would seem twice as
    // long.
    QVERIFY(sealwright::estimate_strength(emoji).rating <= WordRating::weak);
}

void WordStrengthTest::hint_never_shows_the_word_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("parts");
    // The parts are fragments, so a hint that quoted just half of the word would fail too, and one
    // with the whole word contains them anyway.
    QTest::newRow("dictionary word") << QStringLiteral("password") << QStringList{"pass", "word"};
    QTest::newRow("word and year") << QStringLiteral("dragon1987") << QStringList{"dragon", "1987"};
    QTest::newRow("keyboard row") << QStringLiteral("asdfgh") << QStringList{"asdf"};
    QTest::newRow("passphrase") << QStringLiteral("maybe mossy ascend gravity plural shine")
                                << QStringList{"mossy", "ascend", "gravity", "plural"};
}

void WordStrengthTest::hint_never_shows_the_word() {
    QFETCH(QString, word);
    QFETCH(QStringList, parts);
    const QString hint = sealwright::strength_hint(word);
    // An empty hint would pass the loop below without showing anything, so it is ruled out first.
    QVERIFY(!hint.isEmpty());
    for (const QString& part : parts) {
        QVERIFY2(!hint.contains(part, Qt::CaseInsensitive), qPrintable(hint));
    }
    // With no word there is no hint at all, which is what the prompt's label relies on to go blank
    // when the field is emptied.
    QVERIFY(sealwright::strength_hint(QString()).isEmpty());
}

SEALWRIGHT_TEST_CLASS(WordStrengthTest)

#include "word_strength_test.moc"
