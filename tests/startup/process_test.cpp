// The built executable: its start-up failures and where it finds its images.
#include "tests/qt/hostile_images.h"
#include "tests/startup/process_fixture.h"
#include "tests/support/ordinary_user.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class ProcessTest : public ProcessFixture {
    Q_OBJECT

private slots:
    void start_up_fails_without_its_images_data();
    void start_up_fails_without_its_images();
    void start_up_refuses_images_past_the_bounds_data();
    void start_up_refuses_images_past_the_bounds();
    void start_up_finds_its_images_data();
    void start_up_finds_its_images();
    void start_up_without_a_display_data();
    void start_up_without_a_display();
    void translation_planted_in_the_working_directory();
    void qt_options_are_not_taken();
    void start_up_with_closed_standard_streams_data();
    void start_up_with_closed_standard_streams();
    void start_up_on_x_with_stderr_closed();
    void start_up_with_stderr_a_pipe_without_reader_data();
    void start_up_with_stderr_a_pipe_without_reader();
    void failed_writes_leave_programs_it_starts_their_signals();
    void start_up_under_a_file_size_limit();
    void start_up_out_of_memory_data();
    void start_up_out_of_memory();
    void started_program_keeps_its_memory_to_itself();
    void shown_window_has_not_loaded_the_crypto_library();

private:
    // A copy of the program at bin/sealwright with its images beside it, to be run in work/
    // with env: on Qt's minimal platform, with backing-store debugging on, so that every frame
    // it paints is saved as work/outputNNNN.png.
    void set_up_drawn_copy(QProcessEnvironment& env);
};

