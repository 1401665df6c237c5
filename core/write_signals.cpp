/*
 * Holds back signals that would end the process during a write. For the end signals, a handler
 * sets one bit per signal in a process-wide atomic, and the destructor puts the saved handling
 * back before it raises what was noted. For SIGXFSZ, the calling thread's mask is changed instead,
 * so the object must be destroyed on the thread that made it, and discard_pending() must run
 * before that.
 */
#include "core/write_signals.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <pthread.h>

namespace sealwright::detail {

namespace {

// Signals noted while a DeferredEndSignals is active, one bit each. A lock-free atomic is safe to
// touch from a signal handler.
std::atomic<unsigned> noted_signals{0};
std::atomic<bool> deferral_active{false};
static_assert(std::atomic<unsigned>::is_always_lock_free);

unsigned bit_of(int signal_number) noexcept {
    return 1U << static_cast<unsigned>(signal_number);
}

extern "C" void note_signal(int signal_number) {
    noted_signals.fetch_or(bit_of(signal_number));
}

} // namespace

DeferredEndSignals::DeferredEndSignals() noexcept {
    // The exchange tests and claims the flag in one step, so two threads can't both become active.
    if (deferral_active.exchange(true)) {
        return;
    }
    active_ = true;
    // Cleared before the first handler goes in; later, this could wipe out a signal just noted.
    noted_signals.store(0);
    struct sigaction noting = {};
    noting.sa_handler = note_signal;
    ::sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(deferred); ++i) {
        if (::sigaction(deferred[i], nullptr, &saved_[i]) != 0 || saved_[i].sa_handler == SIG_IGN) {
            continue; // an ignored signal stays ignored
        }
        installed_[i] = ::sigaction(deferred[i], &noting, nullptr) == 0;
    }
}

DeferredEndSignals::~DeferredEndSignals() {
    if (!active_) {
        return;
    }
    for (std::size_t i = 0; i < std::size(deferred); ++i) {
        if (installed_[i]) {
            (void)::sigaction(deferred[i], &saved_[i], nullptr); // as it was before
        }
    }
    // Taken after the handlers are replaced, so that a signal noted meanwhile is still raised, and
    // before the flag is released, since a new instance clears the bits.
    const unsigned noted = noted_signals.exchange(0);
    deferral_active.store(false);
    for (const int signal_number : deferred) {
        if ((noted & bit_of(signal_number)) != 0) {
            (void)::raise(signal_number);
        }
    }
}

FileSizeSignalBlock::FileSizeSignalBlock() noexcept {
    sigset_t file_size = {};
    ::sigemptyset(&file_size);
    ::sigaddset(&file_size, SIGXFSZ);
    blocked_ = ::pthread_sigmask(SIG_BLOCK, &file_size, &saved_) == 0;
}

FileSizeSignalBlock::~FileSizeSignalBlock() {
    if (blocked_) {
        (void)::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
}

void FileSizeSignalBlock::discard_pending() noexcept {
    sigset_t pending = {};
    if (!blocked_ || ::sigpending(&pending) != 0 || ::sigismember(&pending, SIGXFSZ) != 1) {
        return;
    }
    sigset_t file_size = {};
    ::sigemptyset(&file_size);
    ::sigaddset(&file_size, SIGXFSZ);
    const timespec now = {0, 0};
    // The zero timeout makes this a poll: with nothing pending it fails with EAGAIN, which ends
    // the loop.
    while (::sigtimedwait(&file_size, nullptr, &now) < 0 && errno == EINTR) {
    }
}

} // namespace sealwright::detail
