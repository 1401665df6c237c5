#include "core/key_file_replace.h"

#include "core/file_descriptor.h"
#include "core/key_file_leftovers.h"
#include "core/write_signals.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sealwright::detail {

using Failure = KeyFileWriteFailure;

namespace {

// How many names are tried before a taken name counts as a failure.
constexpr int name_attempts = 100;

[[nodiscard]] bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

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

// The file system (or the kernel) makes no unnamed files, or one can't be given a name, as
// where /proc is missing: a try with a named file may still succeed.
struct NoUnnamedFile {};
using Outcome = std::variant<Replaced, OwnershipNotKept, Failure, NoUnnamedFile>;
// What a step gives: nullopt to go on to the next step, or the try's outcome.
using Step = std::optional<Outcome>;

// The new file while the key goes into it: its descriptor, held locked, and, while it has one,
// its temporary name in the key file's folder. Unless the file was put in the key file's place,
// the temporary name goes with it, so that no copy of the key is left beside the key file; a
// kill leaves the name to the next writer's remove_leftovers.
class NewFile {
public:
    explicit NewFile(int folder) noexcept : folder_(folder) {}
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!temp_name.empty()) {
            (void)::unlinkat(folder_, temp_name.c_str(), 0);
        }
        // The key is synced before the rename already: a failed close loses nothing.
        (void)fd.close();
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

// Step one for an unnamed file: one in the key file's folder, owner-only and locked.
[[nodiscard]] Step open_unnamed(NewFile& file, const std::string& /*key_file_name*/) {
    file.fd = Fd(::openat(file.folder(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.fd.valid()) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            return NoUnnamedFile{}; // no unnamed files on this file system (or this kernel)
        }
        return failure_creating(errno);
    }
    // No one else can reach a file without a name: the lock can't be taken already.
    (void)hold_new_file(file.fd.get());
    return std::nullopt;
}

// Whether name in folder is still the file fd.
[[nodiscard]] bool still_named(int folder, const std::string& name, int fd) {
    struct stat named = {};
    struct stat opened = {};
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// Step one for a named file: one under a temporary name beside the key file, owner-only and
// locked. Another writer's remove_leftovers may take a new name in the moment before its lock;
// a name lost so is given up for another.
[[nodiscard]] Step open_named(NewFile& file, const std::string& key_file_name) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int i = 0; i < name_attempts; ++i) {
        std::string temp_name = temporary_name(key_file_name);
        Fd fd(::openat(file.folder(), temp_name.c_str(), flags, S_IRUSR | S_IWUSR));
        if (!fd.valid()) {
            if (errno != EEXIST) {
                return failure_creating(errno);
            }
            continue;
        }
        if (hold_new_file(fd.get()) && still_named(file.folder(), temp_name, fd.get())) {
            file.fd = std::move(fd);
            file.temp_name = std::move(temp_name);
            return std::nullopt;
        }
    }
    return Failure::not_written;
}

// Step two: the new file gets exactly 0600, whatever the umask, and the ownership asked for.
[[nodiscard]] Step set_ownership(const NewFile& file, const NewFileOwnership& ownership) {
    const int fd = file.fd.get();
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        return Failure::not_written;
    }
    if (!ownership.user && !ownership.group) {
        return std::nullopt;
    }
    struct stat made = {};
    if (::fstat(fd, &made) != 0) {
        return Failure::not_written;
    }
    const uid_t user = ownership.user.value_or(made.st_uid);
    const gid_t group = ownership.group.value_or(made.st_gid);
    if ((user != made.st_uid || group != made.st_gid) && ::fchown(fd, user, group) != 0) {
        if (errno != EPERM && errno != EINVAL) {
            return Failure::not_written;
        }
        return OwnershipNotKept{};
    }
    return std::nullopt;
}

// Step three: the key goes in and is synced.
[[nodiscard]] Step write_and_sync(const NewFile& file, std::string_view key_text) {
    {
        FileSizeSignalBlock file_size_signal;
        if (!write_all(file.fd.get(), key_text)) {
            file_size_signal.discard_pending();
            return Failure::not_written;
        }
    }
    if (::fsync(file.fd.get()) != 0) {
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

// Step four: the synced file takes the key file's name, name, by a rename over it; an unnamed
// file first gets a temporary name. Where there is no key file yet, an unnamed file takes the
// name at once.
[[nodiscard]] Outcome put_in_place(NewFile& file, const std::string& name, bool exists) {
    const int folder = file.folder();
    const bool unnamed = !file.has_name();
    if (unnamed && !exists) {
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
    if (::renameat(folder, file.temp_name.c_str(), folder, name.c_str()) != 0) {
        return failure_replacing(errno);
    }
    file.became_key_file();
    sync_folder(folder);
    return Replaced{};
}

using OpenStep = Step (*)(NewFile& file, const std::string& key_file_name);

// One try with a new file opened by open.
[[nodiscard]] Outcome try_new_file(int folder, const std::string& name, bool exists,
                                   const NewFileOwnership& ownership, std::string_view key_text,
                                   OpenStep open) {
    NewFile file(folder);
    if (const Step stop = open(file, name)) {
        return *stop;
    }
    if (const Step stop = set_ownership(file, ownership)) {
        return *stop;
    }
    if (const Step stop = write_and_sync(file, key_text)) {
        return *stop;
    }
    return put_in_place(file, name, exists);
}

} // namespace

ReplaceOutcome replace_with_new_file(int folder, const std::string& name, bool exists,
                                     const NewFileOwnership& ownership, std::string_view key_text) {
    Outcome outcome = try_new_file(folder, name, exists, ownership, key_text, open_unnamed);
    if (std::holds_alternative<NoUnnamedFile>(outcome)) {
        outcome = try_new_file(folder, name, exists, ownership, key_text, open_named);
    }
    return std::visit(
        [](const auto& ended) -> ReplaceOutcome {
            if constexpr (std::is_same_v<std::decay_t<decltype(ended)>, NoUnnamedFile>) {
                return Failure::not_written; // a named file never gives this
            } else {
                return ended;
            }
        },
        outcome);
}

} // namespace sealwright::detail