namespace {

// Runs sealwright in working_dir; env gets a private runtime folder, so that Qt stays quiet.
struct Outcome {
    bool finished;
    int exit_code;
    QProcess::ExitStatus exit_status;
    QStringList stderr_lines;
};

// Starts program in working_dir with exactly env; false when it could not be started.
bool start(QProcess& process, const QString& program, const QString& working_dir,
           const QProcessEnvironment& env) {
    process.setProgram(program);
    process.setWorkingDirectory(working_dir);
    process.setProcessEnvironment(env);
    process.start();
    return process.waitForStarted();
}

Outcome run(const QString& program, const QString& working_dir, QProcessEnvironment env,
            int wait_ms) {
    QProcess process;
    if (!start(process, program, working_dir, env)) {
        return {false, -1, QProcess::CrashExit, {process.errorString()}};
    }
    const bool finished = process.waitForFinished(wait_ms);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    return {finished, process.exitCode(), process.exitStatus(),
            err.split(u'\n', Qt::SkipEmptyParts)};
}

// Runs sealwright in working_dir until frame, the first picture of its window, can be read;
// then ends it. Gives up when the program ends first or after wait_ms.
struct Shown {
    bool shown;
    bool running_then; // still running when the frame was read
    QImage frame;
    QStringList stderr_lines;
};

// prepare, when given, sets the process up before it starts; inspect, when given, looks at the
// running process (by its id) once its frame is there.
Shown run_until_shown(const QString& program, const QString& working_dir,
                      const QProcessEnvironment& env, const QString& frame, int wait_ms,
                      const std::function<void(QProcess&)>& prepare = {},
                      const std::function<void(qint64)>& inspect = {}) {
    QProcess process;
    if (prepare) {
        prepare(process);
    }
    if (!start(process, program, working_dir, env)) {
        return {false, false, {}, {process.errorString()}};
    }
    QImage image;
    QDeadlineTimer deadline(wait_ms);
    // A frame half written fails to load; the next try reads it whole.
    while (!image.load(frame) && !deadline.hasExpired()) {
        if (process.waitForFinished(50)) {
            break;
        }
    }
    const bool running_then = process.state() == QProcess::Running;
    if (running_then && !image.isNull() && inspect) {
        inspect(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    return {!image.isNull(), running_then, image, err.split(u'\n', Qt::SkipEmptyParts)};
}

// A copy of the executable at path, away from the build tree's res folder.
void copy_executable(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(QFile::copy(QStringLiteral(SEALWRIGHT_EXECUTABLE), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void copy_images(const QString& dir) {
    QVERIFY(QDir().mkpath(dir));
    for (const char* name : {"icon.ico", "logo.png", "icon.png"}) {
        QVERIFY(QFile::copy(QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res/") +
                                QLatin1String(name),
                            dir + u'/' + QLatin1String(name)));
    }
}

QProcessEnvironment quiet_environment(const QString& scratch) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(scratch + QStringLiteral("/runtime"));
    QFile::setPermissions(scratch + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch + QStringLiteral("/runtime"));
    QDir().mkpath(scratch + QStringLiteral("/no-data"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), scratch + QStringLiteral("/no-data"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

void ProcessTest::set_up_drawn_copy(QProcessEnvironment& env) {
    copy_executable(work_path(QStringLiteral("bin/sealwright")));
    copy_images(work_path(QStringLiteral("bin/res")));
    QVERIFY(QDir().mkpath(QStringLiteral("work")));
    env = quiet_environment(work_path("scratch"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
}

void ProcessTest::start_up_fails_without_its_images_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("named");
    QTest::newRow("no res folder") << QStringList{} << QString() << "res/icon.ico";
    QTest::newRow("no logo.png") << QStringList{"icon.ico", "icon.png"} << QString()
                                 << "res/logo.png";
    QTest::newRow("icon.png not an image") << QStringList{"icon.ico", "logo.png"} << "icon.png"
                                           << "/work/res/icon.png";
}

void ProcessTest::start_up_fails_without_its_images() {
    QFETCH(QStringList, present);
    QFETCH(QString, broken);
    QFETCH(QString, named);
    const QString program = work_path(QStringLiteral("bin/sealwright"));
    copy_executable(program);
    const QString work = work_path(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/res")));
    for (const QString& name : present) {
        QVERIFY(QFile::copy(QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res/") + name,
                            work + QStringLiteral("/res/") + name));
    }
    if (!broken.isEmpty()) {
        write_file(work + QStringLiteral("/res/") + broken, "not an image");
    }
    if (present.isEmpty()) {
        QVERIFY(QDir(work).rmdir(QStringLiteral("res")));
    }

    const Outcome outcome = run(program, work, quiet_environment(work_path("scratch")), 30000);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.exit_status, QProcess::NormalExit);
    QCOMPARE(outcome.exit_code, 1);
    QCOMPARE(outcome.stderr_lines.size(), 1);
    QVERIFY2(outcome.stderr_lines[0].contains(named), qPrintable(outcome.stderr_lines[0]));
}

void ProcessTest::start_up_refuses_images_past_the_bounds_data() {
    using namespace hostile_images;
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparse_size"); // when set, a sparse file of that size instead
    QTest::addColumn<QString>("link_to");    // when set, a link to that file instead
    QTest::addColumn<QString>("ending");     // when set, how the line ends
    QTest::newRow("logo.png of 16 GiB, sparse")
        << "logo.png" << QByteArray() << (qint64(16) << 30) << QString() << QString();
    QTest::newRow("icon.ico of 64 sizes of 4000 x 4000")
        << "icon.ico" << icon_of(plain_png(4000, 4000), 64) << qint64(0) << QString() << QString();
    // 64 sizes that all point at one PNG with 900 MiB of compressed text (a thousand chunks of
    // it would make the file too large, which is refused first).
    QTest::newRow("icon.ico of 64 sizes of one PNG with text of 900 MiB")
        << "icon.ico" << icon_of(with_text_chunks(plain_png(16, 16), 900), 64) << qint64(0)
        << QString() << "(sizes 1 and 2 share bytes)";
    QTest::newRow("logo.png 100000 x 1")
        << "logo.png" << plain_png(100000, 1) << qint64(0) << QString() << QString();
    QTest::newRow("icon.png 5700 x 5700")
        << "icon.png" << png_header(5700, 5700) << qint64(0) << QString() << QString();
    // Files whose end is missing or lies, and compressed data past the rows: refused before
    // the reader inflates their text chunks (900 MiB, in under a mebibyte) or the data past the
    // rows.
    QTest::newRow("logo.png with text of 900 MiB and no IEND")
        << "logo.png" << without_end(with_text_chunks(plain_png(41, 23), 900)) << qint64(0)
        << QString() << "(it is cut short: it has no IEND chunk)";
    QTest::newRow("icon.ico of a PNG with text of 900 MiB and a last chunk past its end")
        << "icon.ico" << icon_of(last_chunk_past_end(with_text_chunks(plain_png(16, 16), 900)), 1)
        << qint64(0) << QString() << "(size 1 is cut short: its last chunk runs past its end)";
    QTest::newRow("logo.png with 730 MiB of zeros past its rows")
        << "logo.png" << zero_png(160, 100, 8, 0, false, qint64(730) << 20) << qint64(0)
        << QString() << "(it holds compressed image data past its last row)";
    // A read of /proc/kmsg waits for the kernel's next message (root may open it).
    QTest::newRow("icon.ico linked to /proc/kmsg")
        << "icon.ico" << QByteArray() << qint64(0) << QStringLiteral("/proc/kmsg") << QString();
}

void ProcessTest::start_up_refuses_images_past_the_bounds() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparse_size);
    QFETCH(QString, link_to);
    QFETCH(QString, ending);
    const QString program = work_path(QStringLiteral("bin/sealwright"));
    copy_executable(program);
    const QString work = work_path(QStringLiteral("work"));
    copy_images(work + QStringLiteral("/res"));
    const QString path = work + QStringLiteral("/res/") + file;
    QVERIFY(QFile::remove(path));
    if (!link_to.isEmpty()) {
        if (!QFileInfo::exists(link_to)) {
            QSKIP("no such file on this system");
        }
        QVERIFY(QFile::link(link_to, path));
    } else if (sparse_size > 0) {
        QVERIFY(hostile_images::make_sparse_file(path, sparse_size));
    } else {
        write_file(path, content);
    }

    const Outcome outcome = run(program, work, quiet_environment(work_path("scratch")), 30000);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.exit_status, QProcess::NormalExit);
    QCOMPARE(outcome.exit_code, 1);
    QCOMPARE(outcome.stderr_lines.size(), 1);
    QVERIFY2(outcome.stderr_lines[0].startsWith(
                 QStringLiteral("sealwright: cannot start: the image file ") + path),
             qPrintable(outcome.stderr_lines[0]));
    QVERIFY2(outcome.stderr_lines[0].endsWith(ending), qPrintable(outcome.stderr_lines[0]));
}

void ProcessTest::start_up_finds_its_images_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("images");
    QTest::addColumn<bool>("through_xdg");
    QTest::newRow("res in the working directory") << "bin/sealwright"
                                                  << "work/res" << false;
    QTest::newRow("res beside the executable") << "bin/sealwright"
                                               << "bin/res" << false;
    QTest::newRow("installed share folder") << "usr/bin/sealwright"
                                            << "usr/share/sealwright/res" << false;
    QTest::newRow("XDG_DATA_DIRS") << "bin/sealwright"
                                   << "data/sealwright/res" << true;
}

void ProcessTest::start_up_finds_its_images() {
    QFETCH(QString, program);
    QFETCH(QString, images);
    QFETCH(bool, through_xdg);
    copy_executable(work_path(program));
    copy_images(work_path(images));
    QVERIFY(QDir().mkpath(QStringLiteral("work")));
    QProcessEnvironment env = quiet_environment(work_path("scratch"));
    if (through_xdg) {
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   work_path(QStringLiteral("nothing")) + u':' + work_path(QStringLiteral("data")));
    }
    // Qt's minimal platform, with its backing-store debugging on, saves every frame the window
    // paints as outputNNNN.png in the working directory: the first one is proof that the window
    // was made, laid out and drawn.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
    const QString frame = work_path(QStringLiteral("work/output0000.png"));
    const Shown shown =
        run_until_shown(work_path(program), work_path(QStringLiteral("work")), env, frame, 30000);
    const QString err = shown.stderr_lines.join(u'\n');
    QVERIFY2(shown.shown, qPrintable(err));
    QVERIFY2(shown.running_then, qPrintable(err));
    QVERIFY2(!err.contains(QStringLiteral("cannot start")), qPrintable(err));
    QVERIFY2(
        shown.frame.width() >= 200 && shown.frame.height() >= 150,
        qPrintable(QStringLiteral("%1x%2").arg(shown.frame.width()).arg(shown.frame.height())));
    QImage blank(shown.frame.size(), shown.frame.format());
    blank.fill(shown.frame.pixelColor(0, 0));
    QVERIFY(shown.frame != blank); // drawn on, not an empty surface
}

void ProcessTest::start_up_without_a_display_data() {
    // The environment's changes, each "NAME=value" or "NAME" to remove it; a platform plugin that
    // the case needs (or none); and the one line expected.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("message");
    QTest::newRow("no display named")
        << QStringList{} << QString()
        << "sealwright: cannot start: no display found (DISPLAY/WAYLAND_DISPLAY not set)";
    QTest::newRow("display without a server")
        << QStringList{"DISPLAY=:4711"} << "xcb"
        << "sealwright: cannot start: could not connect to the display (DISPLAY=:4711)";
    // libwayland-client writes a line of its own here, about XDG_RUNTIME_DIR.
    QTest::newRow("Wayland without a compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=sealwright-none",
                       "XDG_RUNTIME_DIR"}
        << "wayland"
        << "sealwright: cannot start: could not connect to the display "
           "(QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=sealwright-none)";
    QTest::newRow("platform plugin not installed")
        << QStringList{"QT_QPA_PLATFORM=sealwright-none"} << QString()
        << "sealwright: cannot start: the Qt platform plugin \"sealwright-none\" is not installed "
           "(QT_QPA_PLATFORM=sealwright-none)";
    // The xcb plugin's own library, replaced by one that isn't a library at all.
    QTest::newRow("platform plugin that can't be loaded")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4711", "LD_LIBRARY_PATH=broken-library"}
        << "xcb"
        << "sealwright: cannot start: the Qt platform plugin \"xcb\" could not be loaded "
           "(QT_QPA_PLATFORM=xcb, DISPLAY=:4711)";
    QTest::newRow("platform without a screen")
        << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/sealwright-none/fb0"} << "linuxfb"
        << "sealwright: cannot start: no screen found "
           "(QT_QPA_PLATFORM=linuxfb:fb=/sealwright-none/fb0)";
}

void ProcessTest::start_up_without_a_display() {
    QFETCH(QStringList, changes);
    QFETCH(QString, plugin);
    QFETCH(QString, message);
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    if (!plugin.isEmpty() &&
        platforms.entryList({QStringLiteral("libq%1*.so").arg(plugin)}, QDir::Files).isEmpty()) {
        QSKIP(qPrintable(QStringLiteral("Qt's %1 platform plugin is not installed").arg(plugin)));
    }
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X4711")));
    copy_images(work_path(QStringLiteral("res")));
    QVERIFY(QDir().mkpath(work_path(QStringLiteral("broken-library"))));
    write_file(work_path(QStringLiteral("broken-library/libQt6XcbQpa.so.6")), "not a library");
    QProcessEnvironment env = quiet_environment(work_path("scratch"));
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
        env.remove(QLatin1String(name));
    }
    for (const QString& change : changes) {
        const qsizetype equals = change.indexOf(u'=');
        if (equals < 0) {
            env.remove(change);
        } else {
            QString value = change.mid(equals + 1);
            if (value == QLatin1String("broken-library")) {
                value = work_path(value);
            }
            env.insert(change.left(equals), value);
        }
    }
    const Outcome outcome =
        run(QStringLiteral(SEALWRIGHT_EXECUTABLE), work_dir_->path(), env, 30000);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.exit_status, QProcess::NormalExit);
    QCOMPARE(outcome.exit_code, 1);
    QCOMPARE(outcome.stderr_lines, QStringList{message});
}

void ProcessTest::translation_planted_in_the_working_directory() {
    // People start the program in many folders, since its key file lives in the one it runs in.
    // A res folder there whose German translation says other things (here: the French one, under
    // the German name) must change nothing: the window is drawn exactly as without it.
    copy_executable(work_path(QStringLiteral("bin/sealwright")));
    copy_images(work_path(QStringLiteral("bin/res")));
    const QString built_res =
        QFileInfo(QStringLiteral(SEALWRIGHT_EXECUTABLE)).dir().filePath("res");
    for (const char* name : {"sealwright_de.qm", "sealwright_fr.qm"}) {
        QVERIFY(QFile::copy(built_res + u'/' + QLatin1String(name),
                            work_path(QStringLiteral("bin/res/")) + QLatin1String(name)));
    }
    QVERIFY(QDir().mkpath(work_path(QStringLiteral("planted/res"))));
    QVERIFY(QFile::copy(built_res + QStringLiteral("/sealwright_fr.qm"),
                        work_path(QStringLiteral("planted/res/sealwright_de.qm"))));
    QVERIFY(QDir().mkpath(work_path(QStringLiteral("plain"))));

    // The first frame of the window in working_dir under lang.
    const auto frame_in = [this](const QString& working_dir, const QString& lang) {
        QProcessEnvironment env = quiet_environment(work_path("scratch"));
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
            env.remove(QLatin1String(name));
        }
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        const QString dir = work_path(working_dir);
        QFile::remove(dir + QStringLiteral("/output0000.png"));
        const Shown shown = run_until_shown(work_path(QStringLiteral("bin/sealwright")), dir, env,
                                            dir + QStringLiteral("/output0000.png"), 30000);
        return shown.shown ? shown.frame : QImage();
    };
    const QImage german = frame_in(QStringLiteral("plain"), QStringLiteral("de_DE.UTF-8"));
    const QImage planted = frame_in(QStringLiteral("planted"), QStringLiteral("de_DE.UTF-8"));
    const QImage french = frame_in(QStringLiteral("plain"), QStringLiteral("fr_FR.UTF-8"));
    QVERIFY(!german.isNull() && !planted.isNull() && !french.isNull());
    QVERIFY(german != french); // the frames do show the language
    QVERIFY(planted == german);
}

void ProcessTest::qt_options_are_not_taken() {
    // The program reads no arguments, and neither does Qt: a platform that doesn't exist and a
    // style sheet that would block its reader (a FIFO) change nothing.
    QProcessEnvironment env;
    set_up_drawn_copy(env);
    const QString fifo = work_path(QStringLiteral("style.qss"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString frame = work_path(QStringLiteral("work/output0000.png"));
    const Shown shown = run_until_shown(
        work_path(QStringLiteral("bin/sealwright")), work_path(QStringLiteral("work")), env, frame,
        30000, [&fifo](QProcess& process) {
            process.setArguments({QStringLiteral("-platform"), QStringLiteral("sealwright-none"),
                                  QStringLiteral("-stylesheet"), fifo});
        });
    const QString err = shown.stderr_lines.join(u'\n');
    QVERIFY2(shown.shown, qPrintable(err));
    QVERIFY2(shown.running_then, qPrintable(err));
}

void ProcessTest::start_up_with_closed_standard_streams_data() {
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("stderr closed") << QList<int>{2};
    QTest::newRow("all three closed") << QList<int>{0, 1, 2};
}

void ProcessTest::start_up_with_closed_standard_streams() {
    // Started as with 2>&-, and with a warning to give (no XDG_RUNTIME_DIR), the program must
    // not let a file or its display connection take a closed descriptor: the warning would be
    // written into it. Each closed one is /dev/null once the window is there.
    QFETCH(QList<int>, closed);
    QVERIFY(QDir().mkpath(QStringLiteral("work")));
    QProcessEnvironment env = quiet_environment(work_path("scratch"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
    const auto prepare = [closed](QProcess& process) {
        process.setChildProcessModifier([closed] {
            for (const int fd : closed) {
                ::close(fd);
            }
        });
    };
    QStringList targets;
    const auto inspect = [&](qint64 pid) {
        for (const int fd : closed) {
            targets << QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(fd));
        }
    };
    const Shown shown = run_until_shown(
        QStringLiteral(SEALWRIGHT_EXECUTABLE), work_path(QStringLiteral("work")), env,
        work_path(QStringLiteral("work/output0000.png")), 30000, prepare, inspect);
    QVERIFY(shown.shown && shown.running_then);
    QCOMPARE(targets, QStringList(closed.size(), QStringLiteral("/dev/null")));
}

void ProcessTest::start_up_on_x_with_stderr_closed() {
    // On a real X server, a warning written into the display connection hangs the program
    // before its window shows (it did in more than half of the starts). Five starts, each of
    // which must map the window, on a private server.
    const QString xvfb_run = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (xvfb_run.isEmpty() || python.isEmpty()) {
        QSKIP("needs xvfb-run and python3");
    }
    const QString watcher = QStringLiteral(SEALWRIGHT_SOURCE_DIR "/tools/xwindow.py");
    const QString start = QStringLiteral("exec '%1' 2>&-").arg(SEALWRIGHT_EXECUTABLE);
    QString script;
    for (int i = 0; i < 5; ++i) {
        script +=
            QStringLiteral("'%1' '%2' --timeout 15 --close window -- sh -c \"%3\" || exit 1\n")
                .arg(python, watcher, start);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"}) {
        env.remove(QLatin1String(name));
    }
    QProcess process;
    process.setProgram(xvfb_run);
    process.setArguments(
        {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script});
    process.setWorkingDirectory(work_dir_->path());
    process.setProcessEnvironment(env);
    process.start();
    QVERIFY(process.waitForStarted());
    const bool finished = process.waitForFinished(120000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(finished, qPrintable(out + err));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(out + err));
    QCOMPARE(out.count(QStringLiteral("mapped=yes")), 5);
}

void ProcessTest::start_up_with_stderr_a_pipe_without_reader_data() {
    // What the start writes to stderr: Qt's warning about XDG_RUNTIME_DIR, libpng's about a
    // logo whose colour chunk is damaged (an sRGB chunk with an unknown rendering intent), or
    // the program's own line about an image it refuses.
    QTest::addColumn<bool>("runtime_dir");
    QTest::addColumn<QByteArray>("logo"); // empty: the project's own
    QTest::addColumn<bool>("refused");
    const QByteArray logo =
        read_file(QStringLiteral(SEALWRIGHT_SOURCE_DIR "/window/images/res/logo.png"));
    const qsizetype after_header = 8 + 12 + 13;
    const QByteArray warned = logo.left(after_header) +
                              hostile_images::png_chunk("sRGB", QByteArray("\x09", 1)) +
                              logo.mid(after_header);
    QTest::newRow("Qt's warning") << false << QByteArray() << false;
    QTest::newRow("libpng's warning") << true << warned << false;
    QTest::newRow("both warnings") << false << warned << false;
    QTest::newRow("an image refused") << false << QByteArray("not an image") << true;
}

void ProcessTest::start_up_with_stderr_a_pipe_without_reader() {
    // Started with stderr a pipe whose reader is gone (a launcher whose log reader has quit,
    // `sealwright 2>&1 | head -0`) and SIGPIPE at its default, as a shell leaves it: a write to
    // stderr fails and must end nothing. The window shows; a refused image still ends the start
    // with status 1, its line lost.
    QFETCH(bool, runtime_dir);
    QFETCH(QByteArray, logo);
    QFETCH(bool, refused);
    QProcessEnvironment env;
    set_up_drawn_copy(env);
    if (!runtime_dir) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }
    if (!logo.isEmpty()) {
        copy_images(work_path(QStringLiteral("work/res")));
        const QString path = work_path(QStringLiteral("work/res/logo.png"));
        QVERIFY(QFile::remove(path));
        write_file(path, logo);
    }
    const auto prepare = [](QProcess& process) {
        process.setChildProcessModifier([] {
            int ends[2];
            if (::pipe(ends) != 0 || ::dup2(ends[1], STDERR_FILENO) != STDERR_FILENO) {
                ::_exit(125);
            }
            ::close(ends[0]);
            ::close(ends[1]);
            if (std::signal(SIGPIPE, SIG_DFL) == SIG_ERR) {
                ::_exit(125);
            }
        });
    };
    const QString program = work_path(QStringLiteral("bin/sealwright"));
    const QString work = work_path(QStringLiteral("work"));
    if (refused) {
        QProcess process;
        prepare(process);
        QVERIFY(start(process, program, work, env));
        const bool finished = process.waitForFinished(30000);
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY(finished);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit); // not ended by a signal
        QCOMPARE(process.exitCode(), 1);
        return;
    }
    const Shown shown = run_until_shown(
        program, work, env, work_path(QStringLiteral("work/output0000.png")), 30000, prepare);
    QVERIFY(shown.shown);
    QVERIFY(shown.running_then);
}

void ProcessTest::failed_writes_leave_programs_it_starts_their_signals() {
    // SIGPIPE and SIGXFSZ are caught, not ignored: an ignored signal stays ignored in every
    // program started from the process (a pipeline it runs would never see its reader go),
    // while a caught one goes back to its default at exec. /proc tells the running window's
    // dispositions, as masks of signal numbers less one.
    QProcessEnvironment env;
    set_up_drawn_copy(env);
    QString status;
    const Shown shown = run_until_shown(
        work_path(QStringLiteral("bin/sealwright")), work_path(QStringLiteral("work")), env,
        work_path(QStringLiteral("work/output0000.png")), 30000, {}, [&status](qint64 pid) {
            status = QString::fromLatin1(read_file(QStringLiteral("/proc/%1/status").arg(pid)));
        });
    QVERIFY(shown.shown && shown.running_then);
    const auto mask = [&status](const char* name) {
        const QString prefix = QLatin1String(name) + u':';
        for (const QString& line : status.split(u'\n')) {
            if (line.startsWith(prefix)) {
                return line.mid(prefix.size()).trimmed().toULongLong(nullptr, 16);
            }
        }
        return ~0ULL;
    };
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        const quint64 bit = quint64(1) << (signal - 1);
        QVERIFY2((mask("SigIgn") & bit) == 0, qPrintable(QString::number(signal)));
        QVERIFY2((mask("SigCgt") & bit) != 0, qPrintable(QString::number(signal)));
    }
}

void ProcessTest::start_up_under_a_file_size_limit() {
    // ulimit -f 0: writes fail (fontconfig's cache, here each frame the minimal platform saves),
    // and must not end the program with SIGXFSZ. The first frame's file is still made, empty.
    QVERIFY(QDir().mkpath(QStringLiteral("work")));
    QVERIFY(QDir().mkpath(QStringLiteral("empty-cache")));
    QProcessEnvironment env = quiet_environment(work_path("scratch"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), work_path(QStringLiteral("empty-cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit none{0, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
            ::_exit(125);
        }
    });
    QVERIFY(start(process, QStringLiteral(SEALWRIGHT_EXECUTABLE), work_path(QStringLiteral("work")),
                  env));
    const QString frame = work_path(QStringLiteral("work/output0000.png"));
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(frame) && !deadline.hasExpired() && !process.waitForFinished(50)) {
    }
    QVERIFY2(QFile::exists(frame), "the program painted no window");
    // The write into the frame's file comes right after it is made.
    process.waitForFinished(1000);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.state() == QProcess::Running,
             qPrintable(QStringLiteral("ended with status %1, exit kind %2: %3")
                            .arg(process.exitCode())
                            .arg(int(process.exitStatus()))
                            .arg(err)));
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

