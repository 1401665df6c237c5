// The key file: exact content, owner-only access, atomic replacement that keeps the old key on
// any failure, symbolic links, and reading whatever the file holds. Every test works in its own
// temporary directory. The failures are provoked in ways that also fail for root.
#include "core/fernet.h"
#include "core/key_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ordinary_user.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sched.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sealwright {
namespace {

namespace fs = std::filesystem;
using test_support::ScopedFileSizeLimit;

constexpr std::string_view new_key = "387xSbBvBK3lzxiQeOwn4z-Xz-f4ThKiry3aiwdnDPo=";
constexpr std::string_view old_key = "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=";

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

fs::perms permissions_of(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

// Sets the process's umask for the scope of one test.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t saved_;
};

class KeyFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sealwright-key-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        key_path = dir / "crypter.key";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    fs::path dir;
    fs::path key_path;
};

TEST_F(KeyFileTest, WritesTheKeyTextAloneOwnerOnlyWhateverTheUmask) {
    // 000 would leave a new file open to all; 0277 would take the owner's own write right.
    for (const mode_t mask : {0000, 0022, 0077, 0277}) {
        SCOPED_TRACE(mask);
        const ScopedUmask umask_for_test(mask);
        ASSERT_TRUE(write_key_file(new_key, key_path).ok());
        EXPECT_EQ(fs::file_size(key_path), FernetKey::text_size);
        EXPECT_EQ(read_file(key_path), new_key);
        EXPECT_EQ(permissions_of(key_path), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(names_in(dir), std::set<std::string>{"crypter.key"});
        fs::remove(key_path);
    }
}

TEST_F(KeyFileTest, ReplacesAnOpenOrLongerFileWhole) {
    const ScopedUmask open_umask(0);
    write_file(key_path, std::string(100, 'x') + "\n");
    fs::permissions(key_path, fs::perms::all);
    write_file(dir / "neighbour.txt", "untouched");

    ASSERT_TRUE(write_key_file(new_key, key_path).ok());
    EXPECT_EQ(read_file(key_path), new_key);
    EXPECT_EQ(permissions_of(key_path), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"crypter.key", "neighbour.txt"}));
    EXPECT_EQ(read_file(dir / "neighbour.txt"), "untouched");
}

TEST_F(KeyFileTest, SymlinkedKeyFileIsReplacedWhereItPoints) {
    // A relative link resolves against the link's own directory, through a chain of links.
    fs::create_directory(dir / "real");
    write_file(dir / "real" / "target.key", old_key);
    fs::create_symlink("real/target.key", dir / "middle.key");
    fs::create_symlink("middle.key", key_path);

    ASSERT_TRUE(write_key_file(new_key, key_path).ok());
    EXPECT_EQ(read_file(dir / "real" / "target.key"), new_key);
    EXPECT_EQ(permissions_of(dir / "real" / "target.key"),
              fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(fs::is_symlink(key_path));
    EXPECT_EQ(fs::read_symlink(key_path), "middle.key");
    ASSERT_TRUE(fs::is_symlink(dir / "middle.key"));
    EXPECT_EQ(fs::read_symlink(dir / "middle.key"), "real/target.key");
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"crypter.key", "middle.key", "real"}));
    EXPECT_EQ(names_in(dir / "real"), std::set<std::string>{"target.key"});
}

TEST_F(KeyFileTest, DanglingSymlinkGetsItsTargetCreated) {
    fs::create_directory(dir / "real");
    fs::create_symlink(dir / "real" / "target.key", key_path);

    ASSERT_TRUE(write_key_file(new_key, key_path).ok());
    EXPECT_TRUE(fs::is_symlink(key_path));
    EXPECT_EQ(read_file(dir / "real" / "target.key"), new_key);
}

struct FailedWriteCase {
    const char* name;
    // Builds the obstacle under dir and gives the path to write to.
    fs::path (*arrange)(const fs::path& dir);
    KeyFileWriteFailure expected;
};

