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
// Why the key file could not be written. Except for old_key_not_restored, the old key file, if
// any, holds its old bytes whole in every case, and nothing is left beside it.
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
    not_private,          // the key file could only be written in place, but others may read
                          // it, another process has it open, or it is larger than any key file
    folder_missing,       // the key file's folder was deleted while the program ran
    old_key_not_restored, // writing the new key into the file failed, and so did putting the
                          // old bytes back: the file may hold neither key
};

// Derives the 44-character key text from the word's UTF-8 bytes with PBKDF2-HMAC-SHA256.
// The word is used exactly as given: no trimming, no case folding, no normalisation.
[[nodiscard]] Result<SecretBytes, DeriveFailed> derive_key(std::string_view word_utf8);

// Replaces the key file with key_text: after any failure, and whenever the process ends, the
// file holds its old bytes whole or the new key whole (in place, perhaps followed by blanks that
// the key parser skips), and the failure kind says which. Once the new key is whole and synced,
// nothing that fails afterwards is reported as a failure.
//
// The new key goes into a new file, owner-only (0600) from the moment it exists, that is synced
// and then renamed over the key file. The new file belongs to the user who runs the program and,
// where it replaces that user's key file, keeps that file's group. One exception: a key file
// that is a regular file, not reached through a link, whose owner also owns its folder (root, by
// sudo, in a person's own folder) stays that owner's, with its group. Where path is a symbolic
// link, the file it points to is replaced, but only a link that this user made is followed. Only
// a regular file that this process may write is replaced: a device, FIFO, socket or directory in
// its place, or a key file made read-only, is left as it is.
//
// Where no new file can take the key file's place but this user's own key file can be written
// (its folder isn't writable, or it has other names that must get the new key too), the key is
// written into that file in place; but only when no one else may already read it: not when its
// mode lets group or others read it, nor while another process holds it open, nor when it is
// larger than key_file_max_size. The file is made owner-only first; the key then overwrites its
// start and blanks the rest, it is synced, and only then cut to the key's length. A write or sync
// that fails puts the old bytes back. The key is never written into a file of another user.
//
// The new file is unnamed (O_TMPFILE) while the key goes in, and gets a temporary name beside
// the key file (".crypter.key." and six letters) only for the moment of the rename; where the file
// system has no unnamed files, it has that name from the start. A temporary name that a killed
// write left behind is removed by the next call: one of that pattern, a regular 0600 file of this
// user's that no living writer holds locked. SIGTERM, SIGINT and SIGHUP that arrive meanwhile are
// held until the key file is whole and then raised again. A file-size limit makes the write fail
// with not_written; it never raises SIGXFSZ.
[[nodiscard]] Result<void, KeyFileWriteFailure>
write_key_file(std::string_view key_text, const std::filesystem::path& path = key_file_name);

// True when path names a regular file, following symbolic links.
[[nodiscard]] bool key_file_present(const std::filesystem::path& path = key_file_name);

// The key file's whole content, unchecked, when it is a regular file of at most
// key_file_max_size bytes. Nothing larger than that bound is ever read or allocated.
[[nodiscard]] Result<SecretBytes, KeyFileReadFailure>
read_key_file(const std::filesystem::path& path = key_file_name);

} // namespace sealwright
