// The key file as a whole process sees it: a signal while the new key is being synced, a fault
// or a kill at each step of the write, a file-size limit with SIGXFSZ at its default, and several
// processes writing at once. Each case runs the small key_file_writer program, stopped, failed or
// deprived of O_TMPFILE where it needs to be by a library preloaded into it.
#include "core/key_file.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace sealwright {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view new_key = "387xSbBvBK3lzxiQeOwn4z-Xz-f4ThKiry3aiwdnDPo=";
constexpr std::string_view old_key = "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=";

// Long enough that the signal, sent as soon as the sync begins, arrives while it lasts.
constexpr int sync_delay_ms = 1500;
// Longer than any test waits: the writer stopped so is killed meanwhile.
constexpr int kill_wait_ms = 120000;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Whether the file system that holds dir makes unnamed files (O_TMPFILE).
bool makes_unnamed_files(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// How key_file_writer is run.
struct WriterSetup {
    bool unnamed = true;              // false: O_TMPFILE refused, as on a file system without it
    bool linked_through_proc = false; // linkat(AT_EMPTY_PATH) refused, as for an ordinary user
    std::string stop;                 // STEP:N, before which the writer waits stop_ms
    int stop_ms = sync_delay_ms;
    std::string fail;          // STEP:N, which fails with EIO
    long file_size_limit = -1; // RLIMIT_FSIZE in bytes, with SIGXFSZ at its default; -1: none
    std::string key{new_key};  // the key text to write
};

// The exit status that key_file_writer gives for failure.
int exit_code_of(KeyFileWriteFailure failure) {
    return 20 + static_cast<int>(failure);
}

class KeyFileProcessTest : public testing::Test {
protected:
    void SetUp() override {
        for (fs::path* made : {&dir, &side}) {
            std::string pattern =
                (fs::temp_directory_path() / "sealwright-key-process-XXXXXX").string();
            ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
            *made = pattern;
        }
        key_path = dir / "crypter.key";
        mark = side / "sync-begun";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        fs::remove_all(side, ignored);
    }

    void write_old_key() const {
        std::ofstream(key_path, std::ios::binary) << old_key;
        fs::permissions(key_path, fs::perms::owner_read | fs::perms::owner_write);
    }

    // Starts key_file_writer on key_path; gives its process id, or -1.
    pid_t start_writer(const WriterSetup& setup) const {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            if (!variable.starts_with("LD_PRELOAD=") && !variable.starts_with("ASAN_OPTIONS=") &&
                !variable.starts_with("SEALWRIGHT_TEST_")) {
                env.emplace_back(variable);
            }
        }
        env.push_back(std::string("LD_PRELOAD=") + SEALWRIGHT_KEY_FILE_FAULT_SHIM);
        // The preloaded library comes ahead of a sanitizer's runtime; that is as intended.
        const char* asan_options = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan_options ? asan_options : "") +
                      ":verify_asan_link_order=0");
        if (!setup.stop.empty()) {
            env.push_back("SEALWRIGHT_TEST_STOP=" + setup.stop);
            env.push_back("SEALWRIGHT_TEST_STOP_MS=" + std::to_string(setup.stop_ms));
            env.push_back("SEALWRIGHT_TEST_MARK=" + mark.string());
        }
        if (!setup.fail.empty()) {
            env.push_back("SEALWRIGHT_TEST_FAIL=" + setup.fail);
        }
        if (!setup.unnamed) {
            env.emplace_back("SEALWRIGHT_TEST_NO_TMPFILE=1");
        }
        if (setup.linked_through_proc) {
            env.emplace_back("SEALWRIGHT_TEST_NO_EMPTY_PATH=1");
        }
        std::vector<char*> env_pointers;
        for (std::string& variable : env) {
            env_pointers.push_back(variable.data());
        }
        env_pointers.push_back(nullptr);
        std::string program = SEALWRIGHT_KEY_FILE_WRITER;
        std::string path = key_path.string();
        std::string key = setup.key;
        char* const argv[] = {program.data(), path.data(), key.data(), nullptr};

        const pid_t child = ::fork();
        if (child == 0) {
            if (setup.file_size_limit >= 0) {
                const rlimit limit{static_cast<rlim_t>(setup.file_size_limit), RLIM_INFINITY};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 ||
                    std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR) {
                    ::_exit(126);
                }
            }
            ::execve(program.c_str(), argv, env_pointers.data());
            ::_exit(127);
        }
        return child;
    }

    // Waits until the writer has stopped before its step; false if it ended or took too long.
    bool wait_for_stop(pid_t writer) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(mark)) {
            int status = 0;
            if (::waitpid(writer, &status, WNOHANG) != 0 ||
                std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static int wait_status(pid_t child) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0) {
            if (errno != EINTR) {
                return -1;
            }
        }
        return status;
    }

    fs::path dir;  // the key file's folder
    fs::path side; // elsewhere, for the mark
    fs::path key_path;
    fs::path mark;
};

