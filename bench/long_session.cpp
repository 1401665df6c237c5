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
#include "bench/long_texts.h"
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
#include <string>

namespace {

using namespace sealwright;
using namespace window_bench;

// The text of a round: words of Latin, Cyrillic and CJK letters, from a sequence seeded with the
// round, exactly size UTF-16 code units long.
QString round_text(int round, qsizetype size) {
    return words_text(size, u"abcdefghijklmnopqrstuvwxyzäöüßпривет世界語",
                      2654435761u * std::uint32_t(round + 1));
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

} // namespace

int main(int argc, char** argv) {
    const int rounds = int_option(argc, argv, "--rounds", 400);
    const int size = int_option(argc, argv, "--size", 2000);
    const int warm_up = int_option(argc, argv, "--warm-up", 1);
    const long max_rise_kib = int_option(argc, argv, "--max-rise-kib", 1024);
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
