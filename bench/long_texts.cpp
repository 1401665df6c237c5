// What the benchmarks of long texts through the window share.
#include "bench/long_texts.h"

#include "bench/window_bench.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace window_bench {

QString words_text(qsizetype size, std::u16string_view letters, std::uint32_t seed) {
    QString text;
    text.reserve(size);
    TextSequence sequence(seed);
    // letters must not be empty, as next() takes a remainder by this count, and units are drawn
    // singly, so surrogate pairs would be split.
    const auto letter_count = std::uint32_t(letters.size());
    while (text.size() < size) {
        const std::uint32_t length = 2 + sequence.next(8);
        // The second test cuts the last word at size: with size 5 and a first length of 9, five
        // letters go in.
        for (std::uint32_t i = 0; i < length && text.size() < size; ++i) {
            text.append(QChar(letters[sequence.next(letter_count)]));
        }
        if (text.size() < size) {
            text.append(u' ');
        }
    }
    return text;
}

// Sorts its own copy; values must not be empty. Four figures give index 2, the third smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QAbstractButton& button(const QWidget& window, const char* name) {
    auto* found = window.findChild<QAbstractButton*>(QLatin1String(name));
    if (found == nullptr) {
        fail(std::string("the window has no button ") + name);
    }
    return *found;
}

int int_option(int argc, char** argv, const char* name, int fallback) {
    // A name given last, without a value, is not matched and yields fallback; the first match
    // wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return std::atoi(argv[i + 1]);
        }
    }
    return fallback;
}

} // namespace window_bench
