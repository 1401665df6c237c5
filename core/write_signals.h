// Signals that must not cut a key file's write short.
#pragma once

#include <csignal>
#include <iterator>

namespace sealwright::detail {

// For its lifetime, SIGTERM, SIGINT and SIGHUP don't end the process: each one that arrives, on
// any thread, is noted. When it goes, the signals' earlier handling is put back and each noted
// signal is raised again, so that the process then ends (or does whatever was asked) as the
// signal wanted. A signal the process ignores stays ignored. Only one instance is active at a
// time; one made while another lives holds nothing and raises nothing.
class DeferredEndSignals {
public:
    DeferredEndSignals() noexcept;
    ~DeferredEndSignals();
    DeferredEndSignals(const DeferredEndSignals&) = delete;
    DeferredEndSignals& operator=(const DeferredEndSignals&) = delete;

private:
    static constexpr int deferred[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction saved_[std::size(deferred)] = {};
    bool installed_[std::size(deferred)] = {};
    bool active_ = false;
};

// For its lifetime, SIGXFSZ is blocked on the calling thread. A write beyond the file-size limit
// (RLIMIT_FSIZE) then fails with EFBIG instead of ending the process; discard_pending() takes the
// signal such a write left pending, so that it is not delivered when the block ends.
class FileSizeSignalBlock {
public:
    FileSizeSignalBlock() noexcept;
    ~FileSizeSignalBlock();
    FileSizeSignalBlock(const FileSizeSignalBlock&) = delete;
    FileSizeSignalBlock& operator=(const FileSizeSignalBlock&) = delete;

    void discard_pending() noexcept;

private:
    sigset_t saved_ = {};
    bool blocked_ = false;
};

} // namespace sealwright::detail