struct SignalCase {
    int signal_number;
    bool unnamed;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << ::sigabbrev_np(c.signal_number) << (c.unnamed ? " unnamed" : " named");
}

class SignalDuringSync : public KeyFileProcessTest,
                         public testing::WithParamInterface<SignalCase> {};

TEST_P(SignalDuringSync, EndsOnlyOnceTheNewKeyIsWholeAndLeavesNothingBeside) {
    const SignalCase& c = GetParam();
    if (c.unnamed && !makes_unnamed_files(dir)) {
        GTEST_SKIP() << "the file system of " << dir << " makes no unnamed files";
    }
    write_old_key();
    WriterSetup setup;
    setup.unnamed = c.unnamed;
    setup.stop = "sync:1";
    const pid_t writer = start_writer(setup);
    ASSERT_GT(writer, 0);
    const bool syncing = wait_for_stop(writer);
    if (syncing) {
        ASSERT_EQ(::kill(writer, c.signal_number), 0);
    }
    const int status = wait_status(writer);
    ASSERT_TRUE(syncing) << "the writer ended before its sync, status " << status;

    // The process ends as the signal asks, but only after the key file is whole.
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal_number);
    EXPECT_EQ(read_file(key_path), new_key);
    EXPECT_EQ(fs::status(key_path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names_in(dir), std::set<std::string>{"crypter.key"});
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringSync,
                         testing::Values(SignalCase{SIGTERM, true}, SignalCase{SIGINT, true},
                                         SignalCase{SIGHUP, true}, SignalCase{SIGTERM, false},
                                         SignalCase{SIGINT, false}, SignalCase{SIGHUP, false}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             return std::string(::sigabbrev_np(info.param.signal_number)) +
                                    (info.param.unnamed ? "_unnamed" : "_named");
                         });

TEST_F(KeyFileProcessTest, AKillDuringTheSyncLeavesTheOldKeyAndNoCopyOfTheNew) {
    // SIGKILL can't be held off. The new key is then in an unnamed file, which goes with the
    // process.
    if (!makes_unnamed_files(dir)) {
        GTEST_SKIP() << "the file system of " << dir << " makes no unnamed files";
    }
    write_old_key();
    WriterSetup setup;
    setup.stop = "sync:1";
    const pid_t writer = start_writer(setup);
    ASSERT_GT(writer, 0);
    const bool syncing = wait_for_stop(writer);
    if (syncing) {
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
    }
    const int status = wait_status(writer);
    ASSERT_TRUE(syncing) << "the writer ended before its sync, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(read_file(key_path), old_key);
    EXPECT_EQ(names_in(dir), std::set<std::string>{"crypter.key"});
}

struct LimitCase {
    long limit;
    bool old_key_file;
    bool unnamed;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << "limit " << c.limit << (c.old_key_file ? ", old key file" : ", no key file")
         << (c.unnamed ? ", unnamed" : ", named");
}

class FileSizeLimit : public KeyFileProcessTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(FileSizeLimit, IsAWriteErrorThatKeepsTheOldKeyAndLeavesNothing) {
    const LimitCase& c = GetParam();
    if (c.old_key_file) {
        write_old_key();
    }
    WriterSetup setup;
    setup.unnamed = c.unnamed;
    setup.file_size_limit = c.limit;
    const pid_t writer = start_writer(setup);
    ASSERT_GT(writer, 0);
    const int status = wait_status(writer);

    // Not SIGXFSZ: the writer lives on and reports the failure.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), exit_code_of(KeyFileWriteFailure::not_written));
    if (c.old_key_file) {
        EXPECT_EQ(read_file(key_path), old_key);
        EXPECT_EQ(names_in(dir), std::set<std::string>{"crypter.key"});
    } else {
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, FileSizeLimit,
                         testing::Values(LimitCase{0, true, true}, LimitCase{10, true, true},
                                         LimitCase{0, false, true}, LimitCase{10, false, true},
                                         LimitCase{0, true, false}, LimitCase{10, true, false}),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                             const LimitCase& c = info.param;
                             return std::to_string(c.limit) + "B" +
                                    (c.old_key_file ? "_old_key" : "_no_key") +
                                    (c.unnamed ? "_unnamed" : "_named");
                         });

