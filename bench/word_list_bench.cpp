// The strength estimate's word list: reading and checking the real list whole (from the file,
// and the check alone on bytes in memory), a look-up in it, and against a hostile list of the
// largest size whose every line is as long as a line may be: one look-up of a word it lacks,
// and the rating of a 100-letter word each of whose starts begins a word of the list, which
// makes the estimate look up every part of the word; and against a list of the largest size
// that holds every part of one 100-letter word of letters that don't repeat it, each part a word
// of its own.
#include "strength/common_words.h"
#include "strength/word_strength.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString real_list = QStringLiteral(SEALWRIGHT_COMMON_WORDS);

QByteArray read_all(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

// A line of exactly the longest length a line may have, word and rank.
QByteArray longest_line(const QByteArray& start, char fill) {
    const QByteArray rank = "\t9\n";
    return start +
           QByteArray(qsizetype(sealwright::common_words_longest_line) - start.size() - rank.size(),
                      fill) +
           rank;
}

// The hostile list: as large as a list may be, every line as long as a line may be, in order.
// Its first words are "a" repeated 1 to 200 times and filled up with "b" (so that every run of
// "a" up to 200 long begins a word), the rest filler words that begin with "c".
const QByteArray& hostile_list() {
    static const QByteArray list = [] {
        QByteArray bytes = "\t9\n";
        for (int count = 200; count >= 1; --count) {
            bytes += longest_line(QByteArray(count, 'a'), 'b');
        }
        const qsizetype lines = qsizetype(sealwright::common_words_max_size) /
                                    qsizetype(sealwright::common_words_longest_line) -
                                202;
        for (qsizetype i = 0; i < lines; ++i) {
            bytes += longest_line("c" + QByteArray::number(i).rightJustified(9, '0'), 'c');
        }
        return bytes;
    }();
    return list;
}

void BM_read_and_check_real_list(benchmark::State& state) {
    for (auto _ : state) {
        auto list = sealwright::CommonWordList::open(real_list);
        if (!list) {
            state.SkipWithError("the real list was refused");
            return;
        }
        benchmark::DoNotOptimize(list.get());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(real_list).size());
}
BENCHMARK(BM_read_and_check_real_list)->Unit(benchmark::kMillisecond);

void BM_check_real_list_in_memory(benchmark::State& state) {
    const QByteArray bytes = read_all(real_list);
    for (auto _ : state) {
        auto list =
            sealwright::CommonWordList::from_bytes({bytes.constData(), std::size_t(bytes.size())});
        if (!list) {
            state.SkipWithError("the real list was refused");
            return;
        }
        benchmark::DoNotOptimize(list.get());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_check_real_list_in_memory)->Unit(benchmark::kMillisecond);

void BM_check_hostile_list_in_memory(benchmark::State& state) {
    const QByteArray& bytes = hostile_list();
    for (auto _ : state) {
        auto list =
            sealwright::CommonWordList::from_bytes({bytes.constData(), std::size_t(bytes.size())});
        if (!list) {
            state.SkipWithError("the hostile list was refused");
            return;
        }
        benchmark::DoNotOptimize(list.get());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_check_hostile_list_in_memory)->Unit(benchmark::kMillisecond);

void BM_look_up_in_real_list(benchmark::State& state) {
    const auto list = sealwright::CommonWordList::open(real_list);
    if (!list) {
        state.SkipWithError("the real list was refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(list->look_up("passwort"));
    }
}
BENCHMARK(BM_look_up_in_real_list);

void BM_look_up_in_hostile_list(benchmark::State& state) {
    const QByteArray& bytes = hostile_list();
    const auto list =
        sealwright::CommonWordList::from_bytes({bytes.constData(), std::size_t(bytes.size())});
    if (!list) {
        state.SkipWithError("the hostile list was refused");
        return;
    }
    const std::string absent(100, 'c');
    for (auto _ : state) {
        benchmark::DoNotOptimize(list->look_up(absent));
    }
}
BENCHMARK(BM_look_up_in_hostile_list);

// Rates words with the list in list_dir the process's.
void rate(benchmark::State& state, const QString& list_dir, const QString& word) {
    sealwright::look_for_common_words_in({list_dir});
    if (sealwright::common_words_of_this_process() == nullptr) {
        state.SkipWithError("the list was refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(sealwright::estimate_strength(word));
    }
}

void BM_rate_100_letters_with_real_list(benchmark::State& state) {
    rate(state, QFileInfo(real_list).absolutePath(), QString(100, u'a'));
}
BENCHMARK(BM_rate_100_letters_with_real_list)->Unit(benchmark::kMillisecond);

// Rates word with the list bytes, written to a folder of its own.
void rate_with_list(benchmark::State& state, const QByteArray& bytes, const QString& word) {
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(sealwright::common_words_file));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the list");
        return;
    }
    file.close();
    rate(state, dir.path(), word);
}

void BM_rate_100_letters_with_hostile_list(benchmark::State& state) {
    rate_with_list(state, hostile_list(), QString(100, u'a'));
}
BENCHMARK(BM_rate_100_letters_with_hostile_list)->Unit(benchmark::kMillisecond);

// A fixed pseudo-random word of 100 letters a-z.
QString random_letters() {
    QString word;
    std::uint32_t state = 2024;
    for (int i = 0; i < 100; ++i) {
        state = state * 1664525u + 1013904223u;
        word += QChar(u'a' + char16_t((state >> 8) % 26));
    }
    return word;
}

// Every part of random_letters() a word of the list (some 5,000 words, of every length), sorted,
// then filler words up to the largest size a list may have.
const QByteArray& list_of_every_part() {
    static const QByteArray list = [] {
        const QByteArray word = random_letters().toLatin1();
        std::vector<QByteArray> parts;
        for (qsizetype start = 0; start < word.size(); ++start) {
            for (qsizetype end = start + 1; end <= word.size(); ++end) {
                parts.push_back(word.mid(start, end - start));
            }
        }
        std::sort(parts.begin(), parts.end());
        parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
        QByteArray bytes = "\t9\n";
        for (const QByteArray& part : parts) {
            bytes += part + "\t9\n";
        }
        // Filler after the parts: words that begin with a letter after z.
        for (qsizetype i = 0; bytes.size() + qsizetype(sealwright::common_words_longest_line) <
                              qsizetype(sealwright::common_words_max_size);
             ++i) {
            bytes += longest_line("{" + QByteArray::number(i).rightJustified(9, '0'), '{');
        }
        return bytes;
    }();
    return list;
}

void BM_rate_word_whose_every_part_is_listed(benchmark::State& state) {
    rate_with_list(state, list_of_every_part(), random_letters());
}
BENCHMARK(BM_rate_word_whose_every_part_is_listed)->Unit(benchmark::kMillisecond);

// The longest words the field takes are read at their start and their end: twice the work of
// the scored length, and more for the repetition across them.
void BM_rate_10000_letters_with_hostile_list(benchmark::State& state) {
    rate_with_list(state, hostile_list(), QString(10'000, u'a'));
}
BENCHMARK(BM_rate_10000_letters_with_hostile_list)->Unit(benchmark::kMillisecond);

void BM_rate_10000_letters_whose_every_part_is_listed(benchmark::State& state) {
    rate_with_list(state, list_of_every_part(), random_letters().repeated(100));
}
BENCHMARK(BM_rate_10000_letters_whose_every_part_is_listed)->Unit(benchmark::kMillisecond);

} // namespace
