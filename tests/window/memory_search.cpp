#include "tests/window/memory_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Whether bytes, at step bytes apart, spell the text: step 1 for UTF-8, 2 for UTF-16.
bool spells(const unsigned char* bytes, std::size_t step, ScrambledText text) {
    for (std::size_t i = 0; i < text.bytes.size(); ++i) {
        if (bytes[i * step] != (text.bytes[i] ^ text.key)) {
            return false;
        }
        for (std::size_t zero = 1; zero < step; ++zero) {
            if (bytes[i * step + zero] != 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int copies_in_memory(ScrambledText text) {
    if (text.bytes.empty()) {
        return -1;
    }
    std::ifstream maps("/proc/self/maps");
    const int memory = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memory < 0) {
        return -1;
    }
    int found = 0;
    // The search reads into pages of its own, not the heap: a block taken from the heap could
    // be one that held a copy, and would overwrite it before it is looked at.
    constexpr std::size_t chunk_size = 1 << 20;
    void* const pages =
        ::mmap(nullptr, chunk_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        ::close(memory);
        return -1;
    }
    const std::span<unsigned char> chunk(static_cast<unsigned char*>(pages), chunk_size);
    const std::size_t span = 2 * text.bytes.size(); // what a copy takes at most
    const auto first = static_cast<unsigned char>(text.bytes[0] ^ text.key);
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        fields >> range >> permissions;
        if (permissions.size() < 2 || permissions[0] != 'r' || permissions[1] != 'w') {
            continue;
        }
        const std::size_t dash = range.find('-');
        const std::uint64_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uint64_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        // Terabytes reserved and never touched (a sanitizer's shadow) hold nothing of ours.
        if (end - start > (std::uint64_t(1) << 36)) {
            continue;
        }
        // Chunks overlap by a copy's length, so that none is missed where they meet; a copy
        // is counted in the chunk it starts in.
        const std::size_t advance = chunk.size() - span;
        for (std::uint64_t at = start; at < end; at += advance) {
            const std::size_t want = std::min<std::uint64_t>(chunk.size(), end - at);
            const ssize_t got = ::pread(memory, chunk.data(), want, off_t(at));
            if (got <= 0) {
                break;
            }
            const auto size = std::size_t(got);
            const bool last = at + size >= end || size < want;
            const std::size_t starts = last ? size : std::min(size, advance);
            // A copy can start only at its first byte: memchr finds those, and is far faster
            // than a byte-by-byte look at every place (in a sanitizer's build above all).
            for (std::size_t i = 0; i < starts; ++i) {
                const void* const next = std::memchr(&chunk[i], first, starts - i);
                if (next == nullptr) {
                    break;
                }
                i = std::size_t(static_cast<const unsigned char*>(next) - chunk.data());
                if ((i + text.bytes.size() <= size && spells(&chunk[i], 1, text)) ||
                    (i + span <= size && spells(&chunk[i], 2, text))) {
                    ++found;
                }
            }
            if (last) {
                break;
            }
        }
    }
    ::close(memory);
    ::munmap(pages, chunk_size); // and what it read goes with them
    return found;
}
