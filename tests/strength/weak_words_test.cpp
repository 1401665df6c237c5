// Words people pick, as people of each of the window's languages write them, rated at most weak:
// common words and passwords with capitals, digits and years, phrases with and without blanks,
// keyboard walks, runs and repetitions.
#include "tests/qt/test_classes.h"
#include "tests/strength/strength_words.h"

#include <QTest>

using sealwright::WordRating;

// Qt Test fills each table from the slot ending in _data and then runs the slot of the same name
// once for each row. The limits are upper ones only: a word rated lower than its row allows passes
// too.
class WeakWordsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first table. Without a list, common words are judged by their letters
    // alone, which can lift a phrase such as "iloveyou" over its limit. The folders are set for
    // the whole process, so this also replaces whatever was set there before.
    void initTestCase() { use_built_word_list(); }
    void guessable_words_data();
    void guessable_words();
    void phrases_data();
    void phrases();
    void japanese_as_written_data();
    void japanese_as_written();
    void run_together_data();
    void run_together();
    void walks_runs_and_repetitions_data();
    void walks_runs_and_repetitions();
};

void WeakWordsTest::guessable_words_data() {
    add_word_and_highest_columns();
    // In guessing time, very_weak means under a day and weak under a year. A row that allows weak
    // leaves room for a rarer word or a longer addition.
    const auto very_weak = WordRating::very_weak;
    const auto weak = WordRating::weak;
    // The commonest passwords and words of every language the window speaks, with capitals,
    // digits, years and letters written as digits or symbols.
    QTest::newRow("en password") << QStringLiteral("password") << very_weak;
    QTest::newRow("en 123456") << QStringLiteral("123456") << very_weak;
    QTest::newRow("en hunter2") << QStringLiteral("hunter2") << very_weak;
    QTest::newRow("en word, capital, year") << QStringLiteral("Summer2024!") << very_weak;
    // Three changes to one common word: a capital P, 4 for a and 0 for o, and a symbol at the end.
    // Together they must not lift it past a day.
    QTest::newRow("en letters as digits") << QStringLiteral("P4ssw0rd!") << very_weak;
    QTest::newRow("en name and year") << QStringLiteral("Jessica1987") << weak;
    QTest::newRow("de Passwort") << QStringLiteral("Passwort") << very_weak;
    QTest::newRow("de compound") << QStringLiteral("Sonnenschein") << weak;
    // The usual spelling is Fußball; the word has to be recognized with ss in place of ß as well.
    QTest::newRow("de ß written ss") << QStringLiteral("fussball") << weak;
    QTest::newRow("de word and digits") << QStringLiteral("Hallo123") << very_weak;
    QTest::newRow("fr chocolat") << QStringLiteral("chocolat") << very_weak;
    QTest::newRow("fr soleil123") << QStringLiteral("soleil123") << very_weak;
    // Written for bébé: both accents are missing, and a year follows.
    QTest::newRow("fr accent left out") << QStringLiteral("bebe2010") << weak;
    QTest::newRow("es contraseña") << QStringLiteral("contraseña123") << weak;
    QTest::newRow("es accent left out") << QStringLiteral("corazon") << very_weak;
    QTest::newRow("es mariposa") << QStringLiteral("mariposa123") << very_weak;
    QTest::newRow("pt_BR senha") << QStringLiteral("senha") << very_weak;
    QTest::newRow("pt_BR saudade") << QStringLiteral("saudade") << very_weak;
    QTest::newRow("pt_BR coração, capital") << QStringLiteral("Coração") << very_weak;
    QTest::newRow("it principessa") << QStringLiteral("principessa") << very_weak;
    // The year lies before 1900, so the row also covers years that don't begin with 19 or 20.
    QTest::newRow("it word and year") << QStringLiteral("Juventus1897") << weak;
    QTest::newRow("pl hasło") << QStringLiteral("hasło") << very_weak;
    // Here ł is written as l. Unicode gives ł no decomposition, so removing combining marks alone
    // would not turn one into the other.
    QTest::newRow("pl without ogonek") << QStringLiteral("haslo123") << very_weak;
    QTest::newRow("pl kochanie") << QStringLiteral("kochanie") << very_weak;
    QTest::newRow("ru пароль") << QStringLiteral("пароль") << very_weak;
    QTest::newRow("ru capitals") << QStringLiteral("Москва") << very_weak;
    QTest::newRow("ru word and year") << QStringLiteral("москва2024") << very_weak;
    // Russian texts commonly print ё as е, so ёлка has to be found under this spelling too.
    QTest::newRow("ru ё written е") << QStringLiteral("елка") << very_weak;
    QTest::newRow("zh_CN 密码") << QStringLiteral("密码") << very_weak;
    QTest::newRow("zh_CN one ideograph") << QStringLiteral("爱") << very_weak;
    QTest::newRow("zh_CN idiom") << QStringLiteral("天下无敌") << very_weak;
    QTest::newRow("zh_CN digits") << QStringLiteral("5201314") << very_weak;
    QTest::newRow("ja パスワード") << QStringLiteral("パスワード") << very_weak;
    // The word is normally written in katakana, as in the row above; the same sounds in hiragana
    // must not make it look like a rarer word.
    QTest::newRow("ja in hiragana") << QStringLiteral("ぱすわーど") << very_weak;
    // Seven characters stand for the five of パスワード, because the half-width marks ﾟ and ﾞ are
    // characters of their own. They have to be joined to their kana before the word can match.
    QTest::newRow("ja half-width") << QStringLiteral("ﾊﾟｽﾜｰﾄﾞ") << very_weak;
    QTest::newRow("ja ありがとう") << QStringLiteral("ありがとう") << very_weak;
    QTest::newRow("ja word and year") << QStringLiteral("さくら2000") << very_weak;
    QTest::newRow("ar مرحبا") << QStringLiteral("مرحبا") << very_weak;
    // The five letters of the row above with four vowel signs among them, nine characters in all;
    // the signs must not count as extra letters.
    QTest::newRow("ar with short vowels") << QStringLiteral("مَرْحَبًا") << very_weak;
    QTest::newRow("ar digits") << QStringLiteral("محمد123") << very_weak;
    // The same name and number as the row above, with ١٢٣ for 123, so only the set of digits
    // differs.
    QTest::newRow("ar Arabic-Indic digits") << QStringLiteral("محمد١٢٣") << very_weak;
}

