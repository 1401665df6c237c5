// The word prompt of key generation, on Qt's offscreen platform (or the one QT_QPA_PLATFORM
// names), with its masked field and strength hint:
//   - opening the prompt: from its construction until it is shown and painted, and the first
//     key press after it (which opens and maps the word list); the peak resident
//     memory before and after;
//   - key press to hint: from a key press in a field that holds 8, 100 or 10,000 characters
//     until the key is handled, the hint set again and the prompt painted (median and slowest
//     of 41 presses: a letter typed, then taken back with Backspace, in turn, so that the field
//     holds the length and one less). At 8 and 100 characters the word is scored whole; at
//     10,000 only its start and end are read;
//   - the same for words made to cost the estimate the most: pairs of digits and years
//     repeated, one letter repeated, long chains of common words (in Latin, Cyrillic, kana and
//     ideographs), walks along the keyboard, random words of the scored length in several
//     scripts, and "12" and "ab" 45 times (ten keys after them must cost alike). The table
//     ends with the slowest press of all;
//   - a paste of 1 MB, 10 MB (the fields' limit) and 100 MB of ASCII: from Ctrl+V until the
//     field holds the paste or the "Too Long" message is asked for; and the peak resident
//     memory, before the paste (the benchmark's own copy of the text) and at the end.
//
// Each case runs in a fresh process of its own (this program again, with --case), so that one
// case's memory doesn't hide the next one's peak.
//
// Usage: word_prompt_bench                 every case; a table on stdout
//        word_prompt_bench --case NAME      one case; one line of key=value
#include "window/word_prompt/word_prompt.h"

#include "bench/case_output.h"
#include "bench/window_bench.h"
#include "fields/line_field.h"
#include "window/messages/dialogs.h"
#include "window/messages/field_limit.h"

#include "strength/common_words.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using window_bench::fail;
using window_bench::status_kib;

double ms_between(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The processor time this thread has used: unlike the time on the clock, it doesn't count the
// time other programs of a busy machine are given.
double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double peak_mib() {
    return double(status_kib("VmHWM")) / 1024.0;
}

// Letters, digits and punctuation from a fixed pseudo-random sequence, so that every run types
// the same word.
QString mixed_word(qsizetype size) {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                       "0123456789-_.,;!?";
    QString word;
    word.reserve(size);
    std::uint32_t state = 12345;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        word.append(QLatin1Char(alphabet[(state >> 16) % (sizeof alphabet - 1)]));
    }
    return word;
}

// Records when the prompt asked for a message, instead of showing one.
class RecordingDialogs final : public sealwright::Dialogs {
public:
    void show_information(const QString& title, const QString&) override { record(title); }
    void show_warning(const QString& title, const QString&) override { record(title); }
    void show_error(const QString& title, const QString&) override { record(title); }
    std::optional<QString> show_word_prompt(const QString&, const QString&) override {
        fail("asked for a word");
    }

    std::optional<Clock::time_point> asked_at;
    QString title;

private:
    void record(const QString& shown_title) {
        asked_at = Clock::now();
        title = shown_title;
    }
};

struct Prompt {
    RecordingDialogs dialogs;
    sealwright::WordPrompt prompt{QStringLiteral("Secret Key"),
                                  QStringLiteral("Enter a personal Key"), dialogs};
    fields::LineField* field = nullptr;
    QLabel* hint = nullptr;

    Prompt() {
        field = prompt.findChild<fields::LineField*>(QStringLiteral("word_field"));
        hint = prompt.findChild<QLabel*>(QStringLiteral("word_strength"));
        if (field == nullptr || hint == nullptr) {
            fail("the prompt has no word_field or word_strength");
        }
        prompt.show();
        if (!QTest::qWaitForWindowExposed(&prompt)) {
            fail("the prompt was not shown");
        }
        field->setFocus();
        QCoreApplication::processEvents();
    }
};

// Common words one after another, as many as fit in `size` characters.
QString word_chain(const QStringList& words, qsizetype size) {
    QString chain;
    for (qsizetype i = 0; chain.size() < size; ++i) {
        chain += words[i % words.size()];
    }
    return chain.left(size);
}

// Characters from a fixed pseudo-random sequence, drawn from code points first to last.
QString random_in(char32_t first, char32_t last, qsizetype size) {
    QString word;
    std::uint32_t state = 777;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        const char32_t c = first + (state >> 8) % (last - first + 1);
        word.append(QString::fromUcs4(&c, 1));
    }
    return word;
}