void PrintTo(const FailedWriteCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedWrite : public KeyFileTest, public testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWrite, FailsAndLeavesEverythingAsItWas) {
    write_file(dir / "neighbour.txt", old_key);
    const fs::path target = GetParam().arrange(dir);
    const auto names_before = names_in(dir);

    const auto written = write_key_file(new_key, target);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure(), GetParam().expected);

    EXPECT_EQ(names_in(dir), names_before);
    EXPECT_EQ(read_file(dir / "neighbour.txt"), old_key);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FailedWrite,
    testing::Values(FailedWriteCase{"parent_missing",
                                    [](const fs::path& dir) {
                                        return dir / "missing" / "crypter.key";
                                    },
                                    KeyFileWriteFailure::folder_not_writable},
                    FailedWriteCase{"parent_is_a_file",
                                    [](const fs::path& dir) {
                                        write_file(dir / "plain", "a file");
                                        return dir / "plain" / "crypter.key";
                                    },
                                    KeyFileWriteFailure::folder_not_writable},
                    FailedWriteCase{"directory_in_place",
                                    [](const fs::path& dir) {
                                        fs::create_directory(dir / "crypter.key");
                                        write_file(dir / "crypter.key" / "inside", "kept");
                                        return dir / "crypter.key";
                                    },
                                    KeyFileWriteFailure::not_a_file},
                    FailedWriteCase{"symlink_into_missing_directory",
                                    [](const fs::path& dir) {
                                        fs::create_symlink("missing/target.key",
                                                           dir / "crypter.key");
                                        return dir / "crypter.key";
                                    },
                                    KeyFileWriteFailure::folder_not_writable},
                    FailedWriteCase{"symlink_to_directory",
                                    [](const fs::path& dir) {
                                        fs::create_directory(dir / "elsewhere");
                                        fs::create_symlink("elsewhere", dir / "crypter.key");
                                        return dir / "crypter.key";
                                    },
                                    KeyFileWriteFailure::not_a_file}),
    [](const testing::TestParamInfo<FailedWriteCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(KeyFileTest, DirectoryInPlaceKeepsItsContentAfterAFailedWrite) {
    fs::create_directory(key_path);
    write_file(key_path / "inside", "kept");
    ASSERT_FALSE(write_key_file(new_key, key_path).ok());
    EXPECT_TRUE(fs::is_directory(key_path));
    EXPECT_EQ(names_in(key_path), std::set<std::string>{"inside"});
    EXPECT_EQ(read_file(key_path / "inside"), "kept");
}

TEST_F(KeyFileTest, WriteStoppedMidwayKeepsTheOldKeyByteForByte) {
    write_file(key_path, old_key);
    fs::permissions(key_path, fs::perms::owner_read | fs::perms::owner_write);
    {
        const ScopedFileSizeLimit limit(10);
        ASSERT_TRUE(limit.applied());
        const auto written = write_key_file(new_key, key_path);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.failure(), KeyFileWriteFailure::not_written);
    }
    EXPECT_EQ(read_file(key_path), old_key);
    EXPECT_EQ(names_in(dir), std::set<std::string>{"crypter.key"});
}

TEST_F(KeyFileTest, WriteStoppedMidwayThroughASymlinkKeepsTheTarget) {
    fs::create_directory(dir / "real");
    write_file(dir / "real" / "target.key", old_key);
    fs::create_symlink("real/target.key", key_path);
    {
        const ScopedFileSizeLimit limit(10);
        ASSERT_TRUE(limit.applied());
        EXPECT_FALSE(write_key_file(new_key, key_path).ok());
    }
    EXPECT_EQ(read_file(dir / "real" / "target.key"), old_key);
    EXPECT_TRUE(fs::is_symlink(key_path));
    EXPECT_EQ(names_in(dir / "real"), std::set<std::string>{"target.key"});
}

TEST_F(KeyFileTest, PresentOnlyForARegularFileFollowingLinks) {
    fs::create_directory(dir / "folder");
    write_file(dir / "regular", "");
    fs::create_directory(dir / "crypter.key");
    fs::create_symlink("regular", dir / "link_to_regular");
    fs::create_symlink("folder", dir / "link_to_folder");
    fs::create_symlink("nothing", dir / "dangling");
    const struct {
        const char* name;
        bool present;
    } cases[] = {
        {"regular", true},         {"link_to_regular", true}, {"crypter.key", false},
        {"missing", false},        {"link_to_folder", false}, {"dangling", false},
        {"missing/nested", false}, {"regular/nested", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(key_file_present(dir / c.name), c.present) << c.name;
    }
}

TEST_F(KeyFileTest, ReadGivesTheBytesUnchanged) {
    const std::string contents[] = {
        std::string(new_key),
        std::string(new_key) + "\n",
        "",
        "not a key at all\r\n",
        std::string("\0\xff\x80 binary\0", 11),
        std::string(key_file_max_size, 'k'),
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content.size());
        write_file(key_path, content);
        const auto read = read_key_file(key_path);
        ASSERT_TRUE(read.ok());
        EXPECT_TRUE(as_view(*read) == content);
    }
}

