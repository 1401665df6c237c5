// Owners for OpenSSL handles: each handle type gets a unique_ptr with its own deleter, so that
// no code outside this header calls a *_free function.
#pragma once

#include "core/libcrypto_functions.h"

#include <memory>

namespace sealwright::ossl {

// Frees a handle with the function at FreeFunction in the loaded library's table. A handle exists
// only once the library has been loaded.
template <auto FreeFunction> struct Deleter {
    template <typename T> void operator()(T* handle) const noexcept {
        (libcrypto::functions()->*FreeFunction)(handle);
    }
};

using CipherCtx =
    std::unique_ptr<EVP_CIPHER_CTX, Deleter<&libcrypto::Functions::EVP_CIPHER_CTX_free>>;

} // namespace sealwright::ossl
