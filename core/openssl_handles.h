// Owners for OpenSSL handles: each handle type gets a unique_ptr with its own deleter, so that
// no code outside this header calls a *_free function.
#pragma once

#include <memory>
#include <openssl/evp.h>

namespace sealwright::ossl {

template <auto FreeFunction> struct Deleter {
    template <typename T> void operator()(T* handle) const noexcept { FreeFunction(handle); }
};

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, Deleter<&EVP_CIPHER_CTX_free>>;

} // namespace sealwright::ossl
