// The temporary names under which a new key file waits for its rename, and the removal of those
// that a killed write left behind.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace sealwright::detail {

// A fresh temporary name for a new file beside the key file name: "." + name + "." and six
// random letters or digits.
[[nodiscard]] std::string temporary_name(std::string_view name);

// Whether entry has the form that temporary_name gives for name.
[[nodiscard]] bool is_temporary_name(std::string_view entry, std::string_view name);

// Marks the open new file fd as held by a living writer (an exclusive flock), so that
// remove_leftovers in another process leaves it alone. The lock goes with the process. False
// when another process holds the file already.
[[nodiscard]] bool hold_new_file(int fd);

// Removes from folder every leftover new key file of name's: an entry with a temporary name that
// is a regular owner-only (0600) file of the running user's, or of also_owner's (the owner of
// the key file and its folder, whose new files root makes under sudo), and that no living writer
// holds. Each is a whole or partial copy of a key that a killed write never put in place.
// Failures are ignored: a leftover that stays is removed by a later call.
void remove_leftovers(int folder, std::string_view name, uid_t also_owner);

} // namespace sealwright::detail