TEST_F(KeyFileTest, AKeyWithBlanksAroundItIsReadAndParsed) {
    // A hand edit may leave blanks and line ends; the parser, not the read, decides.
    for (const std::string& content :
         {std::string(new_key) + std::string(5000, ' '),
          "\n\n" + std::string(new_key) + std::string(key_file_max_size - 46, '\n')}) {
        SCOPED_TRACE(content.size());
        write_file(key_path, content);
        const auto read = read_key_file(key_path);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read->size(), content.size());
        EXPECT_TRUE(parse_key(as_view(*read)).ok());
    }
}

TEST_F(KeyFileTest, ReadFollowsASymlink) {
    write_file(dir / "target.key", old_key);
    fs::create_symlink("target.key", key_path);
    const auto read = read_key_file(key_path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(as_view(*read), old_key);
}

TEST_F(KeyFileTest, ReadFailsForWhatIsNotARegularFile) {
    fs::create_directory(dir / "folder");
    // A FIFO with no writer would block a plain read for ever.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const auto& path :
         {dir / "folder", dir / "fifo", dir / "missing", dir / "missing" / "crypter.key"}) {
        SCOPED_TRACE(path.string());
        const auto read = read_key_file(path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.failure(), KeyFileReadFailure::unreadable);
    }
}

TEST_F(KeyFileTest, ReadRefusesAFileLargerThanAnyKeyFile) {
    // A key followed by many blanks would decode as a key if it were read whole: a file too
    // large to be a key file must be refused as such, not cut to the bound.
    write_file(key_path, std::string(new_key) + std::string(key_file_max_size, ' '));
    auto read = read_key_file(key_path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure(), KeyFileReadFailure::too_large);

    write_file(key_path, std::string(key_file_max_size + 1, 'k'));
    read = read_key_file(key_path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure(), KeyFileReadFailure::too_large);

    // A sparse file of a terabyte costs no disk; reading or reserving it would end the process.
    write_file(key_path, "");
    std::error_code error;
    fs::resize_file(key_path, std::uintmax_t{1} << 40, error);
    if (error) {
        GTEST_SKIP() << "this file system holds no terabyte file: " << error.message();
    }
    read = read_key_file(key_path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure(), KeyFileReadFailure::too_large);
}

// Something other than a regular file where the key file would go, and how to make it.
struct ForeignNode {
    const char* name;
    bool needs_root;
    // Makes the node at path; false when it could not be made.
    bool (*make)(const fs::path& path);
};

bool make_fifo(const fs::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

bool make_socket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays behind
    return bound;
}

