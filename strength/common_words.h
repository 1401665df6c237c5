// The common words and passwords of the languages the window speaks, as guessing programs try
// them: one list, lower-cased, each word with its rank in its language's list (1 for the most
// common). The list is a data file of its own, common-words.txt (made by tools/make-word-list,
// under its own licence, strength/words/COPYING), installed beside the program's other
// data and mapped into memory read-only when it is first needed. Without it the strength hint still
// judges scripts, walks, repetitions, runs and years, and knows no common word.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace sealwright {

struct WordLookup {
    // The text is a word of the list, with this rank.
    bool is_word = false;
    std::uint32_t rank = 0;
    // Some word of the list begins with the text (or is it).
    bool begins_a_word = false;
};

// The file's name, and the largest one that is opened: 64 MiB, far above the real list (about
// 17 MB).
inline const QString common_words_file = QStringLiteral("common-words.txt");
inline constexpr std::size_t common_words_max_size = std::size_t{64} * 1024 * 1024;

// The list in a file, mapped read-only and searched in place: nothing of it is copied or read
// whole. Its lines are "word<TAB>rank", sorted by their bytes, after a first line "<TAB>size"
// that gives the size of the largest language's list.
class CommonWordList {
public:
    // The list in the file at path, or nullptr when it can't be opened, isn't a regular file,
    // is empty or larger than common_words_max_size, or isn't such a list: its first line, its
    // last byte and lines spread over it are checked, in order. Whatever bytes the file holds,
    // a look-up reads only inside it.
    [[nodiscard]] static std::unique_ptr<const CommonWordList> open(const QString& path);

    ~CommonWordList();
    CommonWordList(const CommonWordList&) = delete;
    CommonWordList& operator=(const CommonWordList&) = delete;
    CommonWordList(CommonWordList&&) = delete;
    CommonWordList& operator=(CommonWordList&&) = delete;

    // Looks up lower-cased UTF-8 text by a binary search in place.
    [[nodiscard]] WordLookup look_up(std::string_view lowered) const noexcept;

    // The number of words in the largest of the languages' lists.
    [[nodiscard]] std::uint32_t largest_list_size() const noexcept { return largest_list_size_; }

private:
    CommonWordList(const char* data, std::size_t size, std::size_t first_word,
                   std::uint32_t largest_list_size) noexcept
        : data_(data), size_(size), first_word_(first_word), largest_list_size_(largest_list_size) {
    }

    const char* data_;
    std::size_t size_;
    std::size_t first_word_; // where the line after the first begins
    std::uint32_t largest_list_size_;
};

// The list in the first of dirs that holds a usable one (see CommonWordList::open), or nullptr.
[[nodiscard]] std::unique_ptr<const CommonWordList> find_common_words(const QStringList& dirs);

// The list the strength hint uses: found in the folders given to look_for_common_words_in on the
// first call and kept for the rest of the process, or nullptr when there is none (or no folders
// were given).
[[nodiscard]] const CommonWordList* common_words_of_this_process();

// Makes common_words_of_this_process look in dirs: the program's own folders for the list, which
// the window finds (resources/data_folders.h), or a test's or benchmark's. Takes effect only
// before that function's first call.
void look_for_common_words_in(const QStringList& dirs);

} // namespace sealwright
