// libcrypto, loaded the first time a key or token needs it rather than with the program: loading
// it costs 9.8 M instructions (12% of the main thread's start-up) and 1.5 MB of memory, and the
// window's first frame has no use for it (docs/startup.md).
#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>
#include <optional>

static_assert(OPENSSL_VERSION_MAJOR == 3, "the functions are looked up in OpenSSL 3's library");

namespace sealwright::libcrypto {

// Every libcrypto function that the core calls.
#define SEALWRIGHT_LIBCRYPTO_FUNCTIONS(X)                                                          \
    X(CRYPTO_memcmp)                                                                               \
    X(EVP_CIPHER_CTX_free)                                                                         \
    X(EVP_CIPHER_CTX_new)                                                                          \
    X(EVP_CIPHER_CTX_set_padding)                                                                  \
    X(EVP_CipherFinal_ex)                                                                          \
    X(EVP_CipherInit_ex)                                                                           \
    X(EVP_CipherUpdate)                                                                            \
    X(EVP_aes_128_cbc)                                                                             \
    X(EVP_sha256)                                                                                  \
    X(HMAC)                                                                                        \
    X(PKCS5_PBKDF2_HMAC)                                                                           \
    X(RAND_bytes)

// The functions, each under its own name and with the type that OpenSSL's headers give it, so
// that a call through this table is checked as a direct call would be.
struct Functions {
#define SEALWRIGHT_LIBCRYPTO_MEMBER(name) decltype(&::name) name;
    SEALWRIGHT_LIBCRYPTO_FUNCTIONS(SEALWRIGHT_LIBCRYPTO_MEMBER)
#undef SEALWRIGHT_LIBCRYPTO_MEMBER
};

// The name the dynamic loader knows OpenSSL 3's libcrypto by, and the symbol version of the
// functions above in it.
inline constexpr const char* library_name = "libcrypto.so.3";
inline constexpr const char* symbol_version = "OPENSSL_3.0.0";

// Loads the library called name through the dynamic loader's usual search, as the program's own
// libraries are found, and looks every function up. nullopt when the library or any function is
// missing.
[[nodiscard]] std::optional<Functions> load(const char* name) noexcept;

// The functions of library_name, loaded by the first call, from any thread, and kept for the rest
// of the process. nullptr when they can't be loaded; every later call answers the same, and the
// key and token calls fail as a whole.
[[nodiscard]] const Functions* functions() noexcept;

} // namespace sealwright::libcrypto