// Called once for each row; the helper fetches the row's columns itself, so a table must have
// exactly the names "word" and "highest".
void WeakWordsTest::guessable_words() {
    check_rated_at_most_highest();
}

// Many phrases come both with blanks and run together. The second form can only be priced as words
// if the estimate finds the borders itself, as i, love, you in "iloveyou".
void WeakWordsTest::phrases_data() {
    add_word_and_highest_columns();
    const auto weak = WordRating::weak;
    // Phrases of common words, with blanks, other separators, none, or in camel case.
    QTest::newRow("en with blanks") << QStringLiteral("i love you") << weak;
    QTest::newRow("en run together") << QStringLiteral("iloveyou") << weak;
    QTest::newRow("en camel case") << QStringLiteral("ILoveYou") << weak;
    QTest::newRow("en underscores") << QStringLiteral("love_you_2") << weak;
    QTest::newRow("de with blanks") << QStringLiteral("ich liebe dich") << weak;
    QTest::newRow("de run together") << QStringLiteral("ichliebedich") << weak;
    // The apostrophe separates words just as the blank does: je, t, aime.
    QTest::newRow("fr elision") << QStringLiteral("je t'aime") << weak;
    QTest::newRow("fr run together") << QStringLiteral("jetaime") << weak;
    // Longer phrases of less common words: never strong (their words' ranks keep them fair).
    QTest::newRow("fr elisions and blanks")
        << QStringLiteral("je t'aime mon amour") << WordRating::fair;
    // The phrase of the row above without its blanks and apostrophe, fifteen letters in one piece,
    // held to the same limit.
    QTest::newRow("fr longer, run together")
        << QStringLiteral("jetaimemonamour") << WordRating::fair;
    QTest::newRow("es with blanks") << QStringLiteral("te amo") << weak;
    QTest::newRow("pt_BR run together") << QStringLiteral("euteamo") << weak;
    QTest::newRow("it with blanks") << QStringLiteral("ti amo") << weak;
    QTest::newRow("pl with blanks") << QStringLiteral("kocham cię") << weak;
    QTest::newRow("pl without ogonek") << QStringLiteral("kocham cie") << weak;
    QTest::newRow("ru with blanks") << QStringLiteral("привет мой друг") << weak;
    QTest::newRow("zh_CN 我爱你") << QStringLiteral("我爱你") << weak;
    // Chinese and Japanese run their words together, many of one or two characters.
    QTest::newRow("zh_CN longer, run together") << QStringLiteral("我们永远在一起") << weak;
    // Splits into 你, 是, 我, 的 and 宝贝: four words of one character and one of two, so nearly every
    // character begins a new word.
    QTest::newRow("zh_CN words of one character") << QStringLiteral("你是我的宝贝") << weak;
    // Two words, الحمد and لله, written without the blank between them.
    QTest::newRow("ar الحمدلله") << QStringLiteral("الحمدلله") << weak;
    QTest::newRow("ar with blank") << QStringLiteral("كلمة السر") << weak;
    // Everyday words that the dictionaries' texts seldom hold: pet names, verb forms, Arabizi.
    QTest::newRow("de pet name") << QStringLiteral("schatz ich liebe dich") << weak;
    QTest::newRow("de pet name with hyphens") << QStringLiteral("Schatz-ich-liebe-dich") << weak;
    QTest::newRow("es verb form") << QStringLiteral("te quiero mi amor") << weak;
    QTest::newRow("pl pet name") << QStringLiteral("kocham cię kochanie") << weak;
    // Arabic words in Latin letters, so the script of the letters doesn't tell the language.
    QTest::newRow("ar Arabizi") << QStringLiteral("yalla habibi") << weak;
    // A phrase that begins with a word of one letter, and words with the accents they are
    // written with.
    QTest::newRow("en one letter first") << QStringLiteral("i love you forever") << weak;
    QTest::newRow("ru one letter first") << QStringLiteral("я тебя очень люблю") << weak;
    QTest::newRow("de two umlauts") << QStringLiteral("Gänseblümchen") << weak;
    // Accents are mixed here: the first word is usually written à but stands bare, while très and
    // bientôt keep theirs.
    QTest::newRow("fr accents") << QStringLiteral("a très bientôt") << weak;
}

