// Pastes into the focused Decrypt field of the real window, as a careless or hostile user would
// make them, and what the window answers. For each paste it measures:
//   - paste: from Ctrl+V until the field shows the text, or the refusal's message is on screen;
//   - End and Home: from the key press until the field has been painted again with the caret
//     moved (median of 5 presses each);
//   - idle CPU: the share of one core that the window uses in 3 s of doing nothing while the
//     field has the focus (the caret blinks);
//   - Decrypt: from the press of Decrypt until its answer (a result or a message) is on screen;
//   - the peak resident memory of the whole run (VmHWM).
// It also checks what the field holds: the whole pasted text, read through the field's
// accessible text interface as a screen reader would, or nothing new after a refusal.
//
// The pastes: 1 MB of ASCII words, 100k UTF-16 code units of Polish with emoji, 30k emoji with
// skin tones (120k code units), 50 MB of ASCII, and at the fields' limit: as many ASCII letters
// and toned emoji as fit, a token that fits, and one ASCII letter too many.
//
// Each case runs in a fresh process of its own (this program again, with --case), so that one
// case's memory doesn't hide the next one's peak. The window runs on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another (xvfb-run -a with QT_QPA_PLATFORM=xcb for a real X
// server); there the paste comes from another process that owns the clipboard (this program
// again, with --own-clipboard), as a user's paste comes from another program. A step that takes
// longer than --limit-s seconds (default 300) ends its case, which then reports the step as
// ">limit".
//
// Usage: long_paste_bench [--limit-s S]     every case; a table on stdout
//        long_paste_bench --case NAME        one case; one line of key=value
#include "bench/case_output.h"
#include "bench/long_texts.h"
#include "bench/window_bench.h"
#include "core/fernet.h"
#include "window/images/resources.h"
#include "window/main_window.h"
#include "window/messages/dialogs.h"
#include "window/messages/field_limit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace sealwright;
using namespace window_bench;
using Clock = std::chrono::steady_clock;

constexpr int key_presses = 5;
constexpr int idle_seconds = 3;