// The key file written in place: it has a second name, which must get the new key too, so no new
// file is put in its place.
class InPlace : public KeyFileProcessTest {
protected:
    void SetUp() override {
        KeyFileProcessTest::SetUp();
        write_old_key();
        second = dir / "second.key";
        fs::create_hard_link(key_path, second);
    }
    fs::path second;
};

TEST_F(InPlace, ASignalDuringTheSyncEndsOnlyOnceTheNewKeyIsWhole) {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::sigabbrev_np(signal_number));
        fs::remove(mark);
        WriterSetup setup;
        setup.stop = "sync:1";
        const pid_t writer = start_writer(setup);
        ASSERT_GT(writer, 0);
        const bool syncing = wait_for_stop(writer);
        if (syncing) {
            ASSERT_EQ(::kill(writer, signal_number), 0);
        }
        const int status = wait_status(writer);
        ASSERT_TRUE(syncing) << "the writer ended before its sync, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_EQ(read_file(key_path), new_key);
        EXPECT_EQ(read_file(second), new_key);
        EXPECT_EQ(fs::hard_link_count(key_path), 2u);
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"crypter.key", "second.key"}));
        std::ofstream(key_path, std::ios::binary | std::ios::trunc) << old_key;
    }
}

TEST_F(InPlace, AFileSizeLimitIsAWriteErrorThatPutsTheOldKeyBack) {
    // The limit stops the write after 0 or 10 bytes of the new key; the bytes it overwrote are
    // put back, in both names.
    for (const long limit : {0L, 10L}) {
        SCOPED_TRACE(limit);
        WriterSetup setup;
        setup.file_size_limit = limit;
        const pid_t writer = start_writer(setup);
        ASSERT_GT(writer, 0);
        const int status = wait_status(writer);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), exit_code_of(KeyFileWriteFailure::not_written));
        EXPECT_EQ(read_file(key_path), old_key);
        EXPECT_EQ(read_file(second), old_key);
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"crypter.key", "second.key"}));
    }
}

// How the new key file gets its name.
enum class Route { unnamed_linked, unnamed_linked_through_proc, named };

void PrintTo(Route route, std::ostream* out) {
    *out << (route == Route::named ? "named" : "unnamed") << " file"
         << (route == Route::unnamed_linked_through_proc ? ", linked through /proc" : "");
}

class ManyWriters : public KeyFileProcessTest, public testing::WithParamInterface<Route> {};

