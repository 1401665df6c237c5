// Lowers the largest file size this process may write, so that a write stops midway even for
// root, and turns the signal that would otherwise end the process into a plain write error.
// Both are put back when the object goes. A test asserts applied() first: a limit that could
// not be set must not pass for a write that failed for some other reason.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace test_support {

class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
            return;
        }
        saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (saved_handler_ == SIG_ERR) {
            return;
        }
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        rlimit now{};
        applied_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0 &&
                   ::getrlimit(RLIMIT_FSIZE, &now) == 0 && now.rlim_cur == bytes;
        if (!applied_) {
            restore();
        }
    }
    ~ScopedFileSizeLimit() {
        if (applied_) {
            restore();
        }
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    // Whether writes are now limited to the size asked for.
    [[nodiscard]] bool applied() const { return applied_; }

private:
    void restore() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, saved_handler_);
    }

    rlimit saved_{};
    void (*saved_handler_)(int) = SIG_ERR;
    bool applied_ = false;
};

} // namespace test_support