void ProcessTest::start_up_out_of_memory_data() {
    // How many allocations succeed before memory runs out: at the start of main, while the
    // application object is made (where the libraries' own messages are held back), and later
    // in the start, all well before the window is shown.
    QTest::addColumn<int>("allocations");
    QTest::newRow("at once") << 10;
    QTest::newRow("after 200") << 200;
    QTest::newRow("after 1000") << 1000;
}

void ProcessTest::start_up_out_of_memory() {
    // A std::bad_alloc that nothing catches ended the start in an abort, with the C++ runtime's
    // trace. Memory runs out here through a preloaded operator new that fails from some point
    // on, which makes the place repeatable (a limit on the address space hits the toolkit and
    // fontconfig at places that change from run to run).
    QFETCH(int, allocations);
    QVERIFY(QDir().mkpath(QStringLiteral("work")));
    QProcessEnvironment env = quiet_environment(work_path("scratch"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SEALWRIGHT_FAILING_NEW_SHIM));
    // The preloaded operator new comes ahead of a sanitizer's runtime, and takes its memory from
    // malloc; that is as intended.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) +
                   QStringLiteral(":verify_asan_link_order=0:alloc_dealloc_mismatch=0"));
    env.insert(QStringLiteral("SEALWRIGHT_TEST_NEW_BEFORE_FAILURE"), QString::number(allocations));
    const Outcome outcome =
        run(QStringLiteral(SEALWRIGHT_EXECUTABLE), work_path(QStringLiteral("work")), env, 30000);
    QVERIFY2(outcome.finished, "the program was still running: memory ran out too late");
    QCOMPARE(outcome.exit_status, QProcess::NormalExit);
    QCOMPARE(outcome.exit_code, 1);
    QCOMPARE(outcome.stderr_lines,
             QStringList{QStringLiteral("sealwright: cannot start: out of memory")});
}

