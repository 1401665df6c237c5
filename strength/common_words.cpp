#include "strength/common_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace sealwright {

namespace {

// The largest size of a language's list that the first line may give.
constexpr std::uint32_t most_words_of_a_language = 100'000'000;

struct Line {
    std::string_view word;
    std::uint32_t rank = 0;
    std::size_t next = 0;     // where the following line begins
    bool well_formed = false; // "word<TAB>digits", the rank all of what follows the tab
};

// The line that begins at begin in a list that ends with a line break; its rank only when asked
// for. Reads no further than the line's end.
Line line_at(std::string_view list, std::size_t begin, bool with_rank = false) noexcept {
    std::size_t end = list.find('\n', begin);
    if (end == std::string_view::npos) {
        end = list.size();
    }
    const std::string_view line = list.substr(begin, end - begin);
    const std::size_t tab = line.find('\t');
    Line result{line.substr(0, tab), 0, end + 1, false};
    if (with_rank && tab != std::string_view::npos) {
        const char* const last = line.data() + line.size();
        const char* const first = line.data() + tab + 1;
        // from_chars alone would take a leading minus sign.
        if (first != last && *first >= '0' && *first <= '9') {
            const auto [stop, error] = std::from_chars(first, last, result.rank);
            result.well_formed = error == std::errc() && stop == last;
        }
    }
    return result;
}

// The lines of a checked list as a binary search reads them: every line at most
// common_words_longest_line long and with a tab, so that finding the start of the line that
// holds a byte and reading its word each read at most that much (with memrchr and memchr, a few
// words of the processor at a time). Of each word, what follows its first `skip` bytes is given
// to the predicates (the bytes that all words of the range share).
struct SortedLines {
    std::string_view list;
    std::size_t skip = 0;

    // The start of the line that holds the byte before `at`, no earlier than low (a line start).
    std::size_t line_before(std::size_t low, std::size_t at) const noexcept {
        const std::size_t back = std::min(at - low, common_words_longest_line);
        const void* const end_before = memrchr(list.data() + at - back, '\n', back);
        return end_before != nullptr
                   ? std::size_t(static_cast<const char*>(end_before) - list.data()) + 1
                   : low;
    }

    // The word of the line that begins at `start`, less its first `skip` bytes, and where the
    // next line begins; or nothing for a line without a tab and line break (never in a checked
    // list).
    std::optional<std::pair<std::string_view, std::size_t>>
    word_at(std::size_t start) const noexcept {
        const std::size_t ahead = std::min(list.size() - start, common_words_longest_line);
        const void* const tab = std::memchr(list.data() + start, '\t', ahead);
        if (tab == nullptr) {
            return std::nullopt;
        }
        const std::size_t word_end = std::size_t(static_cast<const char*>(tab) - list.data());
        const void* const line_end =
            std::memchr(list.data() + word_end, '\n', list.size() - word_end);
        if (line_end == nullptr) {
            return std::nullopt;
        }
        const std::string_view word(list.data() + start, word_end - start);
        return std::pair{word.substr(std::min(skip, word.size())),
                         std::size_t(static_cast<const char*>(line_end) - list.data()) + 1};
    }

    // The first line in [low, high) for which goes_before is false (high for none): halve the
    // bytes between two line starts and go back from the middle to the start of its line; every
    // step narrows the range.
    template <typename GoesBefore>
    std::size_t first_not(std::size_t low, std::size_t high, GoesBefore goes_before) const {
        while (low < high) {
            const std::size_t middle = line_before(low, low + (high - low) / 2);
            const auto word = word_at(middle);
            if (!word) {
                return high;
            }
            if (goes_before(word->first)) {
                low = word->second;
            } else {
                high = middle;
            }
        }
        return low;
    }

    // The same, by galloping from low: the first two lines, then lines ever further on (64
    // bytes, 128, ...) until one doesn't go before, then halving. As a text grows by a character,
    // the words that begin with it mostly begin where those that began with the text before did:
    // found in a step or two.
    template <typename GoesBefore>
    std::size_t first_from_start(std::size_t low, std::size_t high, GoesBefore goes_before) const {
        // The first two lines one by one: most often the answer.
        for (int line = 0; line < 2 && low < high; ++line) {
            const auto word = word_at(low);
            if (!word) {
                return high;
            }
            if (!goes_before(word->first)) {
                return low;
            }
            low = word->second;
        }
        for (std::size_t step = 64; low < high && step < high - low; step *= 2) {
            const std::size_t line = line_before(low, low + step);
            const auto word = word_at(line);
            if (!word) {
                return high;
            }
            if (!goes_before(word->first)) {
                return first_not(low, line, goes_before);
            }
            low = std::max(low, word->second);
        }
        return first_not(low, high, goes_before);
    }

