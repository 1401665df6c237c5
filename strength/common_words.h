// The common words and passwords of the languages the window speaks, as guessing programs try
// them: one list, lower-cased, each word with its rank in its language's list (1 for the most
// common). The list is a data file of its own, common-words.txt (made by tools/make-word-list,
// under its own licence, strength/words/COPYING), installed beside the program's other data and
// read whole into the program's own memory and checked when it is first needed (as the word
// prompt opens). Without it the strength hint still judges scripts, walks,
// repetitions, runs and years, and knows no common word.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace sealwright {

// Lines of the list, [low, high) in its bytes, each at a line's start: those that begin with some
// text.
struct WordRange {
    std::size_t low = 0;
    std::size_t high = 0;
};

struct WordLookup {
    // The text is a word of the list, with this rank.
    bool is_word = false;
    std::uint32_t rank = 0;
    // Some word of the list begins with the text (or is it).
    bool begins_a_word = false;
};

// The file's name, and the largest one that is read: 64 MiB, far above the real list (about
// 17 MB), and the most memory a list can take.
inline const QString common_words_file = QStringLiteral("common-words.txt");
inline constexpr std::size_t common_words_max_size = std::size_t{64} * 1024 * 1024;
// The longest line of a list, its line break included: the real list's longest is under 100
// bytes. A look-up reads at most this much of the list at each step of its binary search.
inline constexpr std::size_t common_words_longest_line = 256;

// The list, read into memory of the program's own, so that whatever later becomes of the file
// (cut short, rewritten) changes nothing. Its lines are "word<TAB>rank", the words non-empty and
// strictly increasing by their bytes, the ranks from 1, each line at most
// common_words_longest_line bytes and ended by a line break, after a first line "<TAB>size" that
// gives the size of the largest language's list. Every line is checked when the list is read,
// and one wrong line refuses the whole list.
class CommonWordList {
public:
    // The list in the file at path, or nullptr when the file or a folder on its way isn't
    // trusted, or it can't be read or isn't such a list. Trusted: owned by root or by the user
    // the program runs as, and writable by no one else (a folder writable by others only with
    // its sticky bit set, as /tmp, where no one else can move what it holds). Symbolic links
    // are resolved first; then the real path is walked from the root, one opened folder at a
    // time, and every folder and the file itself are checked on their open descriptors, so that
    // a name changed during the walk is refused, never followed.
    [[nodiscard]] static std::unique_ptr<const CommonWordList> open(const QString& path);

    // The list in fd, an open regular file that the caller trusts, read whole from its start:
    // nullptr when it isn't a regular file, is empty or larger than common_words_max_size,
    // doesn't read as long as it said it was, or isn't such a list.
    [[nodiscard]] static std::unique_ptr<const CommonWordList> read(int fd);

    // The list in bytes, checked whole, or nullptr.
    [[nodiscard]] static std::unique_ptr<const CommonWordList> from_bytes(std::string_view bytes);

    // Looks up lower-cased UTF-8 text by a binary search over the list's bytes. Each step reads
    // at most one line on either side of its middle, which common_words_longest_line bounds, and
    // compares at most as many bytes as the text has: a look-up costs at most the list's
    // log2(size) steps (26 at the largest size) of that bounded work, whatever the file holds.
    // Nothing of the text is copied.
    [[nodiscard]] WordLookup look_up(std::string_view lowered) const noexcept;

    // All the list's words.
    [[nodiscard]] WordRange all_words() const noexcept { return {first_word_, size_}; }

    // Looks up lowered among the lines of within, which all begin with its first `known` bytes
    // (the range that the look-up of that start of it left), and narrows within to the lines that
    // begin with lowered: looking up each longer start of a text costs a binary search over the
    // words that begin with the start before, never over the whole list again, and compares only
    // the bytes that the start before didn't have.
    [[nodiscard]] WordLookup look_up_within(std::string_view lowered, std::size_t known,
                                            WordRange& within) const noexcept;

    // The number of words in the largest of the languages' lists.
    [[nodiscard]] std::uint32_t largest_list_size() const noexcept { return largest_list_size_; }

private:
    CommonWordList(std::unique_ptr<char[]> data, std::size_t size, std::size_t first_word,
                   std::uint32_t largest_list_size) noexcept
        : data_(std::move(data)), size_(size), first_word_(first_word),
          largest_list_size_(largest_list_size) {}

    std::unique_ptr<char[]> data_;
    std::size_t size_;
    std::size_t first_word_; // where the line after the first begins
    std::uint32_t largest_list_size_;
};

// The list in the first of dirs that holds a usable one (see CommonWordList::open), or nullptr.
[[nodiscard]] std::unique_ptr<const CommonWordList> find_common_words(const QStringList& dirs);

// Where the process's list is to be looked for: the program's own folders for it, which the
// window finds (resources/data_folders.h). Only records them; nothing is read until the list is
// first needed. Without folders, the process has no list.
void look_for_common_words_later_in(const QStringList& dirs);

// The list the strength hint uses, kept for the rest of the process, or nullptr when there is
// none. Looked for, read and checked on the first call (the word prompt makes it as it opens, so
// that no key press waits for it), and kept.
[[nodiscard]] const CommonWordList* common_words_of_this_process();

// For tests and benchmarks, whose executables lie elsewhere: looks in dirs at once and makes
// what it finds the process's list. A list given out before stays in memory, so that no pointer to
// it dangles.
void look_for_common_words_in(const QStringList& dirs);

} // namespace sealwright