void ProcessTest::started_program_keeps_its_memory_to_itself() {
    // Started with core files allowed without limit, the program must turn them off (soft and
    // hard), and mark itself not dumpable, which gives its /proc files, its memory among them,
    // to root. It runs as an ordinary user, so that the owner tells something; where the tests
    // run as root, it becomes nobody.
    QProcessEnvironment env;
    set_up_drawn_copy(env);
    rlimit inherited{};
    QCOMPARE(::getrlimit(RLIMIT_CORE, &inherited), 0);
    if (::geteuid() != 0 && inherited.rlim_max == 0) {
        QSKIP("core files are off for this user already, so their limit would prove nothing");
    }
    uid_t user = ::geteuid();
    gid_t group = ::getegid();
    if (user == 0) {
        QVERIFY(test_support::ordinary_user_ids(user, group));
        QDirIterator files(work_dir_->path(),
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QCOMPARE(::lchown(QFile::encodeName(files.next()).constData(), user, group), 0);
        }
        QVERIFY(test_support::hand_over(work_dir_->path().toStdString()));
    }

    const auto prepare = [user, group](QProcess& process) {
        process.setChildProcessModifier([user, group] {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_CORE, &unlimited) != 0) {
                rlimit allowed{};
                ::getrlimit(RLIMIT_CORE, &allowed);
                allowed.rlim_cur = allowed.rlim_max; // as far as an ordinary user may go
                ::setrlimit(RLIMIT_CORE, &allowed);
            }
            if (::geteuid() == 0 && !test_support::become_user(user, group)) {
                ::_exit(125);
            }
        });
    };
    QStringList core_limits;
    uint memory_owner = 4711;
    QString process_user;
    const auto inspect = [&](qint64 pid) {
        const QString proc = QStringLiteral("/proc/%1/").arg(pid);
        for (const QString& line : QString::fromLatin1(read_file(proc + "limits")).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Max core file size"))) {
                core_limits = line.mid(int(std::strlen("Max core file size")))
                                  .split(u' ', Qt::SkipEmptyParts)
                                  .mid(0, 2);
            }
        }
        memory_owner = QFileInfo(proc + "mem").ownerId();
        for (const QString& line : QString::fromLatin1(read_file(proc + "status")).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Uid:"))) {
                process_user = line.split(u'\t', Qt::SkipEmptyParts).value(1);
            }
        }
    };
    const Shown shown = run_until_shown(
        work_path(QStringLiteral("bin/sealwright")), work_path(QStringLiteral("work")), env,
        work_path(QStringLiteral("work/output0000.png")), 30000, prepare, inspect);
    const QString err = shown.stderr_lines.join(u'\n');
    QVERIFY2(shown.shown && shown.running_then, qPrintable(err));

    QCOMPARE(process_user, QString::number(user));
    QCOMPARE(core_limits, (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    QCOMPARE(memory_owner, 0u);
}

void ProcessTest::shown_window_has_not_loaded_the_crypto_library() {
    // libcrypto is loaded by the first action that needs a key, not at start-up: a window that
    // is up and drawn has none of it mapped.
    QProcessEnvironment env;
    set_up_drawn_copy(env);
    QByteArray maps;
    const auto inspect = [&maps](qint64 pid) {
        maps = read_file(QStringLiteral("/proc/%1/maps").arg(pid));
    };
    const Shown shown = run_until_shown(
        work_path(QStringLiteral("bin/sealwright")), work_path(QStringLiteral("work")), env,
        work_path(QStringLiteral("work/output0000.png")), 30000, {}, inspect);
    QVERIFY2(shown.shown && shown.running_then, qPrintable(shown.stderr_lines.join(u'\n')));
    if (maps.isEmpty() && ::geteuid() != 0) {
        QSKIP("the program is not dumpable, so only root may read its memory map");
    }
    QVERIFY(maps.contains("libQt6Widgets"));
    QByteArrayList crypto_lines;
    for (const QByteArray& line : maps.split('\n')) {
        if (line.contains("libcrypto")) {
            crypto_lines << line;
        }
    }
    QVERIFY2(crypto_lines.isEmpty(), crypto_lines.join('\n').constData());
}

SEALWRIGHT_TEST_CLASS(ProcessTest)

#include "process_test.moc"
