#include "core/libcrypto_functions.h"

#include "core/crypto_library_available.h"

#include <dlfcn.h>
#include <string_view>
#include <type_traits>

namespace sealwright::libcrypto {

std::optional<Functions> load(const char* name) noexcept {
    // RTLD_LOCAL: its symbols serve these lookups only, and never stand in for another library's.
    void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    Functions loaded{};
    bool complete = true;
    const auto look_up = [library, &complete](auto& function, const char* function_name) {
        void* symbol = ::dlvsym(library, function_name, symbol_version);
        complete = complete && symbol != nullptr;
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    };
#define SEALWRIGHT_LIBCRYPTO_LOOK_UP(name) look_up(loaded.name, #name);
    SEALWRIGHT_LIBCRYPTO_FUNCTIONS(SEALWRIGHT_LIBCRYPTO_LOOK_UP)
#undef SEALWRIGHT_LIBCRYPTO_LOOK_UP
    if (!complete) {
        // Not the library looked for: it is given back, and nothing of it is used.
        static_cast<void>(::dlclose(library));
        return std::nullopt;
    }
    return loaded; // kept loaded for the rest of the process
}

const Functions* functions() noexcept {
    static const std::optional<Functions> loaded = load(library_name);
    return loaded ? &*loaded : nullptr;
}

} // namespace sealwright::libcrypto

namespace sealwright {

static_assert(std::string_view(crypto_library_file) == libcrypto::library_name);

bool crypto_library_available() noexcept {
    return libcrypto::functions() != nullptr;
}

} // namespace sealwright
