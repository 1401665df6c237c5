// The key derived from a personal word, and the key file that keeps it.

#include "core/key_file.h"

#include "core/base64url_detail.h"
#include "core/fernet.h"

#include <cerrno>
#include <fcntl.h>
#include <openssl/evp.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sealwright {
namespace fs = std::filesystem;

namespace {

// A file descriptor that is closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) noexcept : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int get() const noexcept { return fd_; }
    [[nodiscard]] bool valid() const noexcept { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded; a failed close can mean lost data.
    [[nodiscard]] bool close() noexcept {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

// Whether the symbolic link at link may be followed to write a key. In a folder that everyone
// may write to and that keeps its entries to their owners (the sticky bit, as on /tmp), a link
// that neither this user nor the folder's owner made may have been planted by another user to
// have the key written over one of this user's files. The kernel refuses to follow such links
// in open (protected_symlinks); the links here are read one by one, so the rule is kept here.
[[nodiscard]] bool may_follow(const fs::path& link) {
    struct stat link_info = {};
    struct stat folder_info = {};
    const fs::path folder = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    if (::lstat(link.c_str(), &link_info) != 0 || ::stat(folder.c_str(), &folder_info) != 0) {
        return false;
    }
    const bool shared_sticky_folder =
        (folder_info.st_mode & S_ISVTX) != 0 && (folder_info.st_mode & S_IWOTH) != 0;
    return !shared_sticky_folder || link_info.st_uid == ::geteuid() ||
           link_info.st_uid == folder_info.st_uid;
}

// The file that path finally names, following every symbolic link on the way, also one whose
// target does not exist yet. Replacing this file keeps the links in place.
[[nodiscard]] bool resolve_links(fs::path& path) {
    constexpr int max_links = 40; // as the kernel's own limit
    for (int i = 0; i < max_links; ++i) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return !error || error == std::errc::no_such_file_or_directory;
        }
        if (!may_follow(path)) {
            return false;
        }
        fs::path target = fs::read_symlink(path, error);
        if (error) {
            return false;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return false;
}

// Whether the file at target, which is no symbolic link, may be replaced by a new key file:
// when there is none yet, or when it is a regular file that this process may write. Writing in
// place would fail on a file without write permission, and would write into a device or FIFO;
// the rename would quietly take either away. Neither may happen to what the user put there.
[[nodiscard]] bool may_replace(const fs::path& target) {
    struct stat info = {};
    if (::lstat(target.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    // The program runs with its real user and group, so access() asks about the right ones.
    return S_ISREG(info.st_mode) && ::access(target.c_str(), W_OK) == 0;
}

// Flushes a directory's entries to disk, so that a rename in it survives a power cut.
void sync_directory(const fs::path& directory) {
    Fd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        (void)::fsync(dir.get()); // the new file is in place already; this only hardens it
    }
}

} // namespace

Result<SecretBytes, DeriveFailed> derive_key(std::string_view word_utf8) {
    SecretBytes derived(FernetKey::size);
    if (PKCS5_PBKDF2_HMAC(word_utf8.data(), static_cast<int>(word_utf8.size()),
                          reinterpret_cast<const unsigned char*>(key_salt.data()),
                          static_cast<int>(key_salt.size()), key_iterations, EVP_sha256(),
                          static_cast<int>(derived.size()),
                          reinterpret_cast<unsigned char*>(derived.data())) != 1) {
        return DeriveFailed{};
    }
    SecretBytes key_text;
    key_text.reserve(FernetKey::text_size);
    detail::base64url_encode_to(as_bytes(as_view(derived)), key_text);
    return key_text;
}

Result<void, KeyFileUnwritable> write_key_file(std::string_view key_text, const fs::path& path) {
    fs::path target = path;
    if (!resolve_links(target) || !may_replace(target)) {
        return KeyFileUnwritable{};
    }
    // The new content goes to a fresh file beside the target, which then replaces the target
    // in one rename: a failure at any point leaves the old key file as it was.
    const fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string temp_name = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd file(::mkstemp(temp_name.data()));
    if (!file.valid()) {
        return KeyFileUnwritable{};
    }
    // mkstemp creates the file as 0600 less the umask; set it to exactly 0600.
    const bool written = ::fchmod(file.get(), S_IRUSR | S_IWUSR) == 0 &&
                         write_all(file.get(), key_text) && ::fsync(file.get()) == 0 &&
                         file.close() && ::rename(temp_name.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temp_name.c_str());
        return KeyFileUnwritable{};
    }
    sync_directory(directory);
    return {};
}

bool key_file_present(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

Result<SecretBytes, KeyFileReadFailure> read_key_file(const fs::path& path) {
    // O_NONBLOCK: a FIFO put in the file's place must not hang the caller; it is refused below.
    Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) {
        return KeyFileReadFailure::unreadable;
    }
    struct stat info = {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return KeyFileReadFailure::unreadable;
    }
    if (info.st_size > static_cast<off_t>(key_file_max_size)) {
        return KeyFileReadFailure::too_large;
    }
    // One byte more than the bound, so that a file that grew since fstat is still told apart.
    SecretBytes content(key_file_max_size + 1);
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(file.get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return KeyFileReadFailure::unreadable;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > key_file_max_size) {
        return KeyFileReadFailure::too_large;
    }
    content.resize(filled);
    return content;
}

} // namespace sealwright