double ms_between(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double cpu_seconds() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Polish words with an emoji every few words, exactly size UTF-16 code units long (the last
// word is cut where it must be, never inside an emoji).
QString mixed_scripts(qsizetype size) {
    const std::array<QString, 12> words{
        QStringLiteral("zażółć"), QStringLiteral("gęślą"),  QStringLiteral("jaźń"),
        QStringLiteral("pchnąć"), QStringLiteral("w"),      QStringLiteral("tę"),
        QStringLiteral("łódź"),   QStringLiteral("jeża"),   QStringLiteral("lub"),
        QStringLiteral("ośm"),    QStringLiteral("skrzyń"), QStringLiteral("fig"),
    };
    // A smile, a party popper, a thumb with a skin tone, a red heart with its emoji selector, the
    // Polish flag and a family joined by zero-width joiners.
    const std::array<std::u32string_view, 6> emoji{
        U"\U0001F642",   U"\U0001F389",           U"\U0001F44D\U0001F3FD",
        U"\u2764\uFE0F", U"\U0001F1F5\U0001F1F1", U"\U0001F468\u200D\U0001F469\u200D\U0001F467",
    };
    QString text;
    text.reserve(size);
    TextSequence sequence;
    while (text.size() < size) {
        QString piece;
        if (sequence.next(5) == 0) {
            const std::u32string_view chosen = emoji[sequence.next(emoji.size())];
            piece = QString::fromUcs4(chosen.data(), qsizetype(chosen.size()));
        } else {
            piece = words[sequence.next(words.size())];
        }
        piece.append(u' ');
        if (text.size() + piece.size() > size) {
            piece = QString(size - text.size(), u'a');
        }
        text.append(piece);
    }
    return text;
}

// count emoji, each with a skin-tone modifier: 2 code points, 4 UTF-16 code units and 8 bytes
// of UTF-8 each.
QString toned_emoji(qsizetype count) {
    const std::array<char32_t, 8> bases{0x1F44D, 0x1F44B, 0x1F44F, 0x1F64C,
                                        0x1F44C, 0x1F91E, 0x1F476, 0x1F4AA};
    QString text;
    text.reserve(4 * count);
    TextSequence sequence;
    for (qsizetype i = 0; i < count; ++i) {
        const std::array<char32_t, 2> pair{bases[sequence.next(bases.size())],
                                           char32_t(0x1F3FB + sequence.next(5))};
        text.append(QString::fromUcs4(pair.data(), 2));
    }
    return text;
}

// A token of the benchmark's key, as long as a field takes or a little less: the token of
// 7,400,000 ASCII characters has 9,866,776.
QString token_near_the_limit() {
    const auto key = parse_key(key_text);
    if (!key) {
        fail("the benchmark's key text is not a key");
    }
    const QByteArray plaintext = words_text(7'400'000).toLatin1();
    const auto token = fernet_encrypt(
        *key, as_bytes(std::string_view(plaintext.constData(), std::size_t(plaintext.size()))));
    if (!token || qsizetype(token->size()) > max_field_length) {
        fail("no token that fits a field");
    }
    return QString::fromLatin1(token->data(), qsizetype(token->size()));
}

QString ascii_1mb() {
    return words_text(1'000'000);
}
QString mixed_100k() {
    return mixed_scripts(100'000);
}
QString emoji_30k() {
    return toned_emoji(30'000);
}
QString ascii_50mb() {
    return words_text(50'000'000);
}
QString ascii_at_the_limit() {
    return words_text(max_field_length);
}
QString emoji_at_the_limit() {
    return toned_emoji(max_field_length / 4);
}
QString ascii_beyond_the_limit() {
    return words_text(max_field_length + 1);
}

struct PasteCase {
    const char* name;
    const char* label;
    QString (*make)();
};

const std::array<PasteCase, 8> paste_cases{{
    {"ascii-1mb", "1 MB of ASCII", ascii_1mb},
    {"mixed-100k", "100k chars, Polish with emoji", mixed_100k},
    {"emoji-30k", "30k emoji with skin tones", emoji_30k},
    {"ascii-50mb", "50 MB of ASCII", ascii_50mb},
    // At the field's limit, and just beyond it.
    {"ascii-limit", "10M chars of ASCII (the limit)", ascii_at_the_limit},
    {"emoji-limit", "2.5M toned emoji (the limit)", emoji_at_the_limit},
    {"token-limit", "a token of 9.9M chars", token_near_the_limit},
    {"ascii-over", "10M + 1 chars of ASCII", ascii_beyond_the_limit},
}};

// What a case found so far, printed as one line of key=value, also when a step overruns.
class Report {
public:
    void set(const std::string& key, const std::string& value) {
        const std::lock_guard lock(mutex_);
        line_ += " " + key + "=" + value;
    }
    void set(const std::string& key, double value) {
        std::array<char, 64> text{};
        std::snprintf(text.data(), text.size(), "%.1f", value);
        set(key, std::string(text.data()));
    }
    // Prints the line with the peak memory so far and ends the process at once.
    [[noreturn]] void finish() {
        const std::lock_guard lock(mutex_);
        std::printf("%s peak_mib=%.1f\n", line_.c_str(), double(status_kib("VmHWM")) / 1024.0);
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    std::mutex mutex_;
    std::string line_;
};

// Ends the case when a step runs past its limit: a window that doesn't answer can't be waited
// for from its own thread.
class Watchdog {
public:
    Watchdog(Report& report, int limit_s)
        : thread_([this, &report, limit_s](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  const auto started = step_started_.load();
                  if (started != Clock::time_point() &&
                      Clock::now() - started > std::chrono::seconds(limit_s)) {
                      report.set(step_.load(), ">" + std::to_string(limit_s * 1000));
                      report.finish();
                  }
              }
          }) {}
    void start(const char* step) {
        step_ = step;
        step_started_ = Clock::now();
    }
    void stop() { step_started_ = Clock::time_point(); }

private:
    std::atomic<const char*> step_{""};
    std::atomic<Clock::time_point> step_started_{};
    std::jthread thread_;
};

// Whether a widget, or any of its children, was painted since arm(), and when that paint began.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { watch(widget); }
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }
    void arm() { painted_at.reset(); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_at) {
            painted_at = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }
    std::optional<Clock::time_point> painted_at;
};

// Real message boxes over the window, each closed as soon as it has been painted; records the
// title of each and when it was first on screen.
class MeasuringDialogs final : public Dialogs {
public:
    void set_parent(QWidget* parent) { parent_ = parent; }
    void show_information(const QString& title, const QString& text) override {
        show(QMessageBox::Information, title, text);
    }
    void show_warning(const QString& title, const QString& text) override {
        show(QMessageBox::Warning, title, text);
    }
    void show_error(const QString& title, const QString& text) override {
        show(QMessageBox::Critical, title, text);
    }
    std::optional<QString> show_word_prompt(const QString&, const QString&) override {
        fail("the window asked for a word");
    }

    struct Shown {
        QString title;
        QString text;
        Clock::time_point painted_at;
    };
    std::vector<Shown> shown;

private:
    void show(QMessageBox::Icon icon, const QString& title, const QString& text) {
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent_);
        PaintWatch watch(&box);
        QTimer poll;
        std::optional<Clock::time_point> shown_at;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (watch.painted_at) {
                shown_at = Clock::now(); // the paint has ended once the loop gets back here
                box.accept();
            }
        });
        poll.start(1);
        box.exec();
        shown.push_back({title, text, shown_at.value_or(Clock::now())});
    }

    QWidget* parent_ = nullptr;
};

