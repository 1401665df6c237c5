#include "strength/common_words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sealwright {

namespace {

// Lines spread evenly over the file that are checked when it is opened, and the longest line
// that is looked for around each: a few dozen small pieces of the file are read, whatever its
// size.
constexpr std::size_t checked_lines = 64;
constexpr std::size_t longest_line = 4096;
// The largest size of a language's list that the first line may give.
constexpr std::uint32_t most_words_of_a_language = 100'000'000;

struct Line {
    std::string_view word;
    std::uint32_t rank = 0;
    std::size_t next = 0;     // where the following line begins
    bool well_formed = false; // "word<TAB>digits", the rank all of what follows the tab
};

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
        const auto [stop, error] = std::from_chars(line.data() + tab + 1, last, result.rank);
        result.well_formed = error == std::errc() && stop == last;
    }
    return result;
}

struct CheckedList {
    std::size_t first_word = 0;
    std::uint32_t largest_list_size = 0;
};

// Up to size bytes of the file from at, fewer at its end, read into buffer; empty when they
// can't be read.
std::string_view read_piece(int fd, std::size_t at, std::size_t size, std::size_t file_size,
                            std::vector<char>& buffer) {
    size = std::min(size, file_size - std::min(at, file_size));
    buffer.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, buffer.data() + done, size - done, off_t(at + done));
        if (got <= 0) {
            return {};
        }
        done += std::size_t(got);
    }
    return {buffer.data(), size};
}

// Where the words begin and the size the first line gives, when the file begins with such a
// line and ends with a line break, and lines spread over it are words with ranks, in order. The
// lines are read with pread, a few dozen small pieces, so that checking maps none of the file
// into the process: only look-ups do.
std::optional<CheckedList> checked_list(int fd, std::size_t size) {
    std::vector<char> buffer;
    if (read_piece(fd, size - 1, 1, size, buffer) != "\n") {
        return std::nullopt;
    }
    const std::string_view head = read_piece(fd, 0, longest_line + 1, size, buffer);
    if (head.empty() || head.front() != '\t') {
        return std::nullopt;
    }
    const Line first = line_at(head, 0, true);
    if (!first.well_formed || first.rank == 0 || first.rank > most_words_of_a_language ||
        first.next > head.size() || first.next >= size) {
        return std::nullopt; // not a size, or no line break within the first piece
    }
    std::string previous;
    std::size_t checked_from = first.next; // a line's start
    for (std::size_t i = 1; i <= checked_lines; ++i) {
        // The line that holds the byte i / (checked_lines + 1) of the way through the file, or
        // the one after the last one checked.
        const std::size_t target = std::max(checked_from, size / (checked_lines + 1) * i);
        if (target >= size) {
            break;
        }
        const std::size_t from =
            std::max(checked_from, target > longest_line ? target - longest_line : 0);
        const std::string_view piece = read_piece(fd, from, 2 * longest_line + 1, size, buffer);
        if (piece.empty()) {
            return std::nullopt;
        }
        std::size_t begin = target - from;
        while (begin > 0 && piece[begin - 1] != '\n') {
            --begin;
        }
        if (begin == 0 && from != checked_from) {
            return std::nullopt; // a line longer than any word's
        }
        const Line line = line_at(piece, begin, true);
        if (!line.well_formed || line.word.empty() || line.next > piece.size() ||
            line.next - begin > longest_line || line.word <= previous) {
            return std::nullopt;
        }
        previous.assign(line.word);
        checked_from = from + line.next;
    }
    return CheckedList{first.next, first.rank};
}

// The list of the process, with the folders it is looked for in.
struct ProcessList {
    std::optional<QStringList> dirs;
    bool looked = false;
    std::unique_ptr<const CommonWordList> list;
};

ProcessList& process_list() {
    static ProcessList list;
    return list;
}

} // namespace

std::unique_ptr<const CommonWordList> CommonWordList::open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a named pipe put in its place can't hold the window up.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status = {};
    void* mapped = MAP_FAILED;
    std::size_t size = 0;
    std::optional<CheckedList> checked;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        static_cast<std::uint64_t>(status.st_size) <= common_words_max_size) {
        size = static_cast<std::size_t>(status.st_size);
        checked = checked_list(fd, size);
    }
    if (checked) {
        mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd); // the mapping keeps the file
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    // A look-up reads a few scattered pages: no read-ahead around them.
    static_cast<void>(::madvise(mapped, size, MADV_RANDOM));
    return std::unique_ptr<const CommonWordList>(new CommonWordList(
        static_cast<const char*>(mapped), size, checked->first_word, checked->largest_list_size));
}

CommonWordList::~CommonWordList() {
    ::munmap(const_cast<char*>(data_), size_);
}

WordLookup CommonWordList::look_up(std::string_view lowered) const noexcept {
    const std::string_view list(data_, size_);
    // The first line whose word is not less than the text: halve the bytes between two line
    // starts, and go back from the middle to the start of its line. Every read stays inside the
    // list, and every step narrows the range, whatever the file holds.
    std::size_t low = first_word_;
    std::size_t high = list.size();
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        while (middle > low && list[middle - 1] != '\n') {
            --middle;
        }
        const Line line = line_at(list, middle);
        if (line.word < lowered) {
            low = line.next;
        } else {
            high = middle;
        }
    }
    if (low >= list.size()) {
        return {};
    }
    const Line found = line_at(list, low, true);
    WordLookup result;
    result.begins_a_word = found.word.substr(0, lowered.size()) == lowered;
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
        // Unusable: passed over as a missing one is.
    }
    return nullptr;
}

const CommonWordList* common_words_of_this_process() {
    ProcessList& process = process_list();
    if (!process.looked) {
        process.looked = true;
        process.list = process.dirs ? find_common_words(*process.dirs) : nullptr;
    }
    return process.list.get();
}

void look_for_common_words_in(const QStringList& dirs) {
    process_list().dirs = dirs;
}

} // namespace sealwright
