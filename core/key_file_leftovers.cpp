#include "core/key_file_leftovers.h"

#include "core/file_descriptor.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sealwright::detail {

namespace {

constexpr std::string_view name_letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t random_letters = 6;

std::string temporary_prefix(std::string_view name) {
    std::string prefix = ".";
    prefix += name;
    prefix += '.';
    return prefix;
}

// The names in folder (a descriptor that may be O_PATH) that have the temporary form for name.
std::vector<std::string> temporary_names_in(int folder, std::string_view name) {
    std::vector<std::string> found;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return found;
    }
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return found;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (is_temporary_name(entry->d_name, name)) {
            found.emplace_back(entry->d_name);
        }
    }
    ::closedir(entries);
    return found;
}

} // namespace

std::string temporary_name(std::string_view name) {
    unsigned char random[random_letters] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        // Only the name's uniqueness matters, and the callers retry a name that is taken.
        const auto mixed = static_cast<unsigned long>(::getpid()) ^
                           static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&random));
        for (std::size_t i = 0; i < sizeof random; ++i) {
            random[i] = static_cast<unsigned char>(mixed >> (8 * i));
        }
    }
    std::string temp = temporary_prefix(name);
    for (const unsigned char byte : random) {
        temp += name_letters[byte % name_letters.size()];
    }
    return temp;
}

bool is_temporary_name(std::string_view entry, std::string_view name) {
    const std::string prefix = temporary_prefix(name);
    if (entry.size() != prefix.size() + random_letters || !entry.starts_with(prefix)) {
        return false;
    }
    entry.remove_prefix(prefix.size());
    return entry.find_first_not_of(name_letters) == std::string_view::npos;
}

bool hold_new_file(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            // A file system without flock can't tell writers apart: a lock that can't be had
            // for that reason doesn't stop this writer, only a lock that another one holds.
            return errno != EWOULDBLOCK;
        }
    }
    return true;
}

void remove_leftovers(int folder, std::string_view name, uid_t also_owner) {
    for (const std::string& temp : temporary_names_in(folder, name)) {
        // O_NOFOLLOW and O_NONBLOCK: a link or FIFO of that name is not this program's.
        const Fd file(::openat(folder, temp.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info = {};
        if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            (info.st_mode & 07777) != (S_IRUSR | S_IWUSR) ||
            (info.st_uid != ::geteuid() && info.st_uid != also_owner)) {
            continue;
        }
        // A writer that lives holds its new file locked; only an unheld one is a leftover.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        // The name must still be the file just checked, not one put there since.
        struct stat named = {};
        if (::fstatat(folder, temp.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == info.st_dev && named.st_ino == info.st_ino) {
            (void)::unlinkat(folder, temp.c_str(), 0);
        }
    }
}

} // namespace sealwright::detail
