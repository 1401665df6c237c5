// Walks along the keys of the keyboards the window's languages are typed on: QWERTY (English,
// Spanish, Italian, Brazilian Portuguese, Polish programmers'), QWERTZ (German, Polish),
// AZERTY (French), ЙЦУКЕН (Russian), the Arabic and the Japanese kana layout.
#pragma once

#include "core/secret_bytes.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace sealwright {

// The bits of guesses a search of keyboard walks needs for `length` keys, each next to the one
// before on one layout, with `turns` changes of direction.
[[nodiscard]] double walk_bits(std::size_t length, std::size_t turns) noexcept;

inline constexpr std::size_t layout_count = 10;
inline constexpr signed char no_step = -1;

// The direction (0 to 5) of the step from key a to key b on a layout, or no_step when they are
// not next to each other there.
[[nodiscard]] signed char step_direction(std::size_t layout, char32_t a, char32_t b) noexcept;

// The steps between the characters of a lower-cased word on every layout, found once so that
// the walks from every place of the word cost no more than reading them.
class KeyboardSteps {
public:
    explicit KeyboardSteps(std::u32string_view lowered);

    // Calls found(end, bits) for every walk of three or more keys on one layout that starts at
    // `start` and ends before `end`, with the bits a search of walks needs for it.
    template <typename Found> void find_walks(std::size_t start, Found&& found) const {
        for (std::size_t layout = 0; layout < layout_count; ++layout) {
            signed char direction = no_step;
            std::size_t turns = 0;
            for (std::size_t end = start + 1; end < size_; ++end) {
                const signed char step = steps_[end * layout_count + layout];
                if (step == no_step) {
                    break;
                }
                if (step != direction) {
                    ++turns;
                    direction = step;
                }
                if (end - start + 1 >= 3) {
                    found(end + 1, walk_bits(end - start + 1, turns));
                }
            }
        }
    }

private:
    std::size_t size_;
    // steps_[i * layout_count + layout]: the step from character i - 1 to character i.
    // They tell something of the word, so they are wiped.
    std::vector<signed char, WipingAllocator<signed char>> steps_;
};

} // namespace sealwright
