// A library that tests load into a program with LD_PRELOAD to make the key file's write slow or
// to take away unnamed files, so that a signal can be sent while the new key is being synced,
// and the write without O_TMPFILE can be tried on any file system. Set in the environment:
//   SEALWRIGHT_TEST_SYNC_DELAY_MS  fsync of a regular file waits this long before it syncs;
//   SEALWRIGHT_TEST_SYNC_MARK      a file created when such an fsync begins, to tell the test;
//   SEALWRIGHT_TEST_NO_TMPFILE     openat with O_TMPFILE fails with EOPNOTSUPP, as on a file
//                                  system without unnamed files;
//   SEALWRIGHT_TEST_NO_EMPTY_PATH  linkat with AT_EMPTY_PATH fails with ENOENT, as it does for
//                                  a process without CAP_DAC_READ_SEARCH on older kernels.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Function> Function next_definition(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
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

bool tmpfile_refused(int flags) {
    return (flags & O_TMPFILE) == O_TMPFILE && std::getenv("SEALWRIGHT_TEST_NO_TMPFILE") != nullptr;
}

mode_t mode_argument(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t)
                                                                      : 0;
}

} // namespace

extern "C" {

int fsync(int fd) {
    static const auto real_fsync = next_definition<int (*)(int)>("fsync");
    struct stat info = {};
    const char* delay = std::getenv("SEALWRIGHT_TEST_SYNC_DELAY_MS");
    if (delay != nullptr && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (const char* mark = std::getenv("SEALWRIGHT_TEST_SYNC_MARK")) {
            const int marker = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (marker >= 0) {
                ::close(marker);
            }
        }
        wait_milliseconds(std::atol(delay));
    }
    return real_fsync(fd);
}

int openat(int dirfd, const char* path, int flags, ...) {
    static const auto real_openat = next_definition<int (*)(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    if (tmpfile_refused(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real_openat(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    static const auto real_openat64 =
        next_definition<int (*)(int, const char*, int, ...)>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    if (tmpfile_refused(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real_openat64(dirfd, path, flags, mode);
}

int linkat(int old_dirfd, const char* old_path, int new_dirfd, const char* new_path, int flags) {
    static const auto real_linkat =
        next_definition<int (*)(int, const char*, int, const char*, int)>("linkat");
    if ((flags & AT_EMPTY_PATH) != 0 && std::getenv("SEALWRIGHT_TEST_NO_EMPTY_PATH") != nullptr) {
        errno = ENOENT;
        return -1;
    }
    return real_linkat(old_dirfd, old_path, new_dirfd, new_path, flags);
}

} // extern "C"