int open_case() {
    const double before_mib = peak_mib();
    const auto start = Clock::now();
    Prompt prompt;
    const auto shown = Clock::now();
    QTest::keyClick(prompt.field, Qt::Key_Q);
    QCoreApplication::processEvents();
    const auto first_key = Clock::now();
    if (prompt.hint->text().isEmpty()) {
        fail("the key press did not reach the hint");
    }
    std::printf("open_ms=%.1f first_key_ms=%.2f peak_before_mib=%.1f peak_mib=%.1f\n",
                ms_between(start, shown), ms_between(shown, first_key), before_mib, peak_mib());
    return 0;
}

int key_case(const QString& word) {
    // The field holds all but the last character; the presses type a letter (the word's length)
    // and take it back (one less), so that every press is scored, or none is.
    Prompt prompt;
    QGuiApplication::clipboard()->setText(word.left(word.size() - 1));
    QTest::keyClick(prompt.field, Qt::Key_V, Qt::ControlModifier);
    if (prompt.field->text().size() != word.size() - 1) {
        fail("the field does not hold the word");
    }
    QCoreApplication::processEvents();
    std::vector<double> press_ms;
    std::vector<double> press_cpu_ms;
    for (int i = 0; i < 41; ++i) {
        prompt.hint->setText(QString()); // so that the hint is seen to be set again
        const double cpu_start = thread_cpu_ms();
        const auto start = Clock::now();
        if (i % 2 == 0) {
            QTest::keyClick(prompt.field, Qt::Key_Q);
        } else {
            QTest::keyClick(prompt.field, Qt::Key_Backspace);
        }
        QCoreApplication::processEvents(); // the field and the hint painted
        press_ms.push_back(ms_between(start, Clock::now()));
        press_cpu_ms.push_back(thread_cpu_ms() - cpu_start);
        if (prompt.hint->text().isEmpty()) {
            fail("the key press did not reach the hint");
        }
    }
    std::sort(press_ms.begin(), press_ms.end());
    std::sort(press_cpu_ms.begin(), press_cpu_ms.end());
    std::printf("chars=%lld median_ms=%.2f slowest_ms=%.2f slowest_cpu_ms=%.2f rating=\"%s\" "
                "peak_mib=%.1f\n",
                static_cast<long long>(word.size()), press_ms[press_ms.size() / 2], press_ms.back(),
                press_cpu_ms.back(),
                qPrintable(prompt.hint->text().section(QLatin1Char('\n'), 0, 0)), peak_mib());
    return 0;
}