// A device node like /dev/null: writing into it would lose the key, replacing it would take a
// device away.
bool make_null_device(const fs::path& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool make_directory(const fs::path& path) {
    return ::mkdir(path.c_str(), 0700) == 0;
}

const ForeignNode foreign_nodes[] = {
    {"fifo", false, make_fifo},
    {"socket", false, make_socket},
    {"null device", true, make_null_device},
    {"directory", false, make_directory},
};

TEST_F(KeyFileTest, WriteLeavesAnythingButARegularFileAlone) {
    for (const ForeignNode& node : foreign_nodes) {
        for (const bool behind_a_link : {false, true}) {
            SCOPED_TRACE(std::string(node.name) + (behind_a_link ? " behind a link" : ""));
            if (node.needs_root && ::geteuid() != 0) {
                continue; // only root may make device nodes
            }
            const fs::path node_path = behind_a_link ? dir / "node" : key_path;
            if (!node.make(node_path) && node.needs_root && errno == EPERM) {
                continue; // a container's root may be denied device nodes
            }
            ASSERT_TRUE(fs::exists(fs::symlink_status(node_path)));
            if (behind_a_link) {
                fs::create_symlink("node", key_path);
            }
            struct stat before = {};
            ASSERT_EQ(::lstat(node_path.c_str(), &before), 0);

            EXPECT_FALSE(write_key_file(new_key, key_path).ok());

            struct stat after = {};
            ASSERT_EQ(::lstat(node_path.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
            EXPECT_EQ(fs::is_symlink(key_path), behind_a_link);
            fs::remove(key_path);
            fs::remove(node_path);
            EXPECT_TRUE(fs::is_empty(dir)) << "no temporary file is left behind";
        }
    }
}

// Exit codes of the ordinary user's check below.
enum ReadOnlyCheck {
    passed = 0,
    setup_failed = 1,
    was_written = 2,
    was_changed = 3,
    wrong_failure = 4
};

TEST_F(KeyFileTest, AKeyFileTheUserMayNotReplaceStaysAsItIs) {
    // Root may write every file, so the rule is checked as an ordinary user, in a folder that
    // user owns. The user made one key file read-only; the others belong to someone else.
    ASSERT_TRUE(test_support::hand_over(dir.string()));
    struct Case {
        const char* name;
        fs::perms mode;
        bool given_away;       // owned by root, when the test runs as root
        bool folder_read_only; // the user took the folder's write permission away
        KeyFileWriteFailure expected;
    };
    const fs::perms readable_by_all =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const Case cases[] = {
        {"made read-only by its owner", fs::perms::owner_read, false, false,
         KeyFileWriteFailure::file_not_writable},
        {"another user's, readable by all", readable_by_all | fs::perms::owner_write, true, false,
         KeyFileWriteFailure::file_not_writable},
        // Written in place it would be; but it is another user's, and the key never goes into
        // another user's file.
        {"another user's, writable by all, in a folder made read-only",
         readable_by_all | fs::perms::owner_write | fs::perms::group_write |
             fs::perms::others_write,
         true, true, KeyFileWriteFailure::file_of_another_user},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.given_away && ::geteuid() != 0) {
            continue; // an ordinary user can't make a file that belongs to someone else
        }
        if (c.given_away) {
            write_file(key_path, old_key);
            fs::permissions(key_path, c.mode);
        }
        const auto run = test_support::run_as_ordinary_user([&]() -> int {
            std::error_code error;
            if (!c.given_away) {
                std::ofstream(key_path, std::ios::binary) << old_key;
                fs::permissions(key_path, c.mode, error);
            }
            if (c.folder_read_only && !error) {
                fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, error);
            }
            struct stat before = {};
            if (error || ::stat(key_path.c_str(), &before) != 0) {
                return setup_failed;
            }
            const auto written = write_key_file(new_key, key_path);
            if (written.ok()) {
                return was_written;
            }
            struct stat after = {};
            if (::stat(key_path.c_str(), &after) != 0 || after.st_ino != before.st_ino ||
                after.st_mode != before.st_mode || after.st_uid != before.st_uid ||
                read_file(key_path) != old_key ||
                names_in(dir) != std::set<std::string>{"crypter.key"}) {
                return was_changed;
            }
            return written.failure() == c.expected ? passed : wrong_failure;
        });
        fs::permissions(dir, fs::perms::owner_all);
        ASSERT_TRUE(run.ran) << run.problem;
        EXPECT_EQ(run.exit_code, passed);
        fs::remove(key_path);
    }
}

TEST_F(KeyFileTest, AReplacedKeyFileIsTheRunningUsersOwnUnlessItIsThePersonsInTheirFolder) {
    // As with sudo: root writes the key where the key file, or the file root's own link leads
    // to, belongs to someone else. In a person's own folder, their own key file reached by its
    // name stays theirs, with its group, owner-only: sudo must not take a person's key from them.
    // Everywhere else the new key file is root's, owner-only, so that the other user can't read
    // root's key; the group is kept only for a file of root's own.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to someone else and write it as itself";
    }
    uid_t other = 0;
    gid_t other_group = 0;
    ASSERT_TRUE(test_support::ordinary_user_ids(other, other_group));
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        bool through_a_link;
        bool folder_theirs;
        uid_t owner_after;
        gid_t group_after;
    };
    const Case cases[] = {
        {"another user's, in root's folder", other, other_group, false, false, 0, 0},
        {"root's, in another group", 0, other_group, false, false, 0, other_group},
        {"another user's, behind root's link", other, other_group, true, false, 0, 0},
        {"another user's, in their own folder", other, other_group, false, true, other,
         other_group},
        {"another user's, behind root's link in their own folder", other, other_group, true, true,
         0, 0},
        {"root's, in another user's folder", 0, 0, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = c.through_a_link ? dir / "target.key" : key_path;
        write_file(file, old_key);
        fs::permissions(file,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
        if (c.through_a_link) {
            fs::create_symlink("target.key", key_path);
        }
        ASSERT_EQ(
            ::chown(dir.c_str(), c.folder_theirs ? other : 0, c.folder_theirs ? other_group : 0),
            0);

        ASSERT_TRUE(write_key_file(new_key, key_path).ok());
        struct stat after = {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, c.owner_after);
        EXPECT_EQ(after.st_gid, c.group_after);
        EXPECT_EQ(after.st_mode & 07777, mode_t{0600});
        EXPECT_EQ(read_file(file), new_key);
        EXPECT_EQ(fs::is_symlink(key_path), c.through_a_link);
        const auto other_reads = test_support::run_as_ordinary_user(
            [&]() -> int { return read_file(file) == new_key ? 1 : 0; });
        ASSERT_TRUE(other_reads.ran) << other_reads.problem;
        EXPECT_EQ(other_reads.exit_code, c.owner_after == other ? 1 : 0)
            << "whether the other user reads the new key";
        fs::remove(key_path);
        fs::remove(file);
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

TEST_F(KeyFileTest, AKeyFileMountedOverIsNotReplaced) {
    // A file bind-mounted onto the key file's place can't be renamed over (EBUSY). The mount is
    // made in a child with a mount namespace of its own, which takes it along when it ends.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may mount";
    }
    write_file(key_path, old_key);
    fs::create_directory(dir / "elsewhere");
    write_file(dir / "elsewhere" / "source.key", "mounted");
    enum { mounted_passed = 0, no_namespace = 1, no_mount = 2, written = 3, other_failure = 4 };
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::_exit(no_namespace);
        }
        if (::mount((dir / "elsewhere" / "source.key").c_str(), key_path.c_str(), nullptr, MS_BIND,
                    nullptr) != 0) {
            ::_exit(no_mount);
        }
        const auto result = write_key_file(new_key, key_path);
        if (result.ok()) {
            ::_exit(written);
        }
        ::_exit(result.failure() == KeyFileWriteFailure::not_replaceable &&
                        read_file(key_path) == "mounted" &&
                        names_in(dir) == std::set<std::string>{"crypter.key", "elsewhere"}
                    ? mounted_passed
                    : other_failure);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == no_namespace || WEXITSTATUS(status) == no_mount) {
        GTEST_SKIP() << "this root may not make a mount of its own (a container)";
    }
    EXPECT_EQ(WEXITSTATUS(status), mounted_passed);
    EXPECT_EQ(read_file(key_path), old_key);
    EXPECT_EQ(read_file(dir / "elsewhere" / "source.key"), "mounted");
}

