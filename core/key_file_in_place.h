// Writing the key into this user's existing key file in place, where it can't be replaced.
#pragma once

#include "core/key_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace sealwright::detail {

// Writes key_text into the regular file name in folder, which fstatat found as existing. The
// file must still be that file, belong to the user who runs the program, and be private: no
// read permission for group or others, no other process holding it open, no larger than
// key_file_max_size (else not_private, with the file untouched).
//
// Every state that a kill can leave reads as one key: the file is made owner-only, its whole
// old content is saved, then one write puts the key at its start and blanks over the rest of
// its old length (the key parser skips blanks), the file is synced, and only then cut to the
// key's length and synced again. Where the write or the first sync fails, the saved bytes are
// put back and the old length restored (not_written); where that fails too,
// old_key_not_restored. A failure after the first sync is not one: the new key is whole. Gives
// nullopt when the key is in place.
[[nodiscard]] std::optional<KeyFileWriteFailure> write_key_in_place(int folder,
                                                                    const std::string& name,
                                                                    const struct stat& existing,
                                                                    std::string_view key_text);

} // namespace sealwright::detail
