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
// No key file is ever larger than this: a key text is 44 bytes, with ample room for blanks and
// line ends that a hand edit may add, which the key parser skips. A larger file is not read.
inline constexpr std::size_t key_file_max_size = 64 * 1024;

// Why the key file could not be read.
enum class KeyFileReadFailure {
    unreadable, // missing, not a regular file, not permitted, or a read error
    too_large,  // larger than key_file_max_size, so it holds no key
};
// Why the key file could not be written. The old key file, if any, holds its old key in every
// case, and nothing is left beside it.
enum class KeyFileWriteFailure {
    folder_not_writable,  // no file can be made in the key file's folder (no permission, a
                          // read-only file system, a folder that isn't there), and there is no
                          // key file of this user's to write in its place
    file_not_writable,    // the key file is there, but this process may not write it
    not_a_file,           // a folder, device, FIFO or socket stands where the key file goes
    not_replaceable,      // the key file can't be replaced where it stands: a mount point
    link_of_another_user, // the key file's name is a symbolic link that another user made
    file_of_another_user, // the key file belongs to another user and can only be written in
                          // place (its folder isn't writable, or it has other names)
    shared_hard_link,     // the key file has other names (hard links) and lies in a folder of
                          // another user, who may have linked it there
    not_written,          // writing or syncing the new key failed: a full disk, a file-size
                          // limit, an input/output error
};

// Derives the 44-character key text from the word's UTF-8 bytes with PBKDF2-HMAC-SHA256.
// The word is used exactly as given: no trimming, no case folding, no normalisation.
[[nodiscard]] Result<SecretBytes, DeriveFailed> derive_key(std::string_view word_utf8);

// Replaces the key file atomically with key_text: the file holds the old key or the new one,
// whole, whatever fails and whenever the process ends. The new file belongs to the user who runs
// the program and is owner-only (0600) from the moment it exists; where it replaces this user's
// key file, it keeps that file's group. Where path is a symbolic link, the file it points to is
// replaced, but only a link that this user made is followed. Only a regular file that this
// process may write is replaced: a device, FIFO, socket or directory in its place, or a key file
// made read-only, is left as it is.
//
// Where the replacement can't be made but this user's own key file can be written (its folder
// isn't writable, it has other names that must get the new key too, or its group can't be given
// to a new file), the key is written into that file in place: made owner-only first, then
// overwritten, cut to the key's length and synced. A write that fails midway puts the old bytes
// back. The key is never written into a file of another user.
//
// The new key is written to an unnamed file (O_TMPFILE) that is synced before it gets a name, so
// that no copy of the key is left beside the key file if the process is killed or the power
// fails. Only where the file system has no unnamed files is it written under a temporary name
// beside the key file, which a kill or power cut at that moment would leave behind. SIGTERM,
// SIGINT and SIGHUP that arrive meanwhile are held until the key file is whole and then raised
// again. A file-size limit makes the write fail with not_written; it never raises SIGXFSZ.
[[nodiscard]] Result<void, KeyFileWriteFailure>
write_key_file(std::string_view key_text, const std::filesystem::path& path = key_file_name);

// True when path names a regular file, following symbolic links.
[[nodiscard]] bool key_file_present(const std::filesystem::path& path = key_file_name);

// The key file's whole content, unchecked, when it is a regular file of at most
// key_file_max_size bytes. Nothing larger than that bound is ever read or allocated.
[[nodiscard]] Result<SecretBytes, KeyFileReadFailure>
read_key_file(const std::filesystem::path& path = key_file_name);

} // namespace sealwright