TEST_F(KeyFileTest, OnlyALinkOfTheRunningUserIsFollowed) {
    // Root in a folder of another user, whose crypter.key is that user's link to a file of
    // root's: following it would write root's key over root's file. The same link in a shared
    // sticky folder such as /tmp, and the link of the folder's owner, are not followed either.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    }
    uid_t other = 0;
    gid_t other_group = 0;
    ASSERT_TRUE(test_support::ordinary_user_ids(other, other_group));
    for (const fs::perms folder_mode :
         {fs::perms::owner_all, fs::perms::all | fs::perms::sticky_bit}) {
        SCOPED_TRACE(static_cast<int>(folder_mode));
        const fs::path folder = dir / "folder";
        fs::create_directory(folder);
        fs::permissions(folder, folder_mode);
        ASSERT_EQ(::chown(folder.c_str(), other, other_group), 0);
        write_file(dir / "victim", "root's own file");
        fs::create_symlink(dir / "victim", folder / "crypter.key");
        ASSERT_EQ(::lchown((folder / "crypter.key").c_str(), other, other_group), 0);

        const auto written = write_key_file(new_key, folder / "crypter.key");
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.failure(), KeyFileWriteFailure::link_of_another_user);
        EXPECT_EQ(read_file(dir / "victim"), "root's own file");
        EXPECT_TRUE(fs::is_symlink(folder / "crypter.key"));
        EXPECT_EQ(names_in(folder), std::set<std::string>{"crypter.key"});

        // Root's own link in the same place is followed.
        fs::remove(folder / "crypter.key");
        fs::create_symlink(dir / "victim", folder / "crypter.key");
        EXPECT_TRUE(write_key_file(new_key, folder / "crypter.key").ok());
        EXPECT_EQ(read_file(dir / "victim"), new_key);
        fs::remove_all(folder);
        fs::remove(dir / "victim");
    }
}

