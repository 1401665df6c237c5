// One line instead of an abort when memory runs out while the program starts.
#pragma once

namespace sealwright {

// The line given when memory runs out during start-up.
inline constexpr char out_of_memory_line[] = "sealwright: cannot start: out of memory\n";

// While it lives, memory that runs out (a std::bad_alloc that nothing catches, on any thread)
// ends the process with out_of_memory_line on stderr and status 1, instead of an abort with the
// C++ runtime's trace and a core file. The process ends where the allocation failed, without
// unwinding: the toolkit's objects may be half made then, and running their destructors is not
// safe. Afterwards, the terminate handler in use before it is back.
class OutOfMemoryAtStartUp {
public:
    OutOfMemoryAtStartUp() noexcept;
    ~OutOfMemoryAtStartUp();
    OutOfMemoryAtStartUp(const OutOfMemoryAtStartUp&) = delete;
    OutOfMemoryAtStartUp& operator=(const OutOfMemoryAtStartUp&) = delete;
    OutOfMemoryAtStartUp(OutOfMemoryAtStartUp&&) = delete;
    OutOfMemoryAtStartUp& operator=(OutOfMemoryAtStartUp&&) = delete;
};

} // namespace sealwright
