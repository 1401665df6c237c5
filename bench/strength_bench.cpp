// The strength estimate of one word, without a window: the processor time of estimate_strength
// (strength/word_strength.h) for the words that cost each of its parts the most, at the scored
// length and far past it. A key press in the word prompt estimates the word once; the slowest
// case must stay within a millisecond.
//   - the fold: words of characters that fold (accents as marks of their own, Arabic with its
//     short vowels, half-width kana with voicing marks);
//   - words: chains of long common words, with and without blanks, and with letters written as
//     digits, so that every place begins a long look-up; chains of short words run together, in
//     camel case and with digits for words; kanji with kana endings;
//   - scripts: random words of many scripts at once;
//   - patterns: digits in groups and dates, which each place tries as a phone number or a date;
//   - repetitions: short parts repeated with a breaking end, at the scored length and in a word
//     of 10,000 characters, whose start and end are read.
#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

QString repeated_to(const QString& part, qsizetype size) {
    QString word;
    while (word.size() < size) {
        word += part;
    }
    return word.left(size);
}

// A fixed pseudo-random word of `size` characters from alphabet.
QString random_from(const std::u32string& alphabet, qsizetype size) {
    std::u32string word;
    std::uint32_t state = 12345;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        word.push_back(alphabet[(state >> 8) % alphabet.size()]);
    }
    return QString::fromStdU32String(word);
}

void estimate(benchmark::State& state, const QString& word) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(sealwright::estimate_strength(word));
    }
}

void register_cases() {
    const auto add = [](const char* name, const QString& word) {
        benchmark::RegisterBenchmark(name, [word](benchmark::State& state) {
            estimate(state, word);
        })->Unit(benchmark::kMicrosecond);
    };
    // The fold.
    add("fold/combining accents x100", repeated_to(QString::fromUtf8("e\xcc\x81\xcc\x88"), 300));
    add("fold/vocalised Arabic", repeated_to(QStringLiteral("اَلْحَمْدُ لِلّٰهِ "), 400));
    add("fold/half-width kana", repeated_to(QStringLiteral("ﾊﾟｽﾜｰﾄﾞ"), 200));
    add("fold/ligatures and full-width", repeated_to(QStringLiteral("ﬃＡ①½ﷺ"), 200));
    // Words.
    add("words/long words run together", repeated_to(QStringLiteral("internationalisation"), 100));
    add("words/phrase with blanks",
        repeated_to(QStringLiteral("the quick brown fox jumps over the lazy dog "), 100));
    add("words/letters as digits", repeated_to(QStringLiteral("p455w0rd5!"), 100));
    add("words/phrase with changing marks",
        repeated_to(QStringLiteral("the-quick_brown.fox+jumps/over&the'lazy,dog "), 100));
    add("words/Cyrillic phrase", repeated_to(QStringLiteral("я тебя люблю очень сильно "), 100));
    add("words/ideographs", repeated_to(QStringLiteral("中华人民共和国万岁我爱你"), 100));
    add("words/kana", repeated_to(QStringLiteral("ありがとうございますこんにちは"), 100));
    add("words/short words run together", repeated_to(QStringLiteral("imissyousomuch"), 100));
    add("words/camel case and digits for words",
        repeated_to(QStringLiteral("IMissYou2Much4Ever"), 100));
    add("words/kanji with kana endings", repeated_to(QStringLiteral("よろしくお願いします"), 100));
    // Scripts.
    add("scripts/random of many scripts", random_from(U"aZ9!éжЖبあア中😀αΩ", 100));
    // Patterns.
    add("patterns/digit groups", repeated_to(QStringLiteral("1 2 3 4 5 6 "), 100));
    add("patterns/phone numbers", repeated_to(QStringLiteral("+7 916 482-37-15 "), 100));
    add("patterns/dates", repeated_to(QStringLiteral("14.02.1990 "), 100));
    add("patterns/digits", repeated_to(QStringLiteral("1990"), 100));
    // Repetitions.
    add("repetitions/12 x 50 and a letter",
        QStringLiteral("12").repeated(49) + QStringLiteral("1q"));
    add("repetitions/start, part, end at 10,000",
        QStringLiteral("Hallo") + repeated_to(QStringLiteral("azerty"), 10'000) +
            QStringLiteral("2024"));
    add("repetitions/random at 10,000",
        random_from(U"abcdefghijklmnopqrstuvwxyz0123456789", 10'000));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The word list as the build unpacked it.
    sealwright::look_for_common_words_in(
        {QFileInfo(QStringLiteral(SEALWRIGHT_COMMON_WORDS)).absolutePath()});
    register_cases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
