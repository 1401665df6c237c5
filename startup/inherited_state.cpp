#include "startup/inherited_state.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace sealwright {

namespace {

// Does nothing, so that the write which raised the signal returns its error (EPIPE, EFBIG) to the
// writer instead of ending the process.
void write_failed(int /*signal*/) {}

} // namespace

void open_closed_standard_streams() noexcept {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is taken, which is fd, since those below it are open.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            (void)::dup2(opened, fd);
            (void)::close(opened);
        }
    }
}

void survive_failed_writes() noexcept {
    // A handler rather than SIG_IGN: an ignored signal stays ignored in every program this
    // process might start, where a handled one goes back to its default at exec. SA_RESTART,
    // so that no other call is cut short if the signal is sent from outside.
    struct sigaction action = {};
    action.sa_handler = write_failed;
    action.sa_flags = SA_RESTART;
    (void)::sigemptyset(&action.sa_mask);
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        (void)::sigaction(signal, &action, nullptr);
    }
}

} // namespace sealwright
