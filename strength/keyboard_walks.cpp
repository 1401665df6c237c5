#include "strength/keyboard_walks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace sealwright {

namespace {

// A layout's four rows of keys from the digits' row down, each row half a key to the right of
// the one above, as typed without and with Shift (lower-cased, since words are matched
// lower-cased). A key's neighbours are the keys beside it and the two above and two below it.
struct Layout {
    std::array<std::u32string_view, 4> plain;
    std::array<std::u32string_view, 4> shifted;
};

// U+FFFF stands for a key whose character is never in a word (the Arabic lam-alef key types two).
constexpr std::array<Layout, layout_count> layouts{{
    // English (US) QWERTY, which Polish programmers' layout shares.
    {{U"1234567890-=", U"qwertyuiop[]", U"asdfghjkl;'", U"zxcvbnm,./"},
     {U"!@#$%^&*()_+", U"qwertyuiop{}", U"asdfghjkl:\"", U"zxcvbnm<>?"}},
    // Spanish QWERTY.
    {{U"1234567890'¡", U"qwertyuiop`+", U"asdfghjklñ´ç", U"zxcvbnm,.-"},
     {U"!\"·$%&/()=?¿", U"qwertyuiop^*", U"asdfghjklñ¨ç", U"zxcvbnm;:_"}},
    // Italian QWERTY.
    {{U"1234567890'ì", U"qwertyuiopè+", U"asdfghjklòàù", U"zxcvbnm,.-"},
     {U"!\"£$%&/()=?^", U"qwertyuiopé*", U"asdfghjklç°§", U"zxcvbnm;:_"}},
    // Brazilian ABNT2.
    {{U"1234567890-=", U"qwertyuiop´[", U"asdfghjklç~]", U"zxcvbnm,.;/"},
     {U"!@#$%¨&*()_+", U"qwertyuiop`{", U"asdfghjklç^}", U"zxcvbnm<>:?"}},
    // German QWERTZ.
    {{U"1234567890ß´", U"qwertzuiopü+", U"asdfghjklöä#", U"yxcvbnm,.-"},
     {U"!\"§$%&/()=?`", U"qwertzuiopü*", U"asdfghjklöä'", U"yxcvbnm;:_"}},
    // Polish QWERTZ (214).
    {{U"1234567890+'", U"qwertzuiopżś", U"asdfghjklłąó", U"yxcvbnm,.-"},
     {U"!\"#¤%&/()=?*", U"qwertzuiopńć", U"asdfghjklłęź", U"yxcvbnm;:_"}},
    // French AZERTY.
    {{U"&é\"'(-è_çà)=", U"azertyuiop^$", U"qsdfghjklmù*", U"wxcvbn,;:!"},
     {U"1234567890°+", U"azertyuiop¨£", U"qsdfghjklm%µ", U"wxcvbn?./§"}},
    // Russian ЙЦУКЕН.
    {{U"1234567890-=", U"йцукенгшщзхъ", U"фывапролджэ", U"ячсмитьбю."},
     {U"!\"№;%:?*()_+", U"йцукенгшщзхъ", U"фывапролджэ", U"ячсмитьбю,"}},
    // Arabic (101).
    {{U"1234567890-=", U"ضصثقفغعهخحجد", U"شسيبلاتنمكط", U"ئءؤر\uFFFFىةوزظ"},
     {U"!@#$%^&*()_+", U"ًٌَُﻹإ‘÷×؛<>", U"ٍِ][ﻷأـ،/:\"", U"~ْ}{ﻵآ’,.؟"}},
    // Japanese kana (JIS), in hiragana; katakana are matched as hiragana.
    {{U"ぬふあうえおやゆよわほへ", U"たていすかんなにらせ゛゜", U"ちとしはきくまのりれけむ",
      U"つさそひこみもねるめろ"},
     {U"ぬふぁぅぇぉゃゅょをほへ", U"たてぃすかんなにらせ゛「", U"ちとしはきくまのりれけ」",
      U"っさそひこみもね、。・"}},
}};

struct Place {
    int row = -1;
    int column = -1;
};

char32_t as_hiragana(char32_t c) noexcept {
    return c >= 0x30A1 && c <= 0x30F6 ? c - 0x60 : c;
}

Place place_of(const Layout& layout, char32_t c) noexcept {
    for (const auto* rows : {&layout.plain, &layout.shifted}) {
        for (int row = 0; row < 4; ++row) {
            const std::size_t column = (*rows)[static_cast<std::size_t>(row)].find(c);
            if (column != std::u32string_view::npos) {
                return {row, static_cast<int>(column)};
            }
        }
    }
    return {};
}

} // namespace

signed char step_direction(std::size_t layout, char32_t a, char32_t b) noexcept {
    const Layout& keys = layouts[layout];
    const Place from = place_of(keys, as_hiragana(a));
    const Place to = place_of(keys, as_hiragana(b));
    if (from.row < 0 || to.row < 0) {
        return no_step;
    }
    // The directions in the order of their numbers: left, right, up, up and right, down and left,
    // down (the rows are staggered, so these are the six keys around a key).
    constexpr std::array<Place, 6> directions{{{0, -1}, {0, 1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}}};
    const Place step{to.row - from.row, to.column - from.column};
    for (std::size_t direction = 0; direction < directions.size(); ++direction) {
        if (directions[direction].row == step.row && directions[direction].column == step.column) {
            return static_cast<signed char>(direction);
        }
    }
    return no_step;
}

KeyboardSteps::KeyboardSteps(std::u32string_view lowered)
    : size_(lowered.size()), steps_(lowered.size() * layout_count, no_step) {
    for (std::size_t i = 1; i < lowered.size(); ++i) {
        for (std::size_t layout = 0; layout < layout_count; ++layout) {
            steps_[i * layout_count + layout] = step_direction(layout, lowered[i - 1], lowered[i]);
        }
    }
}

namespace {

// As zxcvbn counts them, in closed form: a starting key among a layout's 47, a choice among
// about four neighbours at every turn, the places of the turns among the steps, the length, and
// Shift held or not.
double count_walk_bits(std::size_t length, std::size_t turns) noexcept {
    constexpr double keys = 47;
    constexpr double neighbours = 4.6;
    const double steps = double(length - 1);
    const double placings =
        (std::lgamma(steps + 1) - std::lgamma(double(turns)) - std::lgamma(steps - turns + 2)) /
        std::log(2.0);
    return std::log2(keys) + double(turns) * std::log2(neighbours) + placings +
           std::log2(double(length)) + 1;
}

// Walks as long as the words scored are counted once, on first use.
constexpr std::size_t longest_counted = 128;

} // namespace

double walk_bits(std::size_t length, std::size_t turns) noexcept {
    if (length >= longest_counted || turns == 0 || turns >= length) {
        return count_walk_bits(length, std::max<std::size_t>(turns, 1));
    }
    static const auto table = [] {
        std::vector<double> bits(longest_counted * longest_counted, 0);
        for (std::size_t l = 2; l < longest_counted; ++l) {
            for (std::size_t t = 1; t < l; ++t) {
                bits[l * longest_counted + t] = count_walk_bits(l, t);
            }
        }
        return bits;
    }();
    return table[length * longest_counted + turns];
}

} // namespace sealwright