void WeakWordsTest::phrases() {
    check_rated_at_most_highest();
}

// Most of these are a stem with something attached, which has to be priced as a known part and not
// as random kana. For example, 食べました is 食べ with the ending ました.
void WeakWordsTest::japanese_as_written_data() {
    add_word_and_highest_columns();
    const auto very_weak = WordRating::very_weak;
    const auto weak = WordRating::weak;
    // Kanji with their kana endings, polite verb forms, お and ご before nouns and verbs, set
    // phrases, and the same in romaji.
    QTest::newRow("apology") << QStringLiteral("ごめんなさい") << very_weak;
    QTest::newRow("greeting at work") << QStringLiteral("お疲れ様です") << very_weak;
    // Four parts in six characters: お, 元気, です and か.
    QTest::newRow("polite question") << QStringLiteral("お元気ですか") << very_weak;
    QTest::newRow("verb, polite past") << QStringLiteral("食べました") << very_weak;
    QTest::newRow("verb, polite present") << QStringLiteral("行きます") << very_weak;
    QTest::newRow("verb, te form and request") << QStringLiteral("見てください") << very_weak;
    QTest::newRow("verb, wish") << QStringLiteral("会いたい") << very_weak;
    QTest::newRow("honorific before a noun") << QStringLiteral("お茶") << very_weak;
    // Ten characters with a single kanji among them; the longer phrases in this table are allowed
    // weak instead of very weak.
    QTest::newRow("set phrase with kanji") << QStringLiteral("よろしくお願いします") << weak;
    QTest::newRow("encouragement in kana") << QStringLiteral("がんばってください") << weak;
    QTest::newRow("thanks, past") << QStringLiteral("ありがとうございました") << weak;
    QTest::newRow("good night") << QStringLiteral("おやすみなさい") << very_weak;
    QTest::newRow("romaji apology") << QStringLiteral("gomennasai") << very_weak;
    // The greeting お疲れ様 from above in Latin letters, without its です.
    QTest::newRow("romaji greeting") << QStringLiteral("otsukaresama") << very_weak;
}

void WeakWordsTest::japanese_as_written() {
    check_rated_at_most_highest();
}

