// The key derived from a personal word, and the key file that keeps it.
#pragma once

#include "core/result.h"
#include "core/secret_bytes.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace sealwright {

// The key file's name, resolved against the working directory.
inline constexpr std::string_view key_file_name = "crypter.key";

// The derivation's fixed parameters. Every key file ever written depends on them.
inline constexpr std::string_view key_salt = "tavo_";
inline constexpr int key_iterations = 100000;

// The crypto library could not run the derivation (out of memory, in practice).
struct DeriveFailed {};
// No key file is ever larger than this: a key text is 44 bytes, with room to spare for blanks
// and line ends that a hand edit may add. A larger file is not read.
inline constexpr std::size_t key_file_max_size = 4096;

// Why the key file could not be read.
enum class KeyFileReadFailure {
    unreadable, // missing, not a regular file, not permitted, or a read error
    too_large,  // larger than key_file_max_size, so it holds no key
};
// The key file could not be written; the old one, if any, is unchanged. This is also the
// answer when the key file's place holds something other than a regular file, or a key file
// that this process may not write.
struct KeyFileUnwritable {};

// Derives the 44-character key text from the word's UTF-8 bytes with PBKDF2-HMAC-SHA256.
// The word is used exactly as given: no trimming, no case folding, no normalisation.
[[nodiscard]] Result<SecretBytes, DeriveFailed> derive_key(std::string_view word_utf8);

// Replaces the key file atomically with key_text. The file is owner-only from the moment it
// exists. Where path is a symbolic link, the file it points to is replaced, unless the link lies
// in a shared sticky folder (such as /tmp) and was made by another user. Only a regular file
// that this process may write is replaced: a device, FIFO, socket or directory in its place,
// or a key file made read-only, is left as it is.
[[nodiscard]] Result<void, KeyFileUnwritable>
write_key_file(std::string_view key_text, const std::filesystem::path& path = key_file_name);

// True when path names a regular file, following symbolic links.
[[nodiscard]] bool key_file_present(const std::filesystem::path& path = key_file_name);

// The key file's whole content, unchecked, when it is a regular file of at most
// key_file_max_size bytes. Nothing larger than that bound is ever read or allocated.
[[nodiscard]] Result<SecretBytes, KeyFileReadFailure>
read_key_file(const std::filesystem::path& path = key_file_name);

} // namespace sealwright
