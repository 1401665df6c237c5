// The line field's word stops (Ctrl+Left, Ctrl+Right, Ctrl+Backspace, Ctrl+Delete and the word
// of a double click) in texts of the fields' greatest length, 10 million characters: one stop in
// a text of words, which must cost as little as in a short text, and the stops at the ends of a
// single word of 10 million letters, which look at every letter once.
#include "fields/text_boundaries.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype text_size = 10'000'000;

const QString& words_text() {
    static const QString text = QStringLiteral("lorem ipsum, dolor sit amet. ")
                                    .repeated(text_size / 29 + 1)
                                    .left(text_size);
    return text;
}

const QString& one_word() {
    static const QString text(text_size, u'w');
    return text;
}

void BM_next_stop_among_words(benchmark::State& state) {
    const QString& text = words_text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fields::next_word_start(text, text_size / 2));
    }
}
BENCHMARK(BM_next_stop_among_words);

void BM_previous_stop_among_words(benchmark::State& state) {
    const QString& text = words_text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fields::previous_word_start(text, text_size / 2));
    }
}
BENCHMARK(BM_previous_stop_among_words);

void BM_double_click_among_words(benchmark::State& state) {
    const QString& text = words_text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fields::word_around(text, text_size / 2));
    }
}
BENCHMARK(BM_double_click_among_words);

void BM_next_stop_in_one_word(benchmark::State& state) {
    const QString& text = one_word();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fields::next_word_start(text, 0));
    }
}
BENCHMARK(BM_next_stop_in_one_word)->Unit(benchmark::kMillisecond);

void BM_double_click_in_one_word(benchmark::State& state) {
    const QString& text = one_word();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fields::word_around(text, text_size / 2));
    }
}
BENCHMARK(BM_double_click_in_one_word)->Unit(benchmark::kMillisecond);

} // namespace
