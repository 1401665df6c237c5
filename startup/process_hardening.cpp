#include "startup/process_hardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace sealwright {

void harden_process() noexcept {
    const rlimit no_core_files{0, 0};
    static_cast<void>(::setrlimit(RLIMIT_CORE, &no_core_files));
    static_cast<void>(::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0));
}

} // namespace sealwright
