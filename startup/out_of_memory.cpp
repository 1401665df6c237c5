#include "startup/out_of_memory.h"

#include "startup/application_start.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <new>
#include <typeinfo>

namespace sealwright {

namespace {

std::atomic<std::terminate_handler> previous_handler{nullptr};

// Whether the exception being handled is one that says memory ran out. It is told by its type
// alone: rethrowing it to catch it would need memory of its own.
bool is_out_of_memory() noexcept {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type != nullptr &&
           (*type == typeid(std::bad_alloc) || *type == typeid(std::bad_array_new_length));
}

[[noreturn]] void on_terminate() noexcept {
    if (is_out_of_memory()) {
        end_start_up(out_of_memory_line);
    }
    if (const std::terminate_handler previous = previous_handler.load()) {
        previous();
    }
    std::abort();
}

} // namespace

OutOfMemoryAtStartUp::OutOfMemoryAtStartUp() noexcept {
    previous_handler = std::set_terminate(on_terminate);
}

OutOfMemoryAtStartUp::~OutOfMemoryAtStartUp() {
    std::set_terminate(previous_handler.load());
}

} // namespace sealwright