    // The same, by galloping back from high: the last line, then lines ever further back. The
    // words that begin with a longer text mostly end where those of the text before did.
    template <typename GoesBefore>
    std::size_t first_from_end(std::size_t low, std::size_t high, GoesBefore goes_before) const {
        for (std::size_t step = 1; low < high && step < high - low; step *= 2) {
            const std::size_t line = line_before(low, high - step);
            const auto word = word_at(line);
            if (!word) {
                return high;
            }
            if (goes_before(word->first)) {
                return first_not(word->second, high, goes_before);
            }
            high = line;
            step = std::max<std::size_t>(step, 32);
        }
        return first_not(low, high, goes_before);
    }
};

struct CheckedList {
    std::size_t first_word = 0;
    std::uint32_t largest_list_size = 0;
};

// Where the words begin and the size the first line gives, when every line of the list is as
// CommonWordList says: one pass over the bytes, each line read once and compared once with the
// line before it, so the check takes time in step with the list's size.
std::optional<CheckedList> checked_list(std::string_view list) {
    if (list.empty() || list.back() != '\n' || list.front() != '\t') {
        return std::nullopt;
    }
    CheckedList checked;
    std::string_view previous;
    std::size_t begin = 0;
    while (begin < list.size()) {
        // The line break within the longest line, looked for no further: a long line is
        // refused without reading it to its end.
        const std::size_t room = std::min(common_words_longest_line, list.size() - begin);
        const void* const end = std::memchr(list.data() + begin, '\n', room);
        if (end == nullptr) {
            return std::nullopt;
        }
        const std::size_t line_end = std::size_t(static_cast<const char*>(end) - list.data());
        const Line line = line_at(list.substr(0, line_end + 1), begin, true);
        if (!line.well_formed || line.rank == 0) {
            return std::nullopt;
        }
        if (begin == 0) {
            // The first line: "<TAB>size".
            if (!line.word.empty() || line.rank > most_words_of_a_language) {
                return std::nullopt;
            }
            checked.largest_list_size = line.rank;
            checked.first_word = line.next;
        } else if (line.word.empty() || line.word <= previous) {
            return std::nullopt; // no word, or out of order, or a word twice
        } else {
            previous = line.word;
        }
        begin = line.next;
    }
    if (checked.first_word == list.size()) {
        return std::nullopt; // a first line and no word
    }
    return checked;
}

// Who may own what the list is read from: root and the user the program runs as.
bool trusted_owner(const struct stat& status) noexcept {
    return status.st_uid == 0 || status.st_uid == ::geteuid();
}

// A folder that no one but a trusted owner can change: not writable by its group or others,
// unless its sticky bit keeps others from renaming or removing what they don't own.
bool trusted_folder(int fd) noexcept {
    struct stat status = {};
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && trusted_owner(status) &&
           ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (status.st_mode & S_ISVTX) != 0);
}

bool trusted_file(const struct stat& status) noexcept {
    return S_ISREG(status.st_mode) && trusted_owner(status) &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) noexcept : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const noexcept { return fd_; }
    [[nodiscard]] int release() noexcept { return std::exchange(fd_, -1); }
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0) {
            static_cast<void>(::close(fd_));
        }
        fd_ = fd;
    }

private:
    int fd_;
};

