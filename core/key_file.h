// The key derived from a personal word, and the key file that keeps it.
#pragma once

#include "core/result.h"
#include "core/secret_bytes.h"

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
// The key file could not be read.
struct KeyFileUnreadable {};
// The key file could not be written; the old one, if any, is unchanged.
struct KeyFileUnwritable {};

// Derives the 44-character key text from the word's UTF-8 bytes with PBKDF2-HMAC-SHA256.
// The word is used exactly as given: no trimming, no case folding, no normalisation.
[[nodiscard]] Result<SecretBytes, DeriveFailed> derive_key(std::string_view word_utf8);

// Replaces the key file atomically with key_text. The file is owner-only from the moment it
// exists. Where path is a symbolic link, the file it points to is replaced.
[[nodiscard]] Result<void, KeyFileUnwritable>
write_key_file(std::string_view key_text, const std::filesystem::path& path = key_file_name);

// True when path names a regular file, following symbolic links.
[[nodiscard]] bool key_file_present(const std::filesystem::path& path = key_file_name);

// The key file's whole content, unchecked.
[[nodiscard]] Result<SecretBytes, KeyFileUnreadable>
read_key_file(const std::filesystem::path& path = key_file_name);

} // namespace sealwright
