// The byte buffers and views that the core's calls take and give.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sealwright {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView as_bytes(std::string_view text) noexcept {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace sealwright
