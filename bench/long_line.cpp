// Long lines through the real window. For lines of 100 kB, 1 MB and 7 MB (the most whose token
// still fits a field: 9.3 million characters) it measures, on the
// Encrypt and the Decrypt page of a real MainWindow:
//   - paste: setting the input field's text until the field has been painted;
//   - press: clicking the page's button until the result field holds the result and has been
//     painted (press-to-shown), and how much of that the action itself took;
//   - the peak resident memory (VmHWM, reset just before each step) during each step;
// and beside them the codec alone, fernet_encrypt or fernet_decrypt on the same bytes.
//
// Each case runs in a fresh process of its own (this program again, with --case), so that the
// memory that one case leaves behind does not hide the next one's peak. The window runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM names another.
//
// Usage: long_line_bench [--runs N]            every case; a table on stdout
//        long_line_bench --case BYTES ACTION   one case (encrypt or decrypt); one line
#include "bench/case_output.h"
#include "bench/long_texts.h"
#include "bench/window_bench.h"
#include "core/fernet.h"
#include "fields/line_field.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace sealwright;
using namespace window_bench;
using Clock = std::chrono::steady_clock;

constexpr std::array<std::size_t, 3> line_sizes{100'000, 1'000'000, 7'000'000};

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sets the peak resident memory (VmHWM) back to the current resident memory.
void reset_peak() {
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
    clear_refs.flush();
    if (!clear_refs) {
        fail("cannot reset the peak memory through /proc/self/clear_refs");
    }
}

double mib(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

// Counts the paint events that a widget gets.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
    int paints = 0;
};

// Handles events until field has been painted again since paints_before.
void wait_until_painted(const PaintCounter& counter, int paints_before) {
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == paints_before) {
        if (waited.elapsed() > 600'000) {
            fail("the field was not painted within 10 minutes");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

struct CaseResult {
    double codec_ms = 0;
    double codec_peak_mib = 0; // above the resident memory before the call
    double paste_ms = 0;
    double paste_peak_mib = 0;
    double action_ms = 0;
    double press_ms = 0;
    double press_rss_before_mib = 0;
    double press_peak_mib = 0;
};

int run_case(int argc, char** argv, std::size_t size, bool encrypt, int runs) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    const KeyFileDirectory workdir;
    const auto key = parse_key(key_text);
    if (!key) {
        fail("benchmark key rejected");
    }

    const std::string text = words_text(qsizetype(size)).toStdString();
    const auto made = fernet_encrypt(*key, as_bytes(text));
    if (!made) {
        fail("fernet_encrypt failed");
    }
    const std::string token = *made;
    const std::string& input = encrypt ? text : token;

    std::vector<CaseResult> results(static_cast<std::size_t>(runs));

    // The codec alone, on the bytes that the action hands it.
    for (CaseResult& result : results) {
        reset_peak();
        const long rss_before = status_kib("VmRSS");
        const auto start = Clock::now();
        if (encrypt) {
            const auto out = fernet_encrypt(*key, as_bytes(text));
            result.codec_ms = ms_since(start);
            if (!out) {
                fail("fernet_encrypt failed");
            }
        } else {
            const auto out = fernet_decrypt(*key, token);
            result.codec_ms = ms_since(start);
            if (!out || out->size() != text.size()) {
                fail("fernet_decrypt failed");
            }
        }
        result.codec_peak_mib = mib(status_kib("VmHWM") - rss_before);
    }

    MainWindow window(resources(), std::make_unique<FailingDialogs>());
    const PageFields& page = encrypt ? window.encrypt_page() : window.decrypt_page();
    QAbstractButton* button =
        &window_bench::button(window, encrypt ? "encrypt_input_btn" : "decrypt_input_btn");
    auto* notebook = window.findChild<QTabWidget*>(QStringLiteral("tab_control"));
    if (notebook == nullptr) {
        fail("the window has no notebook");
    }
    notebook->setCurrentIndex(encrypt ? 1 : 0); // the page must show, so that it is painted
    show_until_exposed(window);

    PaintCounter input_paints;
    PaintCounter output_paints;
    page.input->installEventFilter(&input_paints);
    page.output->installEventFilter(&output_paints);
    const QString input_text = QString::fromLatin1(input.data(), qsizetype(input.size()));

    for (CaseResult& result : results) {
        page.output->clear();
        page.input->clear();
        QCoreApplication::processEvents();

        // Paste: the input field takes the whole line and shows it.
        reset_peak();
        int paints_before = input_paints.paints;
        auto start = Clock::now();
        page.input->setText(input_text);
        wait_until_painted(input_paints, paints_before);
        result.paste_ms = ms_since(start);
        result.paste_peak_mib = mib(status_kib("VmHWM"));

        // Press: the action runs, and the result field shows its result.
        reset_peak();
        result.press_rss_before_mib = mib(status_kib("VmRSS"));
        paints_before = output_paints.paints;
        start = Clock::now();
        button->click();
        result.action_ms = ms_since(start);
        wait_until_painted(output_paints, paints_before);
        result.press_ms = ms_since(start);
        result.press_peak_mib = mib(status_kib("VmHWM"));

        // The result must be whole and right.
        const QByteArray shown = page.output->text().toLatin1();
        if (encrypt) {
            const auto opened = fernet_decrypt(
                *key, std::string_view(shown.constData(), std::size_t(shown.size())));
            if (!opened || std::string(opened->begin(), opened->end()) != text) {
                fail("the token in the result field does not decrypt to the input");
            }
        } else if (shown.size() != qsizetype(text.size()) ||
                   std::string_view(shown.constData(), std::size_t(shown.size())) != text) {
            fail("the result field does not hold the decrypted text");
        }
    }

    // field: a pointer to one of CaseResult's figures.
    const auto pick = [&results](auto field) {
        std::vector<double> values;
        for (const CaseResult& result : results) {
            values.push_back(std::invoke(field, result));
        }
        return median(values);
    };
    const auto peak = [&results](auto field) {
        double most = 0;
        for (const CaseResult& result : results) {
            most = std::max(most, std::invoke(field, result));
        }
        return most;
    };
    std::printf("bytes=%zu action=%s runs=%d codec_ms=%.2f codec_peak_mib=%.1f paste_ms=%.1f "
                "paste_peak_mib=%.1f action_ms=%.1f press_ms=%.1f press_rss_before_mib=%.1f "
                "press_peak_mib=%.1f\n",
                size, encrypt ? "encrypt" : "decrypt", runs, pick(&CaseResult::codec_ms),
                peak(&CaseResult::codec_peak_mib), pick(&CaseResult::paste_ms),
                peak(&CaseResult::paste_peak_mib), pick(&CaseResult::action_ms),
                pick(&CaseResult::press_ms), pick(&CaseResult::press_rss_before_mib),
                peak(&CaseResult::press_peak_mib));
    return 0;
}

// The value of key=value in a case's line.
double field_of(const std::string& line, const std::string& key) {
    const auto at = line.find(" " + key + "=");
    if (at == std::string::npos) {
        fail("no " + key + " in: " + line);
    }
    return std::stod(line.substr(at + key.size() + 2));
}

std::string size_name(std::size_t size) {
    return size >= 1'000'000 ? std::to_string(size / 1'000'000) + " MB"
                             : std::to_string(size / 1'000) + " kB";
}

int run_all(int runs_option) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::printf("Press-to-shown through the window (Qt %s, platform %s), median of runs; peak = "
                "highest VmHWM of the step\n",
                qVersion(),
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "offscreen"
                    : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-6s %-7s %4s | %9s %9s | %9s %9s | %9s %9s %9s %9s\n", "line", "action", "runs",
                "codec ms", "codec MiB", "paste ms", "peak MiB", "action ms", "press ms", "RSS MiB",
                "peak MiB");
    for (const std::size_t size : line_sizes) {
        for (const char* action : {"encrypt", "decrypt"}) {
            const int runs = runs_option > 0 ? runs_option : (size >= 7'000'000 ? 1 : 3);
            const std::string command = "'" + self + "' --case " + std::to_string(size) + " " +
                                        action + " --runs " + std::to_string(runs);
            const std::optional<std::string> output = case_output(command);
            if (!output || output->empty()) {
                fail("the case failed: " + command);
            }
            const std::string line = " " + *output;
            std::printf("%-6s %-7s %4d | %9.2f %9.1f | %9.1f %9.1f | %9.1f %9.1f %9.1f %9.1f\n",
                        size_name(size).c_str(), action, runs, field_of(line, "codec_ms"),
                        field_of(line, "codec_peak_mib"), field_of(line, "paste_ms"),
                        field_of(line, "paste_peak_mib"), field_of(line, "action_ms"),
                        field_of(line, "press_ms"), field_of(line, "press_rss_before_mib"),
                        field_of(line, "press_peak_mib"));
            std::fflush(stdout);
        }
    }
    std::printf("codec MiB: peak above the memory before the call; RSS MiB: resident before the "
                "press\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = int_option(argc, argv, "--runs", 0);
    if (argc >= 4 && std::string(argv[1]) == "--case") {
        const std::size_t size = std::stoul(argv[2]);
        const std::string action = argv[3];
        if (action != "encrypt" && action != "decrypt") {
            fail("the action is encrypt or decrypt");
        }
        return run_case(argc, argv, size, action == "encrypt", runs > 0 ? runs : 1);
    }
    return run_all(runs);
}
