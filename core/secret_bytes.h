// Byte buffers for secrets (key bytes, key texts, the personal word) that wipe themselves.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace sealwright {

// Overwrites n bytes at p in a way the compiler cannot optimise away.
void wipe(void* p, std::size_t n) noexcept;

// An allocator that wipes every block before giving it back. A vector that uses it leaves no
// copy of its contents behind, not even when it grows and moves to a larger block.
template <typename T> struct WipingAllocator {
    using value_type = T;

    WipingAllocator() noexcept = default;
    template <typename U> WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept {
        wipe(p, n * sizeof(T));
        std::allocator<T>{}.deallocate(p, n);
    }

    template <typename U> bool operator==(const WipingAllocator<U>&) const noexcept { return true; }
};

// A secret as a run of bytes. Vectors have no small-buffer optimisation, so every byte lives
// in a block that the allocator wipes.
using SecretBytes = std::vector<char, WipingAllocator<char>>;

inline std::string_view as_view(const SecretBytes& bytes) noexcept {
    return {bytes.data(), bytes.size()};
}

} // namespace sealwright
