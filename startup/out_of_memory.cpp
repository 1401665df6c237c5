#include "startup/out_of_memory.h"

#include "startup/display_check.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>

namespace sealwright {

namespace {

std::atomic<std::terminate_handler> previous_handler{nullptr};

bool is_out_of_memory(const std::exception_ptr& exception) noexcept {
    if (!exception) {
        return false;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

[[noreturn]] void on_terminate() noexcept {
    if (is_out_of_memory(std::current_exception())) {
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