TEST_P(ManyWriters, LeaveOneWholeKeyAndNothingElse) {
    // Several windows generating keys at the same moment: the last rename wins, whole.
    constexpr int writers = 6;
    constexpr int rounds = 4;
    std::set<std::string> keys;
    for (int round = 0; round < rounds; ++round) {
        std::vector<pid_t> started;
        for (int i = 0; i < writers; ++i) {
            WriterSetup setup;
            setup.unnamed = GetParam() != Route::named;
            setup.linked_through_proc = GetParam() == Route::unnamed_linked_through_proc;
            setup.key = std::string(43, static_cast<char>('A' + i)) + "=";
            keys.insert(setup.key);
            started.push_back(start_writer(setup));
            ASSERT_GT(started.back(), 0);
        }
        for (const pid_t writer : started) {
            const int status = wait_status(writer);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        EXPECT_TRUE(keys.contains(read_file(key_path))) << read_file(key_path);
        EXPECT_EQ(fs::status(key_path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(names_in(dir), std::set<std::string>{"crypter.key"});
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, ManyWriters,
                         testing::Values(Route::unnamed_linked, Route::unnamed_linked_through_proc,
                                         Route::named),
                         [](const testing::TestParamInfo<Route>& info) {
                             switch (info.param) {
                             case Route::unnamed_linked:
                                 return std::string("unnamed");
                             case Route::unnamed_linked_through_proc:
                                 return std::string("unnamed_via_proc");
                             case Route::named:
                                 break;
                             }
                             return std::string("named");
                         });

// The ways in which the new key goes into the key file.
enum class Way {
    in_place,    // the key file has a second name, so the key is written into it
    new_unnamed, // a new unnamed file is linked under a temporary name and renamed over it
    new_named,   // a new file under a temporary name (no O_TMPFILE) is renamed over it
};

const char* name_of(Way way) {
    switch (way) {
    case Way::in_place:
        return "in_place";
    case Way::new_unnamed:
        return "new_unnamed";
    case Way::new_named:
        break;
    }
    return "new_named";
}

// The old key files that a write must keep whole or replace whole: a key alone (44 bytes), a key
// and a line end (45), a key and a comment line (76), and a few bytes that are no key (5).
const std::string old_contents[] = {
    std::string(old_key),
    std::string(old_key) + "\n",
    std::string(old_key) + "\n# the team mailbox key, spring\n",
    "old\n\n",
};

// Whether content reads as exactly one key: the old content whole, or the new key followed by
// nothing but the blanks that the key parser skips.
bool one_whole_key(const std::string& content, const std::string& old_content) {
    return content == old_content ||
           (content.starts_with(new_key) &&
            content.find_first_not_of(' ', new_key.size()) == std::string::npos);
}

// What a fault leaves: the old bytes whole and not_written; the new key whole and success; or,
// where the old bytes can't be put back either, the file as the failed write left it and
// old_key_not_restored.
enum class Left { old_key, new_key, not_restored };

// A step of the write that fails (or several), and the way the key goes in.
struct FaultCase {
    Way way;
    const char* steps; // STEP:N,... for the preloaded library
    Left left;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << name_of(c.way) << " " << c.steps;
}

class FaultAtAStep : public KeyFileProcessTest, public testing::WithParamInterface<FaultCase> {
protected:
    // Empties the folder and puts content there as the old key file, with a second name where
    // the key goes in place.
    void arrange(const std::string& content) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            fs::remove(entry.path());
        }
        std::ofstream(key_path, std::ios::binary) << content;
        fs::permissions(key_path, fs::perms::owner_read | fs::perms::owner_write);
        names = {"crypter.key"};
        if (GetParam().way == Way::in_place) {
            fs::create_hard_link(key_path, dir / "second.key");
            names.insert("second.key");
        }
    }
    std::set<std::string> names; // what the folder holds before and after
};

TEST_P(FaultAtAStep, LeavesTheOldBytesOrTheNewKeyWholeAndSaysWhich) {
    const FaultCase& c = GetParam();
    if (c.way == Way::new_unnamed && !makes_unnamed_files(dir)) {
        GTEST_SKIP() << "the file system of " << dir << " makes no unnamed files";
    }
    for (const std::string& old_content : old_contents) {
        SCOPED_TRACE(std::to_string(old_content.size()) + " bytes of old key file");
        arrange(old_content);
        WriterSetup setup;
        setup.unnamed = c.way != Way::new_named;
        setup.fail = c.steps;
        const pid_t writer = start_writer(setup);
        ASSERT_GT(writer, 0);
        const int status = wait_status(writer);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;

        // In place, a cut that fails, or old bytes that can't be put back, leave the new key
        // with the blanks that replaced the old tail; it reads as the new key.
        const bool blanks_stay = c.way == Way::in_place && (std::string_view(c.steps) == "cut:1" ||
                                                            c.left == Left::not_restored);
        const std::size_t blanks =
            blanks_stay ? std::max(old_content.size(), new_key.size()) - new_key.size() : 0;
        const std::string expected =
            c.left == Left::old_key ? old_content : std::string(new_key) + std::string(blanks, ' ');
        const int exit_code[] = {exit_code_of(KeyFileWriteFailure::not_written), 0,
                                 exit_code_of(KeyFileWriteFailure::old_key_not_restored)};
        EXPECT_EQ(WEXITSTATUS(status), exit_code[static_cast<int>(c.left)]);
        EXPECT_EQ(read_file(key_path), expected);
        if (c.way == Way::in_place) {
            EXPECT_EQ(read_file(dir / "second.key"), expected);
        }
        EXPECT_EQ(fs::status(key_path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(names_in(dir), names);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FaultAtAStep,
    testing::Values(
        // In place: the old bytes go back where the write or its sync fails; after the sync,
        // the new key is whole, and the cut, the second sync and the close only tidy up.
        FaultCase{Way::in_place, "write:1", Left::old_key},
        FaultCase{Way::in_place, "sync:1", Left::old_key},
        FaultCase{Way::in_place, "cut:1", Left::new_key},
        FaultCase{Way::in_place, "sync:2", Left::new_key},
        FaultCase{Way::in_place, "close:1", Left::new_key},
        // The sync fails, and so does the write that would put the old bytes back.
        FaultCase{Way::in_place, "sync:1,write:2", Left::not_restored},
        // A new file: the old file stays until the rename; a close after it loses nothing.
        FaultCase{Way::new_unnamed, "write:1", Left::old_key},
        FaultCase{Way::new_unnamed, "sync:1", Left::old_key},
        FaultCase{Way::new_unnamed, "link:1", Left::old_key},
        FaultCase{Way::new_unnamed, "rename:1", Left::old_key},
        FaultCase{Way::new_unnamed, "cut:1", Left::new_key},
        FaultCase{Way::new_unnamed, "close:1", Left::new_key},
        FaultCase{Way::new_named, "write:1", Left::old_key},
        FaultCase{Way::new_named, "sync:1", Left::old_key},
        FaultCase{Way::new_named, "rename:1", Left::old_key},
        FaultCase{Way::new_named, "cut:1", Left::new_key},
        FaultCase{Way::new_named, "close:1", Left::new_key}),
    [](const testing::TestParamInfo<FaultCase>& info) {
        std::string steps = info.param.steps;
        for (char& c : steps) {
            c = c == ':' || c == ',' ? '_' : c;
        }
        return std::string(name_of(info.param.way)) + "_" + steps;
    });

// A step before which the writer is killed, and whether a new file then waits under a
// temporary name beside the key file.
struct KillCase {
    Way way;
    const char* step;
    bool leaves_temporary;
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << name_of(c.way) << " before " << c.step;
}

class KillBeforeAStep : public KeyFileProcessTest, public testing::WithParamInterface<KillCase> {};

TEST_P(KillBeforeAStep, LeavesOneWholeKeyAndNoCopyOnceTheNextKeyIsMade) {
    const KillCase& c = GetParam();
    if (c.way == Way::new_unnamed && !makes_unnamed_files(dir)) {
        GTEST_SKIP() << "the file system of " << dir << " makes no unnamed files";
    }
    const std::string old_content = old_contents[2];
    std::ofstream(key_path, std::ios::binary) << old_content;
    fs::permissions(key_path, fs::perms::owner_read | fs::perms::owner_write);
    std::set<std::string> names = {"crypter.key"};
    if (c.way == Way::in_place) {
        fs::create_hard_link(key_path, dir / "second.key");
        names.insert("second.key");
    }
    WriterSetup setup;
    setup.unnamed = c.way != Way::new_named;
    setup.stop = c.step;
    setup.stop_ms = kill_wait_ms;
    const pid_t writer = start_writer(setup);
    ASSERT_GT(writer, 0);
    const bool stopped = wait_for_stop(writer);
    if (stopped) {
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
    }
    const int status = wait_status(writer);
    ASSERT_TRUE(stopped) << "the writer ended before the step, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    const std::string killed = read_file(key_path);
    EXPECT_TRUE(one_whole_key(killed, old_content)) << killed;
    const std::set<std::string> names_killed = names_in(dir);
    EXPECT_EQ(names_killed.size(), names.size() + (c.leaves_temporary ? 1 : 0));

    // The next key generation removes what the killed one left.
    WriterSetup next;
    next.key = std::string(43, 'T') + "=";
    const pid_t next_writer = start_writer(next);
    ASSERT_GT(next_writer, 0);
    const int next_status = wait_status(next_writer);
    ASSERT_TRUE(WIFEXITED(next_status) && WEXITSTATUS(next_status) == 0)
        << "status " << next_status;
    EXPECT_EQ(read_file(key_path), next.key);
    EXPECT_EQ(names_in(dir), names);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KillBeforeAStep,
    testing::Values(
        KillCase{Way::in_place, "write:1", false}, KillCase{Way::in_place, "sync:1", false},
        KillCase{Way::in_place, "cut:1", false}, KillCase{Way::in_place, "sync:2", false},
        KillCase{Way::in_place, "close:1", false}, KillCase{Way::new_unnamed, "write:1", false},
        KillCase{Way::new_unnamed, "sync:1", false}, KillCase{Way::new_unnamed, "link:1", false},
        KillCase{Way::new_unnamed, "rename:1", true}, KillCase{Way::new_unnamed, "close:1", false},
        KillCase{Way::new_named, "write:1", true}, KillCase{Way::new_named, "sync:1", true},
        KillCase{Way::new_named, "rename:1", true}, KillCase{Way::new_named, "close:1", false}),
    [](const testing::TestParamInfo<KillCase>& info) {
        std::string step = info.param.step;
        step[step.find(':')] = '_';
        return std::string(name_of(info.param.way)) + "_" + step;
    });

} // namespace
} // namespace sealwright
