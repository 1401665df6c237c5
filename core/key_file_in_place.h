// Writing the key into this user's existing key file in place, where it can't be replaced.
#pragma once

#include "core/key_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace sealwright::detail {

// Writes key_text into the regular file name in folder, which fstatat found as existing. The
// file must still be that file and belong to the user who runs the program. It is made
// owner-only (0600) before the key goes in; then the key overwrites its start, the rest is cut
// off and the file is synced. When a step fails, the bytes overwritten so far are put back, so
// the file keeps its old content whole (its permissions stay owner-only). Gives nullopt when the
// key is in place.
[[nodiscard]] std::optional<KeyFileWriteFailure> write_key_in_place(int folder,
                                                                    const std::string& name,
                                                                    const struct stat& existing,
                                                                    std::string_view key_text);

} // namespace sealwright::detail
