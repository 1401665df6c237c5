// A library that tests load into a program with LD_PRELOAD to make its memory run out at a
// chosen point. With SEALWRIGHT_TEST_NEW_BEFORE_FAILURE=N in the environment, the first N calls
// of operator new succeed and every later one throws std::bad_alloc, as when the address space
// is used up. Without it, operator new behaves as usual. The C library's malloc is left alone.
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

long allowed_calls() {
    const char* value = std::getenv("SEALWRIGHT_TEST_NEW_BEFORE_FAILURE");
    return value != nullptr ? std::strtol(value, nullptr, 10) : -1;
}

std::atomic<long> calls{0};

} // namespace

void* operator new(std::size_t size) {
    static const long allowed = allowed_calls();
    if (allowed >= 0 && calls.fetch_add(1) >= allowed) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}