// Handles events until the field was painted after the mark, or a message was shown; gives
// the time of whichever came first. When neither comes within grace after the key or paste was
// handled, there was nothing to paint, and the handling's end is the answer.
Clock::time_point wait_for_answer(PaintWatch& field, const MeasuringDialogs& dialogs,
                                  std::size_t dialogs_before, Clock::time_point handled) {
    QElapsedTimer waited;
    waited.start();
    while (true) {
        if (dialogs.shown.size() > dialogs_before) {
            return dialogs.shown[dialogs_before].painted_at;
        }
        if (field.painted_at) {
            return Clock::now(); // the paint has ended once the loop gets back here
        }
        if (waited.elapsed() > 1000) {
            return handled;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

QAccessibleTextInterface* text_interface(QWidget* field) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    if (accessible == nullptr || accessible->textInterface() == nullptr) {
        fail("the field has no accessible text interface");
    }
    return accessible->textInterface();
}

int run_case(int argc, char** argv, const PasteCase& paste_case, int limit_s) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Report report;
    report.set("case", paste_case.name);
    Watchdog watchdog(report, limit_s);
    QApplication app(argc, argv);

    const KeyFileDirectory workdir;
    auto owned_dialogs = std::make_unique<MeasuringDialogs>();
    MeasuringDialogs& dialogs = *owned_dialogs;
    MainWindow window(resources(), std::move(owned_dialogs));
    dialogs.set_parent(&window);
    auto* field = window.findChild<QWidget*>(QStringLiteral("decrypt_input_txt"));
    auto* decrypt = window.findChild<QAbstractButton*>(QStringLiteral("decrypt_input_btn"));
    if (field == nullptr || decrypt == nullptr) {
        fail("the window has no decrypt_input_txt or decrypt_input_btn");
    }
    window.show();
    // Also after each message: on a display without a window manager, nothing gives the main
    // window back the focus that its message took.
    const auto focus_field = [&window, field] {
        window.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != &window) {
            if (waited.elapsed() > 10'000) {
                fail("the window did not become active within 10 s");
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        field->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        if (!field->hasFocus()) {
            fail("the Decrypt field did not take the focus");
        }
    };
    focus_field();

    const QString paste = paste_case.make();
    report.set("chars", std::to_string(paste.size()));
    report.set("utf8_bytes", std::to_string(paste.toUtf8().size()));
    // On a real display the paste comes from another program, as a user's does; offscreen there
    // is only this program's clipboard.
    QProcess clipboard_owner;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The text goes over in a file, since a token differs each time it is made.
        const QString text_file = workdir.file_path(QStringLiteral("paste.txt"));
        QFile file(text_file);
        const QByteArray bytes = paste.toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            fail("cannot write the text to paste");
        }
        file.close();
        clipboard_owner.start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--own-clipboard"), text_file});
        if (!clipboard_owner.waitForReadyRead(120'000)) {
            fail("the program that owns the clipboard did not start");
        }
        report.set("clipboard", "another-program");
    } else {
        QGuiApplication::clipboard()->setText(paste);
        report.set("clipboard", "this-program");
    }
    QCoreApplication::processEvents();
    PaintWatch field_paints(field);

    // The paste, and what the field holds after it.
    watchdog.start("paste_ms");
    field_paints.arm();
    std::size_t dialogs_before = dialogs.shown.size();
    auto start = Clock::now();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    auto answered = wait_for_answer(field_paints, dialogs, dialogs_before, Clock::now());
    report.set("paste_ms", ms_between(start, answered));
    watchdog.stop();

    focus_field();
    QAccessibleTextInterface* text = text_interface(field);
    const int held = text->characterCount();
    if (dialogs.shown.size() > dialogs_before) {
        report.set("taken", "refused");
        report.set("message", dialogs.shown[dialogs_before].title.toStdString());
        if (held != 0) {
            fail("the paste was refused, yet the field holds " + std::to_string(held) +
                 " characters");
        }
    } else if (held == paste.size() && text->text(0, held) == paste) {
        report.set("taken", "whole");
    } else {
        report.set("taken", "CUT:" + std::to_string(held));
    }

    // End and Home, in turn.
    std::vector<double> end_ms;
    std::vector<double> home_ms;
    for (int i = 0; i < key_presses; ++i) {
        for (const bool to_end : {true, false}) {
            watchdog.start(to_end ? "end_ms" : "home_ms");
            field_paints.arm();
            dialogs_before = dialogs.shown.size();
            start = Clock::now();
            QTest::keyClick(field, to_end ? Qt::Key_End : Qt::Key_Home);
            answered = wait_for_answer(field_paints, dialogs, dialogs_before, Clock::now());
            (to_end ? end_ms : home_ms).push_back(ms_between(start, answered));
            watchdog.stop();
            const int caret = text->cursorPosition();
            if (caret != (to_end ? held : 0)) {
                fail("the caret is at " + std::to_string(caret) + " after " +
                     (to_end ? "End" : "Home"));
            }
        }
    }
    report.set("end_ms", median(end_ms));
    report.set("home_ms", median(home_ms));

    // Idle with the focus, the caret blinking.
    watchdog.start("idle_cpu_pct");
    const double cpu_before = cpu_seconds();
    const auto idle_start = Clock::now();
    QEventLoop idle;
    QTimer::singleShot(idle_seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    // Over the time the loop really took: a paint that outlasts the wait makes it longer.
    report.set("idle_cpu_pct", 100.0 * (cpu_seconds() - cpu_before) /
                                   (ms_between(idle_start, Clock::now()) / 1000));
    watchdog.stop();
    if (!field->hasFocus()) {
        fail("the field lost the focus while idle");
    }

    // Decrypt: a result in the result field, or a message.
    watchdog.start("decrypt_ms");
    auto* output = window.findChild<QWidget*>(QStringLiteral("decrypt_output_txt"));
    if (output == nullptr) {
        fail("the window has no decrypt_output_txt");
    }
    PaintWatch output_paints(output);
    dialogs_before = dialogs.shown.size();
    start = Clock::now();
    decrypt->click();
    answered = wait_for_answer(output_paints, dialogs, dialogs_before, Clock::now());
    report.set("decrypt_ms", ms_between(start, answered));
    report.set("decrypt_answer", dialogs.shown.size() > dialogs_before
                                     ? dialogs.shown[dialogs_before].title.toStdString()
                                     : "result");
    watchdog.stop();
    report.finish();
}

// The value of key=value in a case's line, or "-" when the line has none.
std::string field_of(const std::string& line, const std::string& key) {
    const auto at = line.find(" " + key + "=");
    if (at == std::string::npos) {
        return "-";
    }
    const auto from = at + key.size() + 2;
    return line.substr(from, line.find_first_of(" \n", from) - from);
}

int run_all(int limit_s) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::printf("Pastes into the focused Decrypt field (Qt %s, platform %s); times in ms, key "
                "presses the median of %d\n",
                qVersion(),
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "offscreen"
                    : qgetenv("QT_QPA_PLATFORM").constData(),
                key_presses);
    std::printf("%-30s %-8s %9s %9s %9s %9s %10s %-12s %9s\n", "paste", "taken", "paste ms",
                "End ms", "Home ms", "idle CPU%", "Decrypt ms", "answer", "peak MiB");
    for (const PasteCase& paste_case : paste_cases) {
        const std::string command =
            "'" + self + "' --case " + paste_case.name + " --limit-s " + std::to_string(limit_s);
        const std::optional<std::string> output = case_output(command);
        if (!output || output->empty()) {
            fail("the case failed: " + command);
        }
        const std::string line = " " + *output;
        std::printf("%-30s %-8s %9s %9s %9s %9s %10s %-12s %9s\n", paste_case.label,
                    field_of(line, "taken").c_str(), field_of(line, "paste_ms").c_str(),
                    field_of(line, "end_ms").c_str(), field_of(line, "home_ms").c_str(),
                    field_of(line, "idle_cpu_pct").c_str(), field_of(line, "decrypt_ms").c_str(),
                    field_of(line, "decrypt_answer").c_str(), field_of(line, "peak_mib").c_str());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

// Puts the text of a file on the clipboard and keeps it there, as the program the user copied
// it from would, until the case's process ends (and with it this one's standard input).
int own_clipboard(int argc, char** argv, const QString& text_file) {
    QApplication app(argc, argv);
    QFile file(text_file);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read the text to paste");
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
    file.close();
    // Ready once the display server knows this program as the clipboard's owner.
    QElapsedTimer waited;
    waited.start();
    while (!QGuiApplication::clipboard()->ownsClipboard()) {
        if (waited.elapsed() > 10'000) {
            fail("the clipboard could not be taken");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
        std::array<char, 64> buffer{};
        if (read(STDIN_FILENO, buffer.data(), buffer.size()) <= 0) {
            QCoreApplication::quit();
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

int main(int argc, char** argv) {
    int limit_s = 300;
    const char* case_name = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--limit-s") {
            limit_s = std::atoi(argv[i + 1]);
        } else if (std::string(argv[i]) == "--case") {
            case_name = argv[i + 1];
        } else if (std::string(argv[i]) == "--own-clipboard") {
            return own_clipboard(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
        }
    }
    if (case_name == nullptr) {
        return run_all(limit_s);
    }
    for (const PasteCase& paste_case : paste_cases) {
        if (paste_case.name == std::string(case_name)) {
            return run_case(argc, argv, paste_case, limit_s);
        }
    }
    fail(std::string("no case ") + case_name);
}
