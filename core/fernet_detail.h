// The codec's inner encrypt call, with the time and the IV given, for the tests, the published
// vectors and the fuzzer, which must reproduce known tokens exactly. An application calls
// fernet_encrypt, which reads the clock and draws a fresh random IV for every token.
#pragma once

#include "core/fernet.h"
#include "core/token_layout.h"

#include <array>
#include <cstdint>
#include <string>

namespace sealwright::detail {

using Iv = std::array<std::uint8_t, token_layout::iv_size>;

// The token text of plaintext, stamped with timestamp and encrypted with iv.
[[nodiscard]] Result<std::string, EncryptFailed>
fernet_encrypt_at(const FernetKey& key, ByteView plaintext, std::uint64_t timestamp, const Iv& iv);

} // namespace sealwright::detail
