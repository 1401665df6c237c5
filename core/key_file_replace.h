// Replacing the key file with a new file, atomically: the rename puts the new key in place whole,
// or the old file stays.
#pragma once

#include "core/key_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <variant>

namespace sealwright::detail {

// Who the new file belongs to. Unset: the running user, and the group that a new file gets.
struct NewFileOwnership {
    std::optional<uid_t> user;
    std::optional<gid_t> group;
};

// How a replacement ended.
struct Replaced {};         // the new file is the key file now
struct OwnershipNotKept {}; // the new file can't be given the ownership asked for; nothing of
                            // it is left, and the old file is as it was
using ReplaceOutcome = std::variant<Replaced, OwnershipNotKept, KeyFileWriteFailure>;

// Writes key_text to a new owner-only (0600) file in folder with the given ownership, syncs it
// and renames it over name (or gives it that name, where exists is false). The new file is
// unnamed until the rename where the file system allows, and held locked against
// remove_leftovers for as long as it has a temporary name. On any failure, nothing of the new
// file is left and the old file is untouched; a failure after the rename (closing the synced
// file, syncing the folder) is not one.
[[nodiscard]] ReplaceOutcome replace_with_new_file(int folder, const std::string& name, bool exists,
                                                   const NewFileOwnership& ownership,
                                                   std::string_view key_text);

} // namespace sealwright::detail
