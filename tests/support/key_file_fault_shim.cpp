// A library that tests load into a program with LD_PRELOAD to stop or fail the key file's write
// at a chosen step, and to take away unnamed files. The steps are the calls on a regular file
// (or a name) that a key file's write makes: write (write, pwrite), cut (ftruncate), sync
// (fsync, fdatasync), close, link (linkat) and rename (renameat, renameat2, rename). Set in the
// environment:
//   SEALWRIGHT_TEST_STOP=STEP:N    before the Nth call of STEP, create the file named by
//                                  SEALWRIGHT_TEST_MARK (to tell the test) and wait
//                                  SEALWRIGHT_TEST_STOP_MS milliseconds (a signal does not cut
//                                  the wait short), then make the call;
//   SEALWRIGHT_TEST_FAIL=STEP:N    the Nth call of STEP fails with EIO and has no effect (a
//                                  close still releases its descriptor, as close always does);
//                                  several calls may be given, separated by commas;
//   SEALWRIGHT_TEST_NO_TMPFILE     openat with O_TMPFILE fails with EOPNOTSUPP, as on a file
//                                  system without unnamed files;
//   SEALWRIGHT_TEST_NO_EMPTY_PATH  linkat with AT_EMPTY_PATH fails with ENOENT, as it does for
//                                  a process without CAP_DAC_READ_SEARCH on older kernels.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Step { write_step, cut_step, sync_step, close_step, link_step, rename_step, step_count };
constexpr std::string_view step_names[step_count] = {"write", "cut",  "sync",
                                                     "close", "link", "rename"};

std::atomic<int> calls[step_count];

template <typename Function> Function next_definition(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether variable, a list of STEP:N separated by commas, names step and the call number.
bool names_call(const char* variable, Step step, int number) {
    const char* setting = std::getenv(variable);
    if (setting == nullptr) {
        return false;
    }
    std::string_view text(setting);
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view call = text.substr(0, comma);
        const std::size_t colon = call.find(':');
        int wanted = 0;
        for (const char digit :
             call.substr(colon == std::string_view::npos ? call.size() : colon + 1)) {
            wanted = wanted * 10 + (digit - '0');
        }
        if (colon != std::string_view::npos && call.substr(0, colon) == step_names[step] &&
            wanted == number) {
            return true;
        }
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return false;
}

void wait_milliseconds(long milliseconds) {
    timespec until = {};
    ::clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += milliseconds / 1000;
    until.tv_nsec += (milliseconds % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    // A real sync is not cut short by a signal, and neither is this wait.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

bool regular_file(int fd) {
    struct stat info = {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Counts a call of step; stops before it where asked. Gives true when the call must fail.
bool fails(Step step) {
    const int number = calls[step].fetch_add(1) + 1;
    if (names_call("SEALWRIGHT_TEST_STOP", step, number)) {
        if (const char* mark = std::getenv("SEALWRIGHT_TEST_MARK")) {
            static const auto real_open = next_definition<int (*)(const char*, int, ...)>("open");
            const int marker = real_open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (marker >= 0) {
                static const auto real_close = next_definition<int (*)(int)>("close");
                real_close(marker);
            }
        }
        const char* delay = std::getenv("SEALWRIGHT_TEST_STOP_MS");
        wait_milliseconds(delay != nullptr ? std::atol(delay) : 60000);
    }
    if (names_call("SEALWRIGHT_TEST_FAIL", step, number)) {
        errno = EIO;
        return true;
    }
    return false;
}

bool fails_on_file(Step step, int fd) {
    return regular_file(fd) && fails(step);
}

bool tmpfile_refused(int flags) {
    return (flags & O_TMPFILE) == O_TMPFILE && std::getenv("SEALWRIGHT_TEST_NO_TMPFILE") != nullptr;
}

mode_t mode_argument(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t)
                                                                      : 0;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = next_definition<ssize_t (*)(int, const void*, size_t)>("write");
    return fails_on_file(write_step, fd) ? -1 : real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    static const auto real =
        next_definition<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return fails_on_file(write_step, fd) ? -1 : real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
    static const auto real =
        next_definition<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return fails_on_file(write_step, fd) ? -1 : real(fd, data, size, offset);
}

int ftruncate(int fd, off_t length) {
    static const auto real = next_definition<int (*)(int, off_t)>("ftruncate");
    return fails_on_file(cut_step, fd) ? -1 : real(fd, length);
}

int ftruncate64(int fd, off_t length) {
    static const auto real = next_definition<int (*)(int, off_t)>("ftruncate64");
    return fails_on_file(cut_step, fd) ? -1 : real(fd, length);
}

int fsync(int fd) {
    static const auto real = next_definition<int (*)(int)>("fsync");
    return fails_on_file(sync_step, fd) ? -1 : real(fd);
}

int fdatasync(int fd) {
    static const auto real = next_definition<int (*)(int)>("fdatasync");
    return fails_on_file(sync_step, fd) ? -1 : real(fd);
}

int close(int fd) {
    static const auto real = next_definition<int (*)(int)>("close");
    if (fails_on_file(close_step, fd)) {
        real(fd);
        errno = EIO;
        return -1;
    }
    return real(fd);
}

int linkat(int old_dirfd, const char* old_path, int new_dirfd, const char* new_path, int flags) {
    static const auto real =
        next_definition<int (*)(int, const char*, int, const char*, int)>("linkat");
    if ((flags & AT_EMPTY_PATH) != 0 && std::getenv("SEALWRIGHT_TEST_NO_EMPTY_PATH") != nullptr) {
        errno = ENOENT;
        return -1;
    }
    return fails(link_step) ? -1 : real(old_dirfd, old_path, new_dirfd, new_path, flags);
}

int renameat(int old_dirfd, const char* old_path, int new_dirfd, const char* new_path) {
    static const auto real =
        next_definition<int (*)(int, const char*, int, const char*)>("renameat");
    return fails(rename_step) ? -1 : real(old_dirfd, old_path, new_dirfd, new_path);
}

int renameat2(int old_dirfd, const char* old_path, int new_dirfd, const char* new_path,
              unsigned flags) {
    static const auto real =
        next_definition<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return fails(rename_step) ? -1 : real(old_dirfd, old_path, new_dirfd, new_path, flags);
}

int rename(const char* old_path, const char* new_path) {
    static const auto real = next_definition<int (*)(const char*, const char*)>("rename");
    return fails(rename_step) ? -1 : real(old_path, new_path);
}

int openat(int dirfd, const char* path, int flags, ...) {
    static const auto real = next_definition<int (*)(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    if (tmpfile_refused(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(dirfd, path, flags, mode);
}

// glibc's openat64 is its openat on every 64-bit system: the same function serves both names.
int openat64(int dirfd, const char* path, int flags, ...) __attribute__((alias("openat")));

} // extern "C"