int paste_case(qsizetype size) {
    Prompt prompt;
    QTest::keyClicks(prompt.field, QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(mixed_word(size));
    QCoreApplication::processEvents();
    const double before_mib = peak_mib();
    const auto start = Clock::now();
    QTest::keySequence(prompt.field, QKeySequence::Paste);
    const auto handled = Clock::now();
    QCoreApplication::processEvents();
    std::string outcome;
    if (prompt.dialogs.asked_at) {
        outcome = "refused(" + prompt.dialogs.title.toStdString() + ")";
        if (prompt.field->text() != QStringLiteral("ab")) {
            fail("refused, yet the field changed");
        }
    } else if (prompt.field->text().size() == size + 2) {
        outcome = "taken";
    } else {
        fail("the field holds " + std::to_string(prompt.field->text().size()) + " characters");
    }
    const auto answered = prompt.dialogs.asked_at.value_or(handled);
    std::printf("chars=%lld paste_ms=%.1f outcome=%s peak_before_mib=%.1f peak_mib=%.1f\n",
                static_cast<long long>(size), ms_between(start, answered), outcome.c_str(),
                before_mib, peak_mib());
    return 0;
}

struct Case {
    const char* name;
    const char* label;
};

constexpr std::array<Case, 20> cases{{
    {"open", "opening the prompt"},
    {"key-8", "key press, 8 chars"},
    {"key-100", "key press, 100 chars"},
    {"key-100-repeated", "key press, 100 chars, one letter"},
    {"key-10000", "key press, 10,000 chars"},
    {"key-12x50", "key press, \"12\" x 50"},
    {"key-54x50", "key press, \"54\" x 50"},
    {"key-2020x25", "key press, \"2020\" x 25"},
    {"key-12x45", "key press, \"12\" x 45 and a letter"},
    {"key-abx45", "key press, \"ab\" x 45 and a letter"},
    {"key-words-latin", "key press, 100 chars of common words"},
    {"key-words-cyrillic", "key press, 100 chars of Russian words"},
    {"key-words-kana", "key press, 100 kana of words"},
    {"key-words-han", "key press, 100 ideographs of words"},
    {"key-walk", "key press, 100 chars of keyboard walk"},
    {"key-random-cyrillic", "key press, 100 random Cyrillic"},
    {"key-random-han", "key press, 100 random ideographs"},
    {"paste-1mb", "paste of 1 MB"},
    {"paste-10mb", "paste of 10 MB (the limit)"},
    {"paste-100mb", "paste of 100 MB"},
}};

int run_case(int argc, char** argv, const std::string& name) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The word list as the build unpacked it, beside the program rather than this benchmark,
    // read and checked here: in the program the prompt has it read as it opens, before a person
    // types (word_list_bench measures that reading).
    sealwright::look_for_common_words_in(
        {QFileInfo(QStringLiteral(SEALWRIGHT_COMMON_WORDS)).absolutePath()});
    if (name == "key-8") {
        return key_case(mixed_word(8));
    }
    if (name == "key-100") {
        return key_case(mixed_word(100));
    }
    if (name == "key-100-repeated") {
        return key_case(QString(100, QLatin1Char('q')));
    }
    if (name == "key-10000") {
        return key_case(mixed_word(10'000));
    }
    if (name == "open") {
        return open_case();
    }
    // The adversarial words: the field holds all but their last character, and the presses
    // type a letter there and take it back.
    const auto last_typed = [](const QString& word) {
        return word.left(word.size() - 1) + QLatin1Char('q');
    };
    if (name == "key-12x50") {
        return key_case(last_typed(QStringLiteral("12").repeated(50)));
    }
    if (name == "key-54x50") {
        return key_case(last_typed(QStringLiteral("54").repeated(50)));
    }
    if (name == "key-2020x25") {
        return key_case(last_typed(QStringLiteral("2020").repeated(25)));
    }
    if (name == "key-12x45") {
        return key_case(QStringLiteral("12").repeated(45) + QLatin1Char('q'));
    }
    if (name == "key-abx45") {
        return key_case(QStringLiteral("ab").repeated(45) + QLatin1Char('q'));
    }
    if (name == "key-words-latin") {
        return key_case(last_typed(word_chain(
            {"password", "sunshine", "dragon", "monkey", "letmein", "football", "iloveyou",
             "contraseña", "passwort", "motdepasse", "kochanie", "senha", "amore"},
            100)));
    }
    if (name == "key-words-cyrillic") {
        return key_case(last_typed(word_chain(
            {"пароль", "привет", "любовь", "солнышко", "москва", "наташа", "котик"}, 100)));
    }
    if (name == "key-words-kana") {
        return key_case(last_typed(word_chain(
            {"ぱすわーど", "ありがとう", "さくら", "ひまわり", "こんにちは", "ドラえもん"}, 100)));
    }
    if (name == "key-words-han") {
        return key_case(last_typed(
            word_chain({"密码", "中华人民共和国", "天下无敌", "我爱你", "东京", "北京"}, 100)));
    }
    if (name == "key-walk") {
        return key_case(last_typed(word_chain(
            {"qwertyuiop", "asdfghjkl", "1qaz2wsx3edc", "zxcvbnm", "йцукенгшщз", "ضصثقفغ"}, 100)));
    }
    if (name == "key-random-cyrillic") {
        return key_case(last_typed(random_in(0x0430, 0x044F, 100)));
    }
    if (name == "key-random-han") {
        return key_case(last_typed(random_in(0x4E00, 0x9FA5, 100)));
    }
    if (name == "paste-1mb") {
        return paste_case(1'000'000);
    }
    if (name == "paste-10mb") {
        return paste_case(sealwright::max_field_length - 2); // with the "ab" before it
    }
    if (name == "paste-100mb") {
        return paste_case(100'000'000);
    }
    fail("no case " + name);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--case") {
        return run_case(argc, argv, argv[2]);
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--case NAME]\n", argv[0]);
        return 2;
    }
    double slowest = 0;
    std::string slowest_case;
    double slowest_cpu = 0;
    std::string slowest_cpu_case;
    for (const Case& one : cases) {
        const auto output = case_output(std::string(argv[0]) + " --case " + one.name);
        std::printf("%-40s %s", one.label, output ? output->c_str() : "FAILED\n");
        std::fflush(stdout);
        const auto note_slowest = [&](const std::string& key, double& most, std::string& where) {
            if (const auto at = output ? output->find(key) : std::string::npos;
                at != std::string::npos) {
                if (const double ms = std::stod(output->substr(at + key.size())); ms > most) {
                    most = ms;
                    where = one.label;
                }
            }
        };
        note_slowest(" slowest_ms=", slowest, slowest_case);
        note_slowest(" slowest_cpu_ms=", slowest_cpu, slowest_cpu_case);
    }
    std::printf("slowest key press of all: %.2f ms (%s); in processor time %.2f ms (%s)\n", slowest,
                slowest_case.c_str(), slowest_cpu, slowest_cpu_case.c_str());
    return 0;
}
