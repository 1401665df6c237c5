// Writing the key file: an atomic replacement that keeps the old key on any failure, the old
// file's owner and group, and leaves no copy of the key beside it.

#include "core/file_descriptor.h"
#include "core/key_file.h"
#include "core/key_file_in_place.h"
#include "core/write_signals.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <variant>

namespace sealwright {
namespace fs = std::filesystem;
using detail::Fd;
using Failure = KeyFileWriteFailure;

namespace {

[[nodiscard]] bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether the symbolic link at link may be followed to write a key: only a link that the user
// who runs the program made. Another user's link could lead the key into a file of theirs, which
// they could then read, or have it overwrite a file of this user's (for root: any file).
[[nodiscard]] bool may_follow(const fs::path& link) {
    struct stat link_info = {};
    return ::lstat(link.c_str(), &link_info) == 0 && link_info.st_uid == ::geteuid();
}

// Makes path the file that it finally names, following every symbolic link on the way, also one
// whose target does not exist yet. Replacing this file keeps the links in place.
[[nodiscard]] std::optional<Failure> resolve_links(fs::path& path) {
    constexpr int max_links = 40; // as the kernel's own limit
    for (int i = 0; i < max_links; ++i) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            return Failure::folder_not_writable; // a folder on the way can't be searched
        }
        if (!fs::is_symlink(status)) {
            return std::nullopt;
        }
        if (!may_follow(path)) {
            return Failure::link_of_another_user;
        }
        fs::path target = fs::read_symlink(path, error);
        if (error) {
            return Failure::folder_not_writable;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return Failure::not_a_file; // a loop of links
}

// Where the new key file goes: its folder, held open so that every step works on the same one,
// and its name in that folder.
struct Place {
    Fd folder;
    std::string name;
};

// A name for a new file beside the key file: ".crypter.key." and six random letters or digits.
[[nodiscard]] std::string temporary_name(const std::string& name) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        // Only the name's uniqueness matters, and the callers retry a name that is taken.
        const auto mixed = static_cast<unsigned long>(::getpid()) ^
                           static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&random));
        for (std::size_t i = 0; i < sizeof random; ++i) {
            random[i] = static_cast<unsigned char>(mixed >> (8 * i));
        }
    }
    std::string temp = "." + name + ".";
    for (const unsigned char byte : random) {
        temp += letters[byte % (sizeof letters - 1)];
    }
    return temp;
}

// How many names are tried before a taken name counts as a failure.
constexpr int name_attempts = 100;

[[nodiscard]] Failure failure_creating(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
        return Failure::folder_not_writable;
    default:
        return Failure::not_written;
    }
}

[[nodiscard]] Failure failure_replacing(int error) {
    switch (error) {
    case EBUSY:
    case EXDEV:
        return Failure::not_replaceable;
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY:
    case EEXIST:
        return Failure::not_a_file;
    case EACCES:
    case EPERM:
        return Failure::file_not_writable;
    case EROFS:
        return Failure::folder_not_writable;
    default:
        return Failure::not_written;
    }
}

// Gives the unnamed file fd the name name in folder.
[[nodiscard]] bool link_unnamed(int fd, int folder, const char* name) {
    // Root may link the descriptor itself; anyone may link it through /proc.
    if (::linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0) {
        return true;
    }
    if (errno != ENOENT && errno != EPERM) {
        return false;
    }
    const std::string by_proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, by_proc.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0;
}

// Flushes a folder's entries to disk, so that a new name in it survives a power cut.
void sync_folder(int folder) {
    const Fd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.valid()) {
        (void)::fsync(readable.get()); // the new file is in place already; this only hardens it
    }
}

// How one try at putting a new file in the key file's place ended.
struct Replaced {}; // the new file is the key file now
// The file system (or the kernel) makes no unnamed files, or one can't be given a name, as
// where /proc is missing: a try with a named file may still succeed.
struct NoUnnamedFile {};
// The new file can't be given the replaced file's group; nothing of it is left.
struct GroupNotKept {};
using Outcome = std::variant<Replaced, NoUnnamedFile, GroupNotKept, Failure>;
// What a step gives: nullopt to go on to the next step, or the try's outcome.
using Step = std::optional<Outcome>;