TEST_F(KeyFileTest, ALinkInAChainThatAnotherUserMadeIsNotFollowed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    }
    uid_t other = 0;
    gid_t other_group = 0;
    ASSERT_TRUE(test_support::ordinary_user_ids(other, other_group));
    write_file(dir / "victim", "root's own file");
    fs::create_symlink(dir / "victim", dir / "middle");
    ASSERT_EQ(::lchown((dir / "middle").c_str(), other, other_group), 0);
    fs::create_symlink("middle", key_path);

    const auto written = write_key_file(new_key, key_path);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure(), KeyFileWriteFailure::link_of_another_user);
    EXPECT_EQ(read_file(dir / "victim"), "root's own file");
}

// Exit codes of the ordinary user's in-place checks below.
enum InPlaceCheck {
    in_place_passed = 0,
    in_place_setup_failed = 1,
    in_place_wrong_outcome = 2,
    in_place_wrong_content = 3,
    in_place_replaced = 4,
    in_place_left_behind = 5,
};

TEST_F(KeyFileTest, WritesInPlaceWhereNoNewFileCanBeMadeOnlyAPrivateFile) {
    // As a plain create-or-truncate write would: the user's own key file in a folder the user may
    // not write, with a second name, or in a group the user isn't in (which a new file could not
    // be given). But only a file that no one else may read already: one that group or others may
    // read is left as it is, or, where the folder allows, replaced by a new file of the user's own
    // group. A write stopped midway by a file-size limit leaves the old key whole. Run as an
    // ordinary user, for whom the folder's permission counts.
    ASSERT_TRUE(test_support::hand_over(dir.string()));
    constexpr mode_t owner_only = 0600;
    constexpr mode_t readable_by_all = 0644;
    struct Case {
        const char* name;
        bool folder_read_only;
        bool second_name;
        bool foreign_group; // root gives the file a group that the user isn't in
        mode_t mode;        // of the old key file
        long size_limit;    // -1: none
        bool ok;            // else not_written, or not_private for a file others may read
        bool replaced;      // a new file took the key file's place
    };
    const Case cases[] = {
        {"in a folder made read-only", true, false, false, owner_only, -1, true, false},
        {"with a second name", false, true, false, owner_only, -1, true, false},
        {"with a second name, in a folder made read-only", true, true, false, owner_only, -1, true,
         false},
        {"in a group the user isn't in", false, false, true, owner_only, -1, true, false},
        {"stopped midway, in a folder made read-only", true, false, false, owner_only, 10, false,
         false},
        {"stopped midway, with a second name", false, true, false, owner_only, 10, false, false},
        {"readable by all, in a folder made read-only", true, false, false, readable_by_all, -1,
         false, false},
        {"readable by all, with a second name", false, true, false, readable_by_all, -1, false,
         false},
        {"readable by its group, a group the user isn't in", false, false, true, 0640, -1, true,
         true},
    };
    uid_t user = ::geteuid();
    gid_t user_group = ::getegid();
    if (::geteuid() == 0) {
        ASSERT_TRUE(test_support::ordinary_user_ids(user, user_group));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.foreign_group && ::geteuid() != 0) {
            continue; // an ordinary user can't give a file a group of which it is no member
        }
        if (c.foreign_group) {
            write_file(key_path, old_key);
            ASSERT_EQ(::chmod(key_path.c_str(), c.mode), 0);
            ASSERT_EQ(::chown(key_path.c_str(), user, 0), 0); // root's group
        }
        const auto run = test_support::run_as_ordinary_user([&]() -> int {
            std::error_code error;
            if (!c.foreign_group) {
                std::ofstream(key_path, std::ios::binary) << old_key;
                if (::chmod(key_path.c_str(), c.mode) != 0) {
                    return in_place_setup_failed;
                }
            }
            if (c.second_name) {
                fs::create_hard_link(key_path, dir / "second.key", error);
            }
            if (c.folder_read_only && !error) {
                fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, error);
            }
            struct stat before = {};
            if (error || ::stat(key_path.c_str(), &before) != 0) {
                return in_place_setup_failed;
            }
            Result<void, KeyFileWriteFailure> written = KeyFileWriteFailure::not_written;
            if (c.size_limit >= 0) {
                const ScopedFileSizeLimit limit(static_cast<rlim_t>(c.size_limit));
                if (!limit.applied()) {
                    return in_place_setup_failed;
                }
                written = write_key_file(new_key, key_path);
            } else {
                written = write_key_file(new_key, key_path);
            }
            const KeyFileWriteFailure refusal = (c.mode & 044) != 0
                                                    ? KeyFileWriteFailure::not_private
                                                    : KeyFileWriteFailure::not_written;
            if (written.ok() != c.ok || (!c.ok && written.failure() != refusal)) {
                return in_place_wrong_outcome;
            }
            struct stat after = {};
            if (::stat(key_path.c_str(), &after) != 0 ||
                (after.st_ino != before.st_ino) != c.replaced ||
                (after.st_gid != before.st_gid) != c.replaced) {
                return in_place_replaced;
            }
            const std::string_view key_after = c.ok ? new_key : old_key;
            const mode_t mode_after = c.ok ? owner_only : c.mode;
            if (read_file(key_path) != key_after ||
                (c.second_name && read_file(dir / "second.key") != key_after) ||
                (after.st_mode & 07777) != mode_after) {
                return in_place_wrong_content;
            }
            const std::set<std::string> names =
                c.second_name ? std::set<std::string>{"crypter.key", "second.key"}
                              : std::set<std::string>{"crypter.key"};
            return names_in(dir) == names ? in_place_passed : in_place_left_behind;
        });
        fs::permissions(dir, fs::perms::owner_all);
        ASSERT_TRUE(run.ran) << run.problem;
        EXPECT_EQ(run.exit_code, in_place_passed);
        fs::remove(key_path);
        fs::remove(dir / "second.key");
    }
}

