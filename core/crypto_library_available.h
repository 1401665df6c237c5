// Whether the crypto library that makes keys and tokens can be used in this process.
#pragma once

namespace sealwright {

// The crypto library's file name, as the dynamic loader finds it.
inline constexpr const char* crypto_library_file = "libcrypto.so.3";

// True when the crypto library is loaded with every function the keys and tokens need. The first
// call loads it; a library that is missing or isn't the right one stays so for the whole run (the
// loader can't take a library back that is in use), so every later call answers the same.
[[nodiscard]] bool crypto_library_available() noexcept;

} // namespace sealwright
