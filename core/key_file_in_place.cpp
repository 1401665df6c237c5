// Writing the key into this user's existing key file in place: a plain create-or-truncate write,
// made safe against a write that stops midway.

#include "core/key_file_in_place.h"

#include "core/file_descriptor.h"
#include "core/secret_bytes.h"
#include "core/write_signals.h"

#include <algorithm>
#include <cerrno>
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

// Reads up to size bytes from the start of fd; false on a read error.
[[nodiscard]] bool read_start(int fd, SecretBytes& into, std::size_t size) {
    into.resize(size);
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got =
            ::pread(fd, into.data() + filled, size - filled, static_cast<off_t>(filled));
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
    return true;
}

} // namespace

std::optional<Failure> write_key_in_place(int folder, const std::string& name,
                                          const struct stat& existing, std::string_view key_text) {
    // O_NOFOLLOW: the name was checked as a regular file, and a link put there since is not
    // followed. O_NONBLOCK: a FIFO put there since does not hang the call.
    Fd file(
        ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) {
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
    struct stat opened = {};
    if (::fstat(file.get(), &opened) != 0) {
        return Failure::not_written;
    }
    if (!S_ISREG(opened.st_mode) || opened.st_dev != existing.st_dev ||
        opened.st_ino != existing.st_ino) {
        return Failure::not_a_file; // something else was put in the file's place meanwhile
    }
    if (opened.st_uid != ::geteuid()) {
        return Failure::file_of_another_user;
    }
    // Owner-only before the key goes in, so that no other user may open it from now on.
    if ((opened.st_mode & 07777) != (S_IRUSR | S_IWUSR) &&
        ::fchmod(file.get(), S_IRUSR | S_IWUSR) != 0) {
        return Failure::file_not_writable;
    }
    // The old bytes that the key overwrites, to put back should the write fail.
    SecretBytes old_start;
    if (!read_start(file.get(), old_start, key_text.size())) {
        return Failure::not_written;
    }
    const off_t old_size = opened.st_size;

    FileSizeSignalBlock file_size_signal;
    const auto put_back = [&](std::size_t overwritten) {
        const std::size_t restorable = std::min(overwritten, old_start.size());
        (void)write_at(file.get(), as_view(old_start).substr(0, restorable), 0);
        struct stat now = {};
        // Best effort: the write has failed already, and this is what can still be mended.
        if (::fstat(file.get(), &now) == 0 && now.st_size != old_size &&
            ::ftruncate(file.get(), old_size) != 0) {
            file_size_signal.discard_pending();
        }
        (void)::fsync(file.get());
        file_size_signal.discard_pending();
        return Failure::not_written;
    };
    const std::size_t written = write_at(file.get(), key_text, 0);
    if (written != key_text.size()) {
        return put_back(written);
    }
    if (old_size > static_cast<off_t>(key_text.size()) &&
        ::ftruncate(file.get(), static_cast<off_t>(key_text.size())) != 0) {
        return put_back(written);
    }
    if (::fsync(file.get()) != 0) {
        return put_back(written);
    }
    if (!file.close()) {
        return Failure::not_written;
    }
    return std::nullopt;
}

} // namespace sealwright::detail
