// Writing the key file: the old key or the new one, whole, whatever fails; the ownership of the
// file it replaces where that is right; and no copy of the key left beside it.

#include "core/file_descriptor.h"
#include "core/key_file.h"
#include "core/key_file_in_place.h"
#include "core/key_file_leftovers.h"
#include "core/key_file_replace.h"
#include "core/write_signals.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace sealwright {
namespace fs = std::filesystem;
using detail::Fd;
using Failure = KeyFileWriteFailure;

namespace {

// Whether the symbolic link at link may be followed to write a key: only a link that the user
// who runs the program made. Another user's link could lead the key into a file of theirs, which
// they could then read, or have it overwrite a file of this user's (for root: any file).
[[nodiscard]] bool may_follow(const fs::path& link) {
    struct stat link_info = {};
    return ::lstat(link.c_str(), &link_info) == 0 && link_info.st_uid == ::geteuid();
}

// The file that the key file's name finally names, and whether a link led there.
struct Target {
    fs::path path;
    bool through_a_link = false;
};

// Step: follows every symbolic link on the way, also one whose target does not exist yet.
// Replacing the file it leads to keeps the links in place.
[[nodiscard]] std::optional<Failure> resolve_links(const fs::path& path, Target& target) {
    constexpr int max_links = 40; // as the kernel's own limit
    target.path = path;
    for (int i = 0; i < max_links; ++i) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(target.path, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            return Failure::folder_not_writable; // a folder on the way can't be searched
        }
        if (!fs::is_symlink(status)) {
            return std::nullopt;
        }
        if (!may_follow(target.path)) {
            return Failure::link_of_another_user;
        }
        fs::path next = fs::read_symlink(target.path, error);
        if (error) {
            return Failure::folder_not_writable;
        }
        target.path = next.is_absolute() ? next : target.path.parent_path() / next;
        target.through_a_link = true;
    }
    return Failure::not_a_file; // a loop of links
}

// Where the new key goes: the key file's folder, held open so that every step works on the same
// one, what it is, and the key file's name in it.
struct Place {
    Fd folder{-1};
    struct stat folder_info = {};
    std::string name;
};

// Step: opens the key file's folder. A folder deleted while the program ran (its working folder,
// say) can still be opened by a name held open, but has no name left itself.
[[nodiscard]] std::optional<Failure> open_place(const fs::path& target, Place& place) {
    place.name = target.filename().string();
    if (place.name.empty() || place.name == "." || place.name == "..") {
        return Failure::not_a_file;
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    place.folder = Fd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.valid() || ::fstat(place.folder.get(), &place.folder_info) != 0) {
        return Failure::folder_not_writable;
    }
    if (place.folder_info.st_nlink == 0) {
        return Failure::folder_missing;
    }
    return std::nullopt;
}

// The key file that the new key replaces, if there is one.
struct Existing {
    bool exists = false;
    struct stat info = {};

    [[nodiscard]] bool own() const { return exists && info.st_uid == ::geteuid(); }
};

// Step: looks at what stands at the key file's name. Writing in place would fail on a file
// without write permission, and would write into a device or FIFO; the rename would quietly take
// either away. Neither may happen to what the user put there.
[[nodiscard]] std::optional<Failure> inspect_existing(const Place& place, Existing& existing) {
    existing.exists =
        ::fstatat(place.folder.get(), place.name.c_str(), &existing.info, AT_SYMLINK_NOFOLLOW) == 0;
    if (!existing.exists) {
        return errno == ENOENT ? std::nullopt : std::optional(Failure::folder_not_writable);
    }
    if (!S_ISREG(existing.info.st_mode)) {
        return Failure::not_a_file;
    }
    // The program runs with its real user and group, so faccessat asks about the right ones.
    if (::faccessat(place.folder.get(), place.name.c_str(), W_OK, 0) != 0) {
        return errno == EROFS ? Failure::folder_not_writable : Failure::file_not_writable;
    }
    return std::nullopt;
}

// Whether the existing key file is a person's own, in that person's own folder, reached by its
// own name: under sudo, root's new key file stays that person's.
[[nodiscard]] bool owned_with_its_folder(const Place& place, const Existing& existing,
                                         const Target& target) {
    return existing.exists && !target.through_a_link &&
           existing.info.st_uid == place.folder_info.st_uid;
}