// The new file while the key goes into it: its descriptor and, while it has one, its temporary
// name in the key file's folder. Unless the file was put in the key file's place, the temporary
// name goes with it, so that no copy of the key is left beside the key file.
class NewFile {
public:
    explicit NewFile(int folder) noexcept : folder_(folder) {}
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!temp_name.empty()) {
            (void)::unlinkat(folder_, temp_name.c_str(), 0);
        }
    }

    [[nodiscard]] int folder() const noexcept { return folder_; }
    // False for an unnamed file until the last step gives it a temporary name.
    [[nodiscard]] bool has_name() const noexcept { return !temp_name.empty(); }
    // The file has become the key file: its temporary name is gone with the rename.
    void became_key_file() noexcept { temp_name.clear(); }

    Fd fd{-1};
    std::string temp_name;

private:
    int folder_;
};

// Step one for an unnamed file: one in the key file's folder, owner-only.
[[nodiscard]] Step open_unnamed(NewFile& file, const std::string& /*key_file_name*/) {
    file.fd = Fd(::openat(file.folder(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.fd.valid()) {
        return std::nullopt;
    }
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        return NoUnnamedFile{}; // no unnamed files on this file system (or this kernel)
    }
    return failure_creating(errno);
}

// Step one for a named file: one under a temporary name beside the key file, owner-only.
[[nodiscard]] Step open_named(NewFile& file, const std::string& key_file_name) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int i = 0; i < name_attempts; ++i) {
        std::string temp_name = temporary_name(key_file_name);
        file.fd = Fd(::openat(file.folder(), temp_name.c_str(), flags, S_IRUSR | S_IWUSR));
        if (file.fd.valid()) {
            file.temp_name = std::move(temp_name);
            return std::nullopt;
        }
        if (errno != EEXIST) {
            return failure_creating(errno);
        }
    }
    return Failure::not_written;
}

// Step two: the new file gets exactly 0600, whatever the umask, and the group of existing (the
// key file it replaces, if any) where that is this user's; then the key goes in and is synced.
[[nodiscard]] Step write_and_sync(const NewFile& file, const struct stat* existing,
                                  std::string_view key_text) {
    const int fd = file.fd.get();
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        return Failure::not_written;
    }
    if (existing != nullptr && existing->st_uid == ::geteuid()) {
        struct stat made = {};
        if (::fstat(fd, &made) != 0) {
            return Failure::not_written;
        }
        if (existing->st_gid != made.st_gid &&
            ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid) != 0) {
            if (errno != EPERM) {
                return Failure::not_written;
            }
            return GroupNotKept{};
        }
    }
    {
        detail::FileSizeSignalBlock file_size_signal;
        if (!write_all(fd, key_text)) {
            file_size_signal.discard_pending();
            return Failure::not_written;
        }
    }
    if (::fsync(fd) != 0) {
        return Failure::not_written;
    }
    return std::nullopt;
}

// Gives the synced unnamed file a temporary name beside the key file, only for the moment until
// the rename that puts it in place.
[[nodiscard]] Step link_under_temporary_name(NewFile& file, const std::string& key_file_name) {
    for (int i = 0; i < name_attempts; ++i) {
        std::string temp_name = temporary_name(key_file_name);
        if (link_unnamed(file.fd.get(), file.folder(), temp_name.c_str())) {
            file.temp_name = std::move(temp_name);
            return std::nullopt;
        }
        if (errno != EEXIST) {
            return errno == ENOENT ? Outcome{NoUnnamedFile{}} : Outcome{failure_creating(errno)};
        }
    }
    return Failure::not_written;
}

// Step three: the synced file takes the key file's name, name, by a rename over it; an unnamed
// file first gets a temporary name. Where there is no key file yet (existing is null), an
// unnamed file takes the name at once.
[[nodiscard]] Outcome put_in_place(NewFile& file, const std::string& name,
                                   const struct stat* existing) {
    const int folder = file.folder();
    const bool unnamed = !file.has_name();
    if (unnamed && existing == nullptr) {
        if (link_unnamed(file.fd.get(), folder, name.c_str())) {
            sync_folder(folder);
            return Replaced{};
        }
        if (errno == ENOENT) {
            return NoUnnamedFile{};
        }
        if (errno != EEXIST) {
            return failure_creating(errno);
        }
        // Another window made a key file meanwhile: this one replaces it, as it would a moment
        // later.
    }
    if (unnamed) {
        if (const Step stop = link_under_temporary_name(file, name)) {
            return *stop;
        }
    }
    if (!file.fd.close()) {
        return Failure::not_written;
    }
    if (::renameat(folder, file.temp_name.c_str(), folder, name.c_str()) != 0) {
        return failure_replacing(errno);
    }
    file.became_key_file();
    sync_folder(folder);
    return Replaced{};
}

