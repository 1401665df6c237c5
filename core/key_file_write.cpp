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

enum class FileKind { unnamed, named };

// The outcome of one try: the key file replaced, a failure, or (for an unnamed file that could
// not be given a name, as where /proc is missing) a second try with a named file. group_not_kept:
// the replaced file's group could not be given to the new one.
struct Attempt {
    bool done = false;
    std::optional<Failure> failure;
    bool group_not_kept = false;
};

// Writes key_text to a new file in place.folder and puts it in the key file's place. existing
// is the key file this replaces, if any; where it is this user's, the new file gets its group.
// The new file always belongs to this user. On any failure, nothing of the new file is left.
[[nodiscard]] Attempt replace_with_new_file(const Place& place, const struct stat* existing,
                                            std::string_view key_text, FileKind kind) {
    const int folder = place.folder.get();
    Fd file(-1);
    std::string temp_name; // the new file's name while it has a temporary one
    // Takes the temporary name away again, so that no copy of the key is left.
    const auto failed = [&](Failure failure) {
        if (!temp_name.empty()) {
            (void)::unlinkat(folder, temp_name.c_str(), 0);
        }
        return Attempt{false, failure};
    };
    if (kind == FileKind::unnamed) {
        file = Fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (!file.valid()) {
            if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
                return {}; // no unnamed files on this file system (or this kernel)
            }
            return failed(failure_creating(errno));
        }
    } else {
        for (int i = 0; i < name_attempts && !file.valid(); ++i) {
            temp_name = temporary_name(place.name);
            file = Fd(::openat(folder, temp_name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               S_IRUSR | S_IWUSR));
            if (!file.valid() && errno != EEXIST) {
                temp_name.clear();
                return failed(failure_creating(errno));
            }
        }
        if (!file.valid()) {
            temp_name.clear();
            return failed(Failure::not_written);
        }
    }

    // Exactly 0600, whatever the umask; then the replaced file's owner and group.
    if (::fchmod(file.get(), S_IRUSR | S_IWUSR) != 0) {
        return failed(Failure::not_written);
    }
    if (existing != nullptr && existing->st_uid == ::geteuid()) {
        struct stat made = {};
        if (::fstat(file.get(), &made) != 0) {
            return failed(Failure::not_written);
        }
        if (existing->st_gid != made.st_gid &&
            ::fchown(file.get(), static_cast<uid_t>(-1), existing->st_gid) != 0) {
            if (errno != EPERM) {
                return failed(Failure::not_written);
            }
            Attempt attempt = failed(Failure::not_written);
            attempt.group_not_kept = true;
            return attempt;
        }
    }
    {
        detail::FileSizeSignalBlock file_size_signal;
        if (!write_all(file.get(), key_text)) {
            file_size_signal.discard_pending();
            return failed(Failure::not_written);
        }
    }
    if (::fsync(file.get()) != 0) {
        return failed(Failure::not_written);
    }

    if (kind == FileKind::unnamed) {
        // Where there is no key file yet, the synced file takes its name at once. Otherwise it
        // gets a temporary name, only for the moment until the rename below.
        if (existing == nullptr) {
            if (link_unnamed(file.get(), folder, place.name.c_str())) {
                sync_folder(folder);
                return {true, std::nullopt};
            }
            if (errno != EEXIST) {
                return errno == ENOENT ? Attempt{} : failed(failure_creating(errno));
            }
            // Another window made a key file meanwhile: this one replaces it, as it would a
            // moment later.
        }
        bool linked = false;
        for (int i = 0; i < name_attempts && !linked; ++i) {
            temp_name = temporary_name(place.name);
            linked = link_unnamed(file.get(), folder, temp_name.c_str());
            if (!linked && errno != EEXIST) {
                const int error = errno;
                temp_name.clear();
                return error == ENOENT ? Attempt{} : failed(failure_creating(error));
            }
        }
        if (!linked) {
            temp_name.clear();
            return failed(Failure::not_written);
        }
    }
    if (!file.close()) {
        return failed(Failure::not_written);
    }
    if (::renameat(folder, temp_name.c_str(), folder, place.name.c_str()) != 0) {
        return failed(failure_replacing(errno));
    }
    sync_folder(folder);
    return {true, std::nullopt};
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
        Attempt attempt = replace_with_new_file(place, replaced, key_text, FileKind::unnamed);
        if (!attempt.done && !attempt.failure) {
            attempt = replace_with_new_file(place, replaced, key_text, FileKind::named);
        }
        if (attempt.done) {
            return {};
        }
        const Failure failure = attempt.failure.value_or(Failure::not_written);
        // Where no new file can be made beside the key file, or it can't have the file's group,
        // this user's key file is written in place, as a plain create-or-truncate write would.
        const bool no_new_file = failure == Failure::folder_not_writable || attempt.group_not_kept;
        if (!exists || !no_new_file) {
            return failure;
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
