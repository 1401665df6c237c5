// Writing the key into this user's existing key file in place: a plain create-or-truncate write,
// ordered so that a kill or failure at any step leaves one whole key.

#include "core/key_file_in_place.h"

#include "core/file_descriptor.h"
#include "core/secret_bytes.h"
#include "core/write_signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace sealwright::detail {

using Failure = KeyFileWriteFailure;

namespace {

// Writes bytes at offset; gives how many were written before a failure (all of them on success).
std::size_t write_at(int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                         offset + static_cast<off_t>(done));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (written == 0) {
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

// Reads the whole file fd, which is size bytes long; false on a read error or another size.
[[nodiscard]] bool read_whole(int fd, SecretBytes& into, std::size_t size) {
    into.resize(size + 1); // one byte more, to notice a file that grew
    std::size_t filled = 0;
    while (filled < into.size()) {
        const ssize_t got =
            ::pread(fd, into.data() + filled, into.size() - filled, static_cast<off_t>(filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    into.resize(filled);
    return filled == size;
}

// Opens name in folder for writing; gives the failure when it can't be opened.
[[nodiscard]] std::optional<Failure> open_for_writing(int folder, const std::string& name,
                                                      Fd& file) {
    // O_NOFOLLOW: the name was checked as a regular file, and a link put there since is not
    // followed. O_NONBLOCK: a FIFO put there since does not hang the call.
    file =
        Fd(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.valid()) {
        return std::nullopt;
    }
    switch (errno) {
    case EROFS:
        return Failure::folder_not_writable;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return Failure::file_not_writable;
    case ELOOP:
    case EISDIR:
    case ENXIO:
        return Failure::not_a_file;
    default:
        return Failure::not_written;
    }
}

// Whether the open file is still the one found, and this user's own.
[[nodiscard]] std::optional<Failure> check_same_own_file(int fd, const struct stat& existing,
                                                         struct stat& opened) {
    if (::fstat(fd, &opened) != 0) {
        return Failure::not_written;
    }
    if (!S_ISREG(opened.st_mode) || opened.st_dev != existing.st_dev ||
        opened.st_ino != existing.st_ino) {
        return Failure::not_a_file; // something else was put in the file's place meanwhile
    }
    if (opened.st_uid != ::geteuid()) {
        return Failure::file_of_another_user;
    }
    return std::nullopt;
}

// Whether another process has the file open: a write lease is granted only to the one holder of
// a file. Where leases aren't available (some file systems), nothing can be told. The lease is
// given back at once; should another process open the file in that moment, the kernel tells the
// holder with a signal, SIGIO unless set otherwise, which would end this process: SIGURG, which
// is ignored unless handled, is asked for instead.
[[nodiscard]] bool open_elsewhere(int fd) {
    if (::fcntl(fd, F_SETSIG, SIGURG) != 0) {
        return false;
    }
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
        return errno == EAGAIN || errno == EBUSY;
    }
    (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
    return false;
}

// Makes the file owner-only, so that no one else may open it from now on, where no one else
// may already read it: its mode let neither group nor others read it, and no other process has it
// open (those who could open it before have it open now, or were allowed by its mode), and it is
// no larger than a key file. Otherwise the file is left as it was.
[[nodiscard]] std::optional<Failure> make_private(int fd, const struct stat& opened) {
    constexpr mode_t others_may_read = S_IRGRP | S_IROTH;
    if ((opened.st_mode & others_may_read) != 0 ||
        opened.st_size > static_cast<off_t>(key_file_max_size)) {
        return Failure::not_private;
    }
    const mode_t old_mode = opened.st_mode & 07777;
    constexpr mode_t owner_only = S_IRUSR | S_IWUSR;
    if (old_mode != owner_only && ::fchmod(fd, owner_only) != 0) {
        return Failure::file_not_writable;
    }
    if (open_elsewhere(fd)) {
        if (old_mode != owner_only) {
            (void)::fchmod(fd, old_mode); // best effort: nothing was written
        }
        return Failure::not_private;
    }
    return std::nullopt;
}

// The key followed by blanks up to the old file's length, so that the file reads as the new key
// before the cut as after it.
[[nodiscard]] SecretBytes padded_key(std::string_view key_text, std::size_t old_size) {
    SecretBytes padded(std::max(old_size, key_text.size()), ' ');
    std::copy(key_text.begin(), key_text.end(), padded.begin());
    return padded;
}

// Puts the saved old content back after written bytes of the new one went in, and gives the
// file its old length again; false when that fails. Where the old bytes can't be written back,
// the file is not cut either: a cut would leave less of either key.
[[nodiscard]] bool put_back(int fd, const SecretBytes& old_content, std::size_t written,
                            FileSizeSignalBlock& file_size_signal) {
    const std::size_t overwritten = std::min(written, old_content.size());
    const bool rewritten =
        write_at(fd, as_view(old_content).substr(0, overwritten), 0) == overwritten;
    struct stat now = {};
    const bool restored = rewritten && ::fstat(fd, &now) == 0 &&
                          (now.st_size == static_cast<off_t>(old_content.size()) ||
                           ::ftruncate(fd, static_cast<off_t>(old_content.size())) == 0);
    // Best effort: the old bytes are in the file now, and this only hardens them.
    (void)::fsync(fd);
    file_size_signal.discard_pending();
    return restored;
}

} // namespace

std::optional<Failure> write_key_in_place(int folder, const std::string& name,
                                          const struct stat& existing, std::string_view key_text) {
    Fd file(-1);
    if (const auto failure = open_for_writing(folder, name, file)) {
        return failure;
    }
    struct stat opened = {};
    if (const auto failure = check_same_own_file(file.get(), existing, opened)) {
        return failure;
    }
    if (const auto failure = make_private(file.get(), opened)) {
        return failure;
    }
    const auto old_size = static_cast<std::size_t>(opened.st_size);
    SecretBytes old_content;
    if (!read_whole(file.get(), old_content, old_size)) {
        return Failure::not_written;
    }

    FileSizeSignalBlock file_size_signal;
    const SecretBytes padded = padded_key(key_text, old_size);
    const std::size_t written = write_at(file.get(), as_view(padded), 0);
    if (written != padded.size() || ::fsync(file.get()) != 0) {
        return put_back(file.get(), old_content, written, file_size_signal)
                   ? Failure::not_written
                   : Failure::old_key_not_restored;
    }
    // The new key is whole and synced: what follows only takes the blanks away.
    if (old_size > key_text.size() &&
        ::ftruncate(file.get(), static_cast<off_t>(key_text.size())) == 0) {
        (void)::fsync(file.get());
    }
    (void)file.close();
    return std::nullopt;
}

} // namespace sealwright::detail