// Step one, opening the new file, in one of the two ways above.
using OpenStep = Step (*)(NewFile& file, const std::string& key_file_name);

// Writes key_text to a new file in place.folder, opened by open, and puts it in the key file's
// place. existing is the key file this replaces, if any; where it is this user's, the new file
// gets its group. The new file always belongs to this user. On any failure, nothing of the new
// file is left.
[[nodiscard]] Outcome replace_with_new_file(const Place& place, const struct stat* existing,
                                            std::string_view key_text, OpenStep open) {
    NewFile file(place.folder.get());
    if (const Step stop = open(file, place.name)) {
        return *stop;
    }
    if (const Step stop = write_and_sync(file, existing, key_text)) {
        return *stop;
    }
    return put_in_place(file, place.name, existing);
}

} // namespace

Result<void, KeyFileWriteFailure> write_key_file(std::string_view key_text, const fs::path& path) {
    fs::path target = path;
    if (const auto failure = resolve_links(target)) {
        return *failure;
    }
    Place place{Fd(-1), target.filename().string()};
    if (place.name.empty() || place.name == "." || place.name == "..") {
        return Failure::not_a_file;
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    place.folder = Fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.valid()) {
        return Failure::folder_not_writable;
    }

    // Writing in place would fail on a file without write permission, and would write into a
    // device or FIFO; the rename would quietly take either away. Neither may happen to what the
    // user put there.
    struct stat existing = {};
    const bool exists =
        ::fstatat(place.folder.get(), place.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) {
        return Failure::folder_not_writable;
    }
    if (exists) {
        if (!S_ISREG(existing.st_mode)) {
            return Failure::not_a_file;
        }
        // The program runs with its real user and group, so faccessat asks about the right ones.
        if (::faccessat(place.folder.get(), place.name.c_str(), W_OK, 0) != 0) {
            return errno == EROFS ? Failure::folder_not_writable : Failure::file_not_writable;
        }
    }

    const bool own = exists && existing.st_uid == ::geteuid();
    // A file with other names is written into, so that every name of it gets the new key.
    // Only this user's file is written into, and only in a folder of this user's: in another
    // user's folder, a second name may be theirs, linked there to have the key written into it.
    bool in_place = false;
    if (exists && existing.st_nlink > 1) {
        if (!own) {
            return Failure::file_of_another_user;
        }
        struct stat folder_info = {};
        if (::fstat(place.folder.get(), &folder_info) != 0) {
            return Failure::folder_not_writable;
        }
        if (folder_info.st_uid != ::geteuid()) {
            return Failure::shared_hard_link;
        }
        in_place = true;
    }

    // From the new file's making until it is in place, no signal ends the process midway.
    const detail::DeferredEndSignals end_signals;
    if (!in_place) {
        const struct stat* replaced = exists ? &existing : nullptr;
        Outcome outcome = replace_with_new_file(place, replaced, key_text, open_unnamed);
        if (std::holds_alternative<NoUnnamedFile>(outcome)) {
            outcome = replace_with_new_file(place, replaced, key_text, open_named);
        }
        if (std::holds_alternative<Replaced>(outcome)) {
            return {};
        }
        // Where no new file can be made beside the key file, or it can't have the file's group,
        // this user's key file is written in place, as a plain create-or-truncate write would.
        const auto* failure = std::get_if<Failure>(&outcome);
        const bool no_new_file = std::holds_alternative<GroupNotKept>(outcome) ||
                                 (failure != nullptr && *failure == Failure::folder_not_writable);
        if (!exists || !no_new_file) {
            return failure != nullptr ? *failure : Failure::not_written;
        }
        if (!own) {
            return Failure::file_of_another_user;
        }
    }
    if (const auto failure =
            detail::write_key_in_place(place.folder.get(), place.name, existing, key_text)) {
        return *failure;
    }
    return {};
}

} // namespace sealwright
