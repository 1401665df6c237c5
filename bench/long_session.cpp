// A long session in one window: rounds of Encrypt, Decrypt, Copy to Clipboard and Clear, each
// with a text of its own, and what they do to the resident memory. A round:
//   - sets the Encrypt page's input to the round's text as assistive technology does it (the
//     accessible text interface's replaceText, the user's own edit, with its undo step);
//   - presses Encrypt, sets the Decrypt page's input to the token the same way, and presses
//     Decrypt; the result must be the round's text;
//   - presses the Decrypt page's Copy to Clipboard; the clipboard must hold the text;
//   - presses Clear on both pages.
// It prints the resident memory (VmRSS) before the first round, after the warm-up rounds and
// after the last one. The first round loads, once for the whole run, what every later round
// uses (the crypto library, the glyphs of the text's scripts): the rise that counts is the one
// from the end of the warm-up to the end of the last round, and the benchmark ends with status 1
// when it is more than --max-rise-kib (default 1024), or when a round gives the text back wrong.
// The window runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
//
// Usage: long_session_bench [--rounds N] [--size CHARS] [--warm-up N] [--max-rise-kib K]
//        (defaults: 400 rounds of 2,000 characters, the first of them the warm-up)
#include "bench/window_bench.h"
#include "fields/line_field.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace sealwright;
using namespace window_bench;

// The text of a round: words of Latin, Cyrillic and CJK letters from a pseudo-random sequence
// seeded with the round, exactly size UTF-16 code units long.
QString round_text(int round, qsizetype size) {
    static const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyzäöüßпривет世界語";
    constexpr std::size_t letter_count = sizeof letters / sizeof letters[0] - 1;
    std::uint32_t state = 2654435761u * std::uint32_t(round + 1);
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    QString text;
    text.reserve(size);
    while (text.size() < size) {
        const std::uint32_t length = 2 + next() % 8;
        for (std::uint32_t i = 0; i < length && text.size() < size; ++i) {
            text += QChar(letters[next() % letter_count]);
        }
        if (text.size() < size) {
            text += QLatin1Char(' ');
        }
    }
    return text;
}

// Replaces the field's whole text as assistive technology does, through the bridge's call.
void set_as_assistive_technology(fields::LineField& field, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    if (accessible == nullptr || accessible->editableTextInterface() == nullptr) {
        fail("the field has no editable text interface");
    }
    accessible->editableTextInterface()->replaceText(0, int(field.text().size()), text);
    if (field.text() != text) {
        fail("the field did not take the text");
    }
}

QAbstractButton& button(const MainWindow& window, const char* name) {
    auto* found = window.findChild<QAbstractButton*>(QLatin1String(name));
    if (found == nullptr) {
        fail(std::string("the window has no button ") + name);
    }
    return *found;
}

int int_argument(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return std::atoi(argv[i + 1]);
        }
    }
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = int_argument(argc, argv, "--rounds", 400);
    const int size = int_argument(argc, argv, "--size", 2000);
    const int warm_up = int_argument(argc, argv, "--warm-up", 1);
    const long max_rise_kib = int_argument(argc, argv, "--max-rise-kib", 1024);
    if (rounds <= warm_up || warm_up < 1 || size <= 0) {
        fail("--rounds must be more than --warm-up, which is at least 1, and --size more than 0");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int app_argc = 1;
    QApplication app(app_argc, argv);

    const KeyFileDirectory workdir;
    MainWindow window(resources(), std::make_unique<FailingDialogs>());
    show_until_exposed(window);

    const PageFields& encrypt = window.encrypt_page();
    const PageFields& decrypt = window.decrypt_page();
    QAbstractButton& encrypt_button = button(window, "encrypt_input_btn");
    QAbstractButton& decrypt_button = button(window, "decrypt_input_btn");
    QAbstractButton& copy_button = button(window, "copy_decoded_clipboard_btn");
    QAbstractButton& clear_decrypt = button(window, "clear_btn");
    QAbstractButton& clear_encrypt = button(window, "clear_btn2");

    const long rss_start = status_kib("VmRSS");
    long rss_warm = rss_start;
    for (int round = 0; round < rounds; ++round) {
        const QString text = round_text(round, size);
        set_as_assistive_technology(*encrypt.input, text);
        encrypt_button.click();
        const QString token = encrypt.output->text();
        if (token.isEmpty()) {
            fail("Encrypt made no token in round " + std::to_string(round));
        }
        set_as_assistive_technology(*decrypt.input, token);
        decrypt_button.click();
        if (decrypt.output->text() != text) {
            fail("Decrypt did not give the text back in round " + std::to_string(round));
        }
        copy_button.click();
        if (QGuiApplication::clipboard()->text() != text) {
            fail("the clipboard does not hold the text in round " + std::to_string(round));
        }
        clear_decrypt.click();
        clear_encrypt.click();
        QCoreApplication::processEvents();
        if (round + 1 == warm_up) {
            rss_warm = status_kib("VmRSS");
        }
    }
    const long rss_end = status_kib("VmRSS");
    std::printf("rounds=%d size=%d every_round_gave_the_text_back=yes\n", rounds, size);
    std::printf("rss_start_kib=%ld rss_after_warm_up_kib=%ld rss_end_kib=%ld\n", rss_start,
                rss_warm, rss_end);
    std::printf("rise_from_start_kib=%ld rise_after_warm_up_kib=%ld max_rise_kib=%ld\n",
                rss_end - rss_start, rss_end - rss_warm, max_rise_kib);
    return rss_end - rss_warm <= max_rise_kib ? 0 : 1;
}
