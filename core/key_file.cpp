// The key derived from a personal word, and reading the key file back.

#include "core/key_file.h"

#include "core/base64url_detail.h"
#include "core/fernet.h"
#include "core/file_descriptor.h"
#include "core/libcrypto_functions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sealwright {
namespace fs = std::filesystem;

using detail::Fd;

Result<SecretBytes, DeriveFailed> derive_key(std::string_view word_utf8) {
    const libcrypto::Functions* crypto = libcrypto::functions();
    if (crypto == nullptr) {
        return DeriveFailed{};
    }
    SecretBytes derived(FernetKey::size);
    if (crypto->PKCS5_PBKDF2_HMAC(word_utf8.data(), static_cast<int>(word_utf8.size()),
                                  reinterpret_cast<const unsigned char*>(key_salt.data()),
                                  static_cast<int>(key_salt.size()), key_iterations,
                                  crypto->EVP_sha256(), static_cast<int>(derived.size()),
                                  reinterpret_cast<unsigned char*>(derived.data())) != 1) {
        return DeriveFailed{};
    }
    SecretBytes key_text;
    key_text.reserve(FernetKey::text_size);
    detail::base64url_encode_to(as_bytes(as_view(derived)), key_text);
    return key_text;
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
