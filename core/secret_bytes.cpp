#include "core/secret_bytes.h"

#include <string.h> // explicit_bzero

namespace sealwright {

void wipe(void* p, std::size_t n) noexcept {
    if (p != nullptr && n != 0) {
        // glibc's explicit_bzero, not OPENSSL_cleanse: a wipe must work before the crypto library
        // is loaded, and in a destructor, where loading it can't be allowed to fail.
        explicit_bzero(p, n);
    }
}

} // namespace sealwright