// The file at path, opened for reading only when every folder from the root to it and the file
// itself are trusted; -1 otherwise. The path is resolved first, then walked one component at a
// time from the opened root without following any link, each opened folder checked on its
// descriptor before the next is opened in it: a component swapped for a link or another folder
// after the resolving is refused.
int open_trusted(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    char* const resolved = ::realpath(name.constData(), nullptr);
    if (resolved == nullptr) {
        return -1;
    }
    const std::string real(resolved);
    std::free(resolved);
    Descriptor folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || !trusted_folder(folder.get())) {
        return -1;
    }
    std::size_t begin = 1;
    while (true) {
        const std::size_t slash = real.find('/', begin);
        const std::string part =
            real.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        if (slash == std::string::npos) {
            // The file. Non-blocking, so that a named pipe put in its place can't hold the
            // reading up; refused below as no regular file.
            Descriptor file(::openat(folder.get(), part.c_str(),
                                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat status = {};
            if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !trusted_file(status)) {
                return -1;
            }
            return file.release();
        }
        folder.reset(
            ::openat(folder.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0 || !trusted_folder(folder.get())) {
            return -1;
        }
        begin = slash + 1;
    }
}

// The process's list: looked for once, on the window's thread, when it is first needed.
struct ProcessList {
    bool looked = false;
    std::optional<QStringList> dirs;
    // Every list made the process's, kept to its end, so that no pointer given out dangles.
    std::vector<std::unique_ptr<const CommonWordList>> kept;
    const CommonWordList* list = nullptr;

    void install(std::unique_ptr<const CommonWordList> found) {
        list = found.get();
        if (found) {
            kept.push_back(std::move(found));
        }
        looked = true;
    }
};

// The list in the first of dirs that holds a usable one, or no list when memory runs out on the
// way.
std::unique_ptr<const CommonWordList> safely_found(const QStringList& dirs) noexcept {
    try {
        return find_common_words(dirs);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

ProcessList& process_list() {
    static ProcessList list;
    return list;
}

} // namespace

std::unique_ptr<const CommonWordList> CommonWordList::open(const QString& path) {
    const Descriptor fd(open_trusted(path));
    return fd.get() < 0 ? nullptr : read(fd.get());
}

std::unique_ptr<const CommonWordList> CommonWordList::read(int fd) {
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        static_cast<std::uint64_t>(status.st_size) > common_words_max_size) {
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // One byte more than the file said it held, to tell a file that grew while it was read.
    std::unique_ptr<char[]> data(new (std::nothrow) char[size + 1]);
    if (!data) {
        return nullptr;
    }
    std::size_t done = 0;
    while (done <= size) {
        const ssize_t got = ::pread(fd, data.get() + done, size + 1 - done, off_t(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += std::size_t(got);
    }
    if (done != size) {
        return nullptr; // cut short or grown while it was read, or unreadable
    }
    const std::optional<CheckedList> checked = checked_list({data.get(), size});
    if (!checked) {
        return nullptr;
    }
    return std::unique_ptr<const CommonWordList>(
        new CommonWordList(std::move(data), size, checked->first_word, checked->largest_list_size));
}

std::unique_ptr<const CommonWordList> CommonWordList::from_bytes(std::string_view bytes) {
    if (bytes.size() > common_words_max_size) {
        return nullptr;
    }
    const std::optional<CheckedList> checked = checked_list(bytes);
    if (!checked) {
        return nullptr;
    }
    std::unique_ptr<char[]> data(new (std::nothrow) char[bytes.size()]);
    if (!data) {
        return nullptr;
    }
    std::memcpy(data.get(), bytes.data(), bytes.size());
    return std::unique_ptr<const CommonWordList>(new CommonWordList(
        std::move(data), bytes.size(), checked->first_word, checked->largest_list_size));
}

WordLookup CommonWordList::look_up(std::string_view lowered) const noexcept {
    WordRange all = all_words();
    return look_up_within(lowered, 0, all);
}

WordLookup CommonWordList::look_up_within(std::string_view lowered, std::size_t known,
                                          WordRange& within) const noexcept {
    const std::string_view list(data_.get(), size_);
    known = std::min(known, lowered.size());
    const std::string_view rest = lowered.substr(known);
    // Every word of the range begins with the text's first `known` bytes: only what follows them
    // is compared. The words that begin with the text follow those less than it, and come before
    // those whose start is greater than it.
    // A first look-up halves the whole list; a longer text gallops from the ends of the range
    // that its start left.
    const SortedLines lines{list, known};
    const auto less = [&](std::string_view word) {
        return word < rest;
    };
    const auto begins_or_less = [&](std::string_view word) {
        return word.substr(0, rest.size()) <= rest;
    };
    const std::size_t first = known == 0 ? lines.first_not(within.low, within.high, less)
                                         : lines.first_from_start(within.low, within.high, less);
    const std::size_t after = known == 0 ? lines.first_not(first, within.high, begins_or_less)
                                         : lines.first_from_end(first, within.high, begins_or_less);
    within = {first, after};
    WordLookup result;
    if (first >= after) {
        return result;
    }
    result.begins_a_word = true;
    const Line found = line_at(list, first, true);
    if (found.word == lowered) {
        result.is_word = true;
        result.rank = found.rank;
    }
    return result;
}

std::unique_ptr<const CommonWordList> find_common_words(const QStringList& dirs) {
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(common_words_file);
        if (!QFileInfo::exists(path)) {
            continue;
        }
        if (auto list = CommonWordList::open(path)) {
            return list;
        }
        // Unusable or untrusted: passed over as a missing one is.
    }
    return nullptr;
}

const CommonWordList* common_words_of_this_process() {
    ProcessList& process = process_list();
    if (!process.looked) {
        // Without folders handed in, there is no list to look for.
        process.install(safely_found(process.dirs.value_or(QStringList())));
    }
    return process.list;
}

void look_for_common_words_later_in(const QStringList& dirs) {
    process_list().dirs = dirs;
}

void look_for_common_words_in(const QStringList& dirs) {
    ProcessList& process = process_list();
    process.dirs = dirs;
    process.install(safely_found(dirs));
}

} // namespace sealwright