TEST_F(KeyFileTest, AHardLinkedKeyFileInAnotherUsersFolderIsNotWrittenInto) {
    // Another user's folder holds a second name of a file of root's: its owner may have linked
    // it there to have root's key written into it. Root neither writes into it nor replaces it.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root works in a folder of another user's";
    }
    uid_t other = 0;
    gid_t other_group = 0;
    ASSERT_TRUE(test_support::ordinary_user_ids(other, other_group));
    const fs::path folder = dir / "theirs";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), other, other_group), 0);
    write_file(dir / "roots.key", old_key);
    fs::create_hard_link(dir / "roots.key", folder / "crypter.key");

    const auto written = write_key_file(new_key, folder / "crypter.key");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure(), KeyFileWriteFailure::shared_hard_link);
    EXPECT_EQ(read_file(dir / "roots.key"), old_key);
    EXPECT_EQ(fs::hard_link_count(dir / "roots.key"), 2u);
}

TEST_F(KeyFileTest, TheNextWriteRemovesOnlyTheProgramsOwnLeftovers) {
    // A killed write leaves its new file under a temporary name. The next write removes such a
    // leftover, also where it fails itself, but nothing else: not a name of another form, not a
    // file that others may read, nor a link, a folder, another user's file, or the new file of a
    // writer that still lives (which holds it locked).
    struct Leftover {
        const char* name;
        bool removed;
    };
    const Leftover leftovers[] = {
        {".crypter.key.AbC123", true},   {".crypter.key.AbC12", false},
        {".crypter.key.AbC1234", false}, {".crypter.key.AbC12!", false},
        {".target.key.AbC123", false},   {".crypter.key.Mode44", false},
        {".crypter.key.Dir123", false},  {".crypter.key.Lnk123", false},
        {".crypter.key.Held12", false},  {".crypter.key.Other1", false},
    };
    for (const bool write_fails : {false, true}) {
        SCOPED_TRACE(write_fails ? "the write fails" : "the write succeeds");
        for (const Leftover& leftover : leftovers) {
            write_file(dir / leftover.name, new_key);
            fs::permissions(dir / leftover.name, fs::perms::owner_read | fs::perms::owner_write);
        }
        fs::permissions(dir / ".crypter.key.Mode44",
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
        fs::remove(dir / ".crypter.key.Dir123");
        fs::create_directory(dir / ".crypter.key.Dir123");
        fs::remove(dir / ".crypter.key.Lnk123");
        fs::create_symlink(".crypter.key.AbC12", dir / ".crypter.key.Lnk123");
        uid_t other = 0;
        gid_t other_group = 0;
        if (::geteuid() == 0) {
            ASSERT_TRUE(test_support::ordinary_user_ids(other, other_group));
            ASSERT_EQ(::chown((dir / ".crypter.key.Other1").c_str(), other, other_group), 0);
        } else {
            fs::remove(dir / ".crypter.key.Other1"); // an ordinary user can't give a file away
        }
        const int held = ::open((dir / ".crypter.key.Held12").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        if (write_fails) {
            fs::create_directory(key_path);
        }

        EXPECT_EQ(write_key_file(new_key, key_path).ok(), !write_fails);
        ::close(held);

        for (const Leftover& leftover : leftovers) {
            if (std::string_view(leftover.name) == ".crypter.key.Other1" && ::geteuid() != 0) {
                continue;
            }
            EXPECT_EQ(fs::exists(fs::symlink_status(dir / leftover.name)), !leftover.removed)
                << leftover.name;
        }
        fs::remove_all(key_path);
        for (const auto& entry : fs::directory_iterator(dir)) {
            fs::remove_all(entry.path());
        }
    }
}

// Exit codes of the ordinary user's write below.
enum HeldCheck { held_setup_failed = 1, held_written = 2, held_not_written = 3, held_other = 4 };

TEST_F(KeyFileTest, ADescriptorThatAnotherUserHoldsNeverReadsTheNewKey) {
    // The user's key file was open to others, or is open in another process: a descriptor opened
    // on it before must not read the new key. Where the folder lets a new file take the key
    // file's place, the descriptor keeps the old file; where only a write in place could be made,
    // none is made. Root holds the descriptor; the user writes as an ordinary user.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can hold a descriptor as another user";
    }
    uid_t user = 0;
    gid_t user_group = 0;
    ASSERT_TRUE(test_support::ordinary_user_ids(user, user_group));
    struct Case {
        const char* name;
        mode_t mode;
        bool folder_the_users; // else root's, which the user may not write
        bool written;          // by a new file; else refused with not_private
    };
    const Case cases[] = {
        {"readable by all, in the user's folder", 0644, true, true},
        {"owner-only, in the user's folder", 0600, true, true},
        {"readable by all, in a folder the user may not write", 0644, false, false},
        {"owner-only, in a folder the user may not write", 0600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(key_path, old_key);
        ASSERT_EQ(::chown(key_path.c_str(), user, user_group), 0);
        ASSERT_EQ(::chmod(key_path.c_str(), c.mode), 0);
        ASSERT_EQ(::chown(dir.c_str(), c.folder_the_users ? user : 0,
                          c.folder_the_users ? user_group : 0),
                  0);
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        const int held = ::open(key_path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);

        const auto run = test_support::run_as_ordinary_user([&]() -> int {
            const auto written = write_key_file(new_key, key_path);
            if (written.ok()) {
                return held_written;
            }
            return written.failure() == KeyFileWriteFailure::not_private ? held_not_written
                                                                         : held_other;
        });
        std::string through_held(200, '\0');
        const ssize_t got = ::pread(held, through_held.data(), through_held.size(), 0);
        ::close(held);
        ASSERT_TRUE(run.ran) << run.problem;
        EXPECT_EQ(run.exit_code, c.written ? held_written : held_not_written);
        ASSERT_GE(got, 0);
        through_held.resize(static_cast<std::size_t>(got));
        EXPECT_EQ(through_held, old_key);
        EXPECT_EQ(read_file(key_path), c.written ? new_key : old_key);
        struct stat after = {};
        ASSERT_EQ(::stat(key_path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.written ? mode_t{0600} : c.mode);
        EXPECT_EQ(names_in(dir), std::set<std::string>{"crypter.key"});
        fs::remove(key_path);
    }
}

// Changes the working directory for the scope of one test.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const fs::path& dir) : saved_(fs::current_path()) {
        fs::current_path(dir);
    }
    ~ScopedWorkingDirectory() {
        std::error_code ignored;
        fs::current_path(saved_, ignored);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    fs::path saved_;
};

TEST_F(KeyFileTest, DefaultPathIsCrypterKeyInTheWorkingDirectory) {
    const ScopedWorkingDirectory in_dir(dir);
    EXPECT_FALSE(key_file_present());
    ASSERT_TRUE(write_key_file(new_key).ok());
    EXPECT_TRUE(key_file_present());
    const auto read = read_key_file();
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(as_view(*read), new_key);
    EXPECT_EQ(read_file(dir / "crypter.key"), new_key);
}

TEST_F(KeyFileTest, AWorkingFolderDeletedMeanwhileIsToldApart) {
    // The program's working folder was deleted while it ran: no key file can be made there, and
    // the failure says why, not that the folder isn't writable.
    const fs::path gone = dir / "gone";
    fs::create_directory(gone);
    const ScopedWorkingDirectory in_gone(gone);
    fs::remove(gone);
    const auto written = write_key_file(new_key);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure(), KeyFileWriteFailure::folder_missing);
    EXPECT_TRUE(fs::is_empty(dir));
}

} // namespace
} // namespace sealwright