// Length alone would mislead here: twelve random small letters are about 56 bits (12 times 4.7),
// but "thisismylife" is only four very common words.
void WeakWordsTest::run_together_data() {
    add_word_and_highest_columns();
    const auto weak = WordRating::weak;
    // Phrases of short common words written together: words of one and two letters between
    // longer ones, digits standing for words, and capitals at the start of each word or
    // throughout, which are chosen once for the phrase.
    QTest::newRow("en four short words") << QStringLiteral("thisismylife") << weak;
    QTest::newRow("en five short words") << QStringLiteral("imissyousomuch") << weak;
    QTest::newRow("en camel case") << QStringLiteral("ThisIsMyLife") << weak;
    QTest::newRow("en camel case, one-letter word first")
        << QStringLiteral("IMissYouSoMuch") << weak;
    // With capitals throughout, case shows no borders at all, and the words have to be found as in
    // small letters.
    QTest::newRow("en capitals throughout") << QStringLiteral("THISISMYLIFE") << weak;
    QTest::newRow("en 4 for for") << QStringLiteral("love4you") << weak;
    // The 2 replaces only the first syllable of "together", and what is left, "gether", is no word
    // by itself. The digit has to be read as letters before the word can be found.
    QTest::newRow("en 2 for to, 4 for for") << QStringLiteral("2gether4ever") << weak;
    QTest::newRow("en 2 for to") << QStringLiteral("welcome2home") << weak;
    QTest::newRow("es camel case") << QStringLiteral("TeAmoMucho") << weak;
    // Five words in fourteen letters: te, amo, con, mi, vida.
    QTest::newRow("es run together") << QStringLiteral("teamoconmivida") << weak;
    QTest::newRow("it run together") << QStringLiteral("tiamotantissimo") << weak;
    QTest::newRow("de run together") << QStringLiteral("ichvermissedich") << weak;
    QTest::newRow("de camel case") << QStringLiteral("IchVermisseDich") << weak;
    // Combines two difficulties: no blanks, and cię written without its ogonek.
    QTest::newRow("pl run together") << QStringLiteral("kochamciebardzo") << weak;
}

void WeakWordsTest::run_together() {
    check_rated_at_most_highest();
}

void WeakWordsTest::walks_runs_and_repetitions_data() {
    add_word_and_highest_columns();
    const auto very_weak = WordRating::very_weak;
    const auto weak = WordRating::weak;
    // Walks along the keyboards of the languages.
    QTest::newRow("QWERTY") << QStringLiteral("qwerty") << very_weak;
    // Goes up the first column with Shift held (Z, A, Q and ! on the 1 key), then down the second
    // without it (2, w, s, x). A walk has to be followed across the change of Shift and of column.
    QTest::newRow("QWERTY columns") << QStringLiteral("ZAQ!2wsx") << very_weak;
    // The whole top letter row of the German layout: z stands where QWERTY has y, and ü follows p.
    QTest::newRow("QWERTZ") << QStringLiteral("qwertzuiopü") << very_weak;
    QTest::newRow("AZERTY") << QStringLiteral("azertyuiop") << very_weak;
    // On AZERTY, m follows l in the middle row; on QWERTY this sequence would break at both ends.
    QTest::newRow("AZERTY middle row") << QStringLiteral("qsdfghjklm") << very_weak;
    QTest::newRow("ЙЦУКЕН") << QStringLiteral("йцукенгшщз") << very_weak;
    QTest::newRow("Arabic") << QStringLiteral("ضصثقفغعهخحجد") << very_weak;
    // The number row of the Japanese kana layout, keys 1 to 6, though the kana follow no
    // alphabetical order.
    QTest::newRow("kana") << QStringLiteral("ぬふあうえお") << very_weak;
    QTest::newRow("walk and digits") << QStringLiteral("asdfgh123") << very_weak;
    // Runs and repetitions.
    QTest::newRow("alphabet") << QStringLiteral("abcdefgh") << very_weak;
    // In Unicode the small kana lie between these, so neighbours are two code points apart (あ is
    // U+3042, い is U+3044). A run can't be recognized by steps of one alone.
    QTest::newRow("kana in order") << QStringLiteral("あいうえお") << very_weak;
    // Two repetitions of six, one after the other, so the word as a whole is not one repeated
    // character.
    QTest::newRow("repeated digits") << QStringLiteral("aaaaaa111111") << very_weak;
    QTest::newRow("repeated word") << QStringLiteral("passwordpasswordpassword") << very_weak;
    // The blank at the end belongs to the repeated part: nine characters five times over make 45,
    // and the word ends in a blank.
    QTest::newRow("repeated phrase") << QStringLiteral("мой друг ").repeated(5) << weak;
    // Thirty ideographs, which would be very strong if drawn at random, but only one
    // three-character phrase and a count.
    QTest::newRow("repeated ideographs") << QStringLiteral("我爱你").repeated(10) << weak;
}

void WeakWordsTest::walks_runs_and_repetitions() {
    check_rated_at_most_highest();
}

// The class is declared in a .cpp file, so the code moc makes for its Q_OBJECT has to be included
// here, after the class; without it the program would not link.
SEALWRIGHT_TEST_CLASS(WeakWordsTest)

#include "weak_words_test.moc"
