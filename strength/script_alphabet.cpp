#include "strength/script_alphabet.h"

#include <QChar>
#include <cmath>

namespace sealwright {

namespace {

// The character sets, each with the number of characters a search of its script tries.
enum Set : unsigned {
    latin_lower,
    latin_upper,
    digits,
    ascii_symbols,
    latin_accented_lower,
    latin_accented_upper,
    cyrillic_lower,
    cyrillic_upper,
    cyrillic_other,
    arabic_letters,
    arabic_marks,
    arabic_digits,
    arabic_other,
    hiragana,
    katakana,
    halfwidth_katakana,
    cjk_punctuation,
    fullwidth_ascii,
    ideographs,
    hangul,
    other_letters,
    other_symbols,
    set_count
};

constexpr double set_sizes[set_count] = {
    26,   // a-z
    26,   // A-Z
    10,   // 0-9
    33,   // the other printable ASCII characters and the blank
    40,   // the accented letters of the languages written in Latin letters (ä é ñ ą ç ...)
    40,   // and their capitals
    33,   // а-я and ё
    33,   // А-Я and Ё
    64,   // the Cyrillic letters of other languages
    36,   // the Arabic alphabet's letters, with hamza and alef forms
    10,   // the short vowels and other marks
    10,   // Arabic-Indic digits
    64,   // the letters of other languages written in Arabic, presentation forms
    86,   // hiragana
    96,   // katakana with the prolonged sound mark
    63,   // half-width katakana
    64,   // ideographic punctuation and symbols
    94,   // full-width ASCII
    3500, // the ideographs in common use
    2350, // the Hangul syllables in common use
    64,   // the letters of any other script
    1024, // any other symbol, emoji among them
};

Set set_of(char32_t c) noexcept {
    if (c >= U'a' && c <= U'z') {
        return latin_lower;
    }
    if (c >= U'A' && c <= U'Z') {
        return latin_upper;
    }
    if (c >= U'0' && c <= U'9') {
        return digits;
    }
    if (c < 0x80) {
        return ascii_symbols;
    }
    if (c >= 0x0621 && c <= 0x064A) {
        return arabic_letters;
    }
    if ((c >= 0x064B && c <= 0x065F) || c == 0x0670) {
        return arabic_marks;
    }
    if ((c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9)) {
        return arabic_digits;
    }
    if (c >= 0x3041 && c <= 0x309F) {
        return hiragana;
    }
    if (c >= 0x30A0 && c <= 0x30FF) {
        return katakana;
    }
    if (c >= 0xFF65 && c <= 0xFF9F) {
        return halfwidth_katakana;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return fullwidth_ascii;
    }
    if (c >= 0x3000 && c <= 0x303F) {
        return cjk_punctuation;
    }
    if ((c >= 0x0430 && c <= 0x044F) || c == 0x0451) {
        return cyrillic_lower;
    }
    if ((c >= 0x0410 && c <= 0x042F) || c == 0x0401) {
        return cyrillic_upper;
    }
    const QChar::Script script = QChar::script(c);
    switch (script) {
    case QChar::Script_Latin:
        return QChar::isUpper(c) ? latin_accented_upper : latin_accented_lower;
    case QChar::Script_Cyrillic:
        return cyrillic_other;
    case QChar::Script_Arabic:
        return arabic_other;
    case QChar::Script_Han:
        return ideographs;
    case QChar::Script_Hangul:
        return hangul;
    default:
        break;
    }
    return QChar::isLetter(c) ? other_letters : other_symbols;
}

} // namespace

unsigned character_set(char32_t c) noexcept {
    return set_of(c);
}

unsigned set_count() noexcept {
    return Set::set_count;
}

double character_bits(char32_t c) noexcept {
    return std::log2(set_sizes[set_of(c)]);
}

} // namespace sealwright
