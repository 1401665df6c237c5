// A search of this process's memory for copies of a secret, which the test itself never holds in
// the clear: not in its code or data, and not while it types it.
#pragma once

#include <cstddef>
#include <span>

// A secret as the test keeps it: each byte XORed with key.
struct ScrambledText {
    std::span<const unsigned char> bytes;
    unsigned char key;
};

// How often the text is found, as UTF-8 or UTF-16, in the writable memory of this process: its
// heap, stacks, and every other block it can change. -1 when the memory can't be read.
[[nodiscard]] int copies_in_memory(ScrambledText text);
