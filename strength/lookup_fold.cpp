#include "strength/lookup_fold.h"

#include <QChar>
#include <algorithm>

namespace sealwright {

namespace {

// A character that adds nothing to a word as it is read: a combining mark (accents, the Arabic
// short vowels, shadda, sukun, hamza and madda above and below, variation selectors), an
// invisible format character (joiners, direction marks, the soft hyphen) or the tatweel, which
// only stretches the line between Arabic letters.
bool is_dropped(char32_t c) noexcept {
    if (c < 0x300) {
        return c == 0xAD;
    }
    if (c == 0x0640) {
        return true;
    }
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

bool is_space(char32_t c) noexcept {
    return c == U' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The code points c stands for: its canonical or compatibility decomposition, taken to the end
// (so "ǖ" gives "u" and its two marks), or c itself. A compatibility form that only puts a mark
// after a blank ("¨", "´" of the dead keys) or is longer than a fold may be stays as it is, and
// kana, ideographs and Hangul syllables are never taken apart.
struct Decomposed {
    char32_t points[longest_fold] = {};
    std::size_t size = 0;
};

bool is_kept_whole(char32_t c) noexcept {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000;
}

bool decompose_into(char32_t c, Decomposed& out, int depth) {
    if (c < 0xA0 || is_kept_whole(c) || depth > 4 ||
        QChar::decompositionTag(c) == QChar::NoDecomposition) {
        if (out.size == longest_fold) {
            return false;
        }
        out.points[out.size++] = c;
        return true;
    }
    // The decomposition of one character, wiped after use: it tells which character of the word
    // this was.
    QString parts = QChar::decomposition(c);
    bool fits = true;
    if (QChar::decompositionTag(c) != QChar::Canonical && parts.size() > 1 &&
        parts.front() == u' ' && !is_space(c)) {
        fits = out.size < longest_fold;
        if (fits) {
            out.points[out.size++] = c;
        }
    } else {
        for (qsizetype i = 0; fits && i < parts.size(); ++i) {
            char32_t part = parts[i].unicode();
            if (parts[i].isHighSurrogate() && i + 1 < parts.size() &&
                parts[i + 1].isLowSurrogate()) {
                part = QChar::surrogateToUcs4(parts[i], parts[i + 1]);
                ++i;
            }
            fits = decompose_into(part, out, depth + 1);
        }
    }
    std::fill(parts.begin(), parts.end(), QChar(u'\0'));
    return fits;
}

Decomposed decompose(char32_t c) {
    Decomposed out;
    if (!decompose_into(c, out, 0)) {
        out = Decomposed{};
        out.points[out.size++] = c;
    }
    return out;
}

// A kana and a voicing mark after it (combining, or half-width as typed by some input methods)
// as the one voiced kana, or 0 when the kana takes no such mark.
char32_t voiced(char32_t kana, char32_t mark) noexcept {
    const bool semi = mark == 0x309A;
    if (kana == 0x3046 && !semi) {
        return 0x3094; // う゛
    }
    if (!semi && ((kana >= 0x304B && kana <= 0x3061 && kana % 2 == 1) || kana == 0x3064 ||
                  kana == 0x3066 || kana == 0x3068)) {
        return kana + 1;
    }
    if (kana >= 0x306F && kana <= 0x307B && (kana - 0x306F) % 3 == 0) {
        return kana + (semi ? 2 : 1);
    }
    return 0;
}

void append(FoldedCharacter& out, char32_t c) noexcept {
    if (out.size < longest_fold) {
        out.points[out.size++] = c;
    }
}

// One code point of a decomposition, folded: its case, and the letters written two ways.
void fold_point(char32_t c, FoldedCharacter& out) {
    if (is_dropped(c)) {
        return;
    }
    c = QChar::toCaseFolded(c);
    switch (c) {
    case 0xDF: // ß, and ẞ folded to it
        append(out, U's');
        append(out, U's');
        return;
    case 0x153: // œ
        append(out, U'o');
        append(out, U'e');
        return;
    case 0xE6: // æ
        append(out, U'a');
        append(out, U'e');
        return;
    case 0x142: // ł
        c = U'l';
        break;
    case 0xF8: // ø
        c = U'o';
        break;
    case 0x111: // đ
        c = U'd';
        break;
    case 0x131: // dotless ı
        c = U'i';
        break;
    case 0x3C2: // Greek final sigma
        c = 0x3C3;
        break;
    case 0x5DA: // Hebrew final kaf, mem, nun, pe, tsadi
    case 0x5DD:
    case 0x5DF:
    case 0x5E3:
    case 0x5E5:
        c += 1;
        break;
    case 0x671: // alef wasla
        c = 0x627;
        break;
    case 0x629: // taa marbuta
        c = 0x647;
        break;
    case 0x649: // alef maqsura
    case 0x6CC: // Persian yaa
        c = 0x64A;
        break;
    case 0x6A9: // Persian kaf
        c = 0x643;
        break;
    default:
        break;
    }
    if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE) {
        c -= 0x60; // katakana as hiragana
    } else if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit) {
        c = U'0' + static_cast<char32_t>(QChar::digitValue(c));
    }
    append(out, c);
}

} // namespace

FoldedCharacter fold_character(char32_t c, char32_t before, bool& replaces_before) {
    replaces_before = false;
    FoldedCharacter out;
    if (c < 0x80) {
        out.points[out.size++] = c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
        return out;
    }
    const Decomposed parts = decompose(c);
    for (std::size_t i = 0; i < parts.size; ++i) {
        const char32_t part = parts.points[i];
        if ((part == 0x3099 || part == 0x309A) && i == 0) {
            const char32_t kana = voiced(before, part);
            if (kana != 0) {
                replaces_before = true;
                append(out, kana);
            }
            continue;
        }
        fold_point(part, out);
    }
    return out;
}

std::u32string fold_for_lookup(std::u32string_view text) {
    std::u32string folded;
    folded.reserve(text.size());
    for (const char32_t c : text) {
        bool replaces_before = false;
        const FoldedCharacter one =
            fold_character(c, folded.empty() ? 0 : folded.back(), replaces_before);
        if (replaces_before) {
            folded.pop_back();
        }
        folded.append(one.points, one.size);
    }
    return folded;
}

QString fold_for_lookup(const QString& text) {
    // Code point by code point; a lone surrogate is taken as it is, as the estimator reads it.
    std::u32string points;
    points.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            points.push_back(text[i].unicode());
        }
    }
    QString folded;
    for (const char32_t c : fold_for_lookup(points)) {
        if (QChar::requiresSurrogates(c)) {
            folded += QChar(QChar::highSurrogate(c));
            folded += QChar(QChar::lowSurrogate(c));
        } else {
            folded += QChar(static_cast<char16_t>(c));
        }
    }
    return folded;
}

} // namespace sealwright