// Step: removes the new files that killed writes left beside the key file, whether or not this
// write goes on. They are this user's, or, under sudo, the person's whose key file and folder
// these are.
void remove_leftovers(const Place& place, const Target& target) {
    Existing existing;
    existing.exists = ::fstatat(place.folder.get(), place.name.c_str(), &existing.info,
                                AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISREG(existing.info.st_mode);
    const uid_t also_owner =
        owned_with_its_folder(place, existing, target) ? existing.info.st_uid : ::geteuid();
    detail::remove_leftovers(place.folder.get(), place.name, also_owner);
}

// How the new key goes in.
enum class Way {
    new_file, // a new file renamed over the key file; in place where none can be made
    in_place, // into the key file itself, so that its other names get the new key too
};

// Step: a file with other names is written into, so that every name of it gets the new key.
// Only this user's file is written into, and only in a folder of this user's: in another user's
// folder, a second name may be theirs, linked there to have the key written into it.
[[nodiscard]] std::optional<Failure> choose_way(const Place& place, const Existing& existing,
                                                Way& way) {
    way = Way::new_file;
    if (!existing.exists || existing.info.st_nlink <= 1) {
        return std::nullopt;
    }
    if (!existing.own()) {
        return Failure::file_of_another_user;
    }
    if (place.folder_info.st_uid != ::geteuid()) {
        return Failure::shared_hard_link;
    }
    way = Way::in_place;
    return std::nullopt;
}

// Step: whose the new file is. This user's own, with the group of this user's key file that it
// replaces; or, for a person's own key file in the person's own folder, the person's with its
// group (root, by sudo, keeps it theirs). Another user's file reached through a link becomes
// this user's: the link may have been put there to hand the key to them.
[[nodiscard]] detail::NewFileOwnership ownership_for(const Place& place, const Existing& existing,
                                                     const Target& target) {
    if (existing.own()) {
        return {std::nullopt, existing.info.st_gid};
    }
    if (owned_with_its_folder(place, existing, target)) {
        return {existing.info.st_uid, existing.info.st_gid};
    }
    return {};
}

[[nodiscard]] Result<void, Failure> as_result(std::optional<Failure> failure) {
    if (failure) {
        return *failure;
    }
    return {};
}

// Step: writes the key into this user's key file in place.
[[nodiscard]] Result<void, Failure> write_in_place(const Place& place, const Existing& existing,
                                                   std::string_view key_text) {
    if (!existing.own()) {
        return Failure::file_of_another_user;
    }
    return as_result(
        detail::write_key_in_place(place.folder.get(), place.name, existing.info, key_text));
}

// Step: replaces the key file with a new file. Where that can't keep the ownership asked for,
// this user's file is written in place if it is private, and otherwise replaced by a file of this
// user's; where no new file can be made in the folder, the key file is written in place.
[[nodiscard]] Result<void, Failure> replace(const Place& place, const Existing& existing,
                                            const detail::NewFileOwnership& ownership,
                                            std::string_view key_text) {
    const int folder = place.folder.get();
    detail::ReplaceOutcome outcome =
        detail::replace_with_new_file(folder, place.name, existing.exists, ownership, key_text);
    if (std::holds_alternative<detail::OwnershipNotKept>(outcome)) {
        if (existing.own()) {
            const auto in_place = write_in_place(place, existing, key_text);
            if (in_place.ok() || in_place.failure() != Failure::not_private) {
                return in_place;
            }
        }
        outcome = detail::replace_with_new_file(folder, place.name, existing.exists, {}, key_text);
    }
    if (std::holds_alternative<detail::Replaced>(outcome)) {
        return {};
    }
    const auto* failure = std::get_if<Failure>(&outcome);
    if (failure == nullptr) {
        return Failure::not_written; // the ownership of the running user can always be had
    }
    if (*failure == Failure::folder_not_writable && existing.exists) {
        return write_in_place(place, existing, key_text);
    }
    return *failure;
}

} // namespace

Result<void, KeyFileWriteFailure> write_key_file(std::string_view key_text, const fs::path& path) {
    Target target;
    if (const auto failure = resolve_links(path, target)) {
        return *failure;
    }
    Place place;
    if (const auto failure = open_place(target.path, place)) {
        return *failure;
    }
    remove_leftovers(place, target);
    Existing existing;
    if (const auto failure = inspect_existing(place, existing)) {
        return *failure;
    }
    Way way = Way::new_file;
    if (const auto failure = choose_way(place, existing, way)) {
        return *failure;
    }
    // From the new key's first byte until it is in place, no signal ends the process midway.
    const detail::DeferredEndSignals end_signals;
    if (way == Way::in_place) {
        return write_in_place(place, existing, key_text);
    }
    return replace(place, existing, ownership_for(place, existing, target), key_text);
}

} // namespace sealwright
