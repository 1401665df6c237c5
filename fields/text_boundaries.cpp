#include "fields/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <string_view>

namespace fields {

namespace {

// How far the first look reaches from the position; each further look reaches four times as
// far, so that even a word of megabytes is found in a few looks.
constexpr qsizetype first_reach = 256;
// How much text before the position a forward look takes in as well, for the rules that look
// back (an emoji joined to the one before it).
constexpr qsizetype look_back = 64;

bool is_regional_indicator_at(const QString& text, qsizetype at) {
    // U+1F1E6 to U+1F1FF, written as the surrogate pair D83C DDE6 to D83C DDFF.
    return at + 1 < text.size() && text[at].unicode() == 0xD83C &&
           text[at + 1].unicode() >= 0xDDE6 && text[at + 1].unicode() <= 0xDDFF;
}

// A place to start looking from at or before at: never inside a surrogate pair, and never
// inside a run of flag letters (regional indicators), whose pairs count from the run's start.
qsizetype look_start(const QString& text, qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, text.size());
    if (at > 0 && at < text.size() && text[at].isLowSurrogate()) {
        --at;
    }
    while (at >= 2 && is_regional_indicator_at(text, at - 2)) {
        at -= 2;
    }
    return at;
}

qsizetype look_end(const QString& text, qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, text.size());
    if (at > 0 && at < text.size() && text[at].isLowSurrogate()) {
        ++at;
    }
    return at;
}

template <typename Accept>
qsizetype find_forward(const QString& text, qsizetype position,
                       QTextBoundaryFinder::BoundaryType type, Accept accept) {
    const qsizetype size = text.size();
    if (position >= size) {
        return size;
    }
    for (qsizetype reach = first_reach;; reach *= 4) {
        const qsizetype from = look_start(text, position - look_back);
        const qsizetype to = look_end(text, position + reach);
        QTextBoundaryFinder finder(type, text.constData() + from, to - from);
        finder.setPosition(position - from);
        for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
            if (from + at == to && to < size) {
                break; // the end of the look, not of the text: look further
            }
            if (accept(finder.boundaryReasons())) {
                return from + at;
            }
        }
        if (to == size) {
            return size;
        }
    }
}

template <typename Accept>
qsizetype find_backward(const QString& text, qsizetype position,
                        QTextBoundaryFinder::BoundaryType type, Accept accept) {
    if (position <= 0) {
        return 0;
    }
    position = std::min(position, text.size());
    for (qsizetype reach = first_reach;; reach *= 4) {
        const qsizetype from = look_start(text, position - reach);
        const qsizetype to = look_end(text, position + look_back);
        QTextBoundaryFinder finder(type, text.constData() + from, to - from);
        finder.setPosition(position - from);
        for (qsizetype at = finder.toPreviousBoundary(); at != -1;
             at = finder.toPreviousBoundary()) {
            if (at == 0 && from > 0) {
                break; // the start of the look, not of the text: look further
            }
            if (accept(finder.boundaryReasons())) {
                return from + at;
            }
        }
        if (from == 0) {
            return 0;
        }
    }
}

constexpr auto any_boundary = [](QTextBoundaryFinder::BoundaryReasons) {
    return true;
};
} // namespace

qsizetype next_character(const QString& text, qsizetype position) {
    return find_forward(text, position, QTextBoundaryFinder::Grapheme, any_boundary);
}

qsizetype previous_character(const QString& text, qsizetype position) {
    return find_backward(text, position, QTextBoundaryFinder::Grapheme, any_boundary);
}

qsizetype character_start(const QString& text, qsizetype position) {
    if (position <= 0 || position >= text.size()) {
        return std::clamp<qsizetype>(position, 0, text.size());
    }
    return find_backward(text, position + 1, QTextBoundaryFinder::Grapheme, any_boundary);
}

qsizetype character_count(const QString& text, qsizetype from, qsizetype to) {
    from = std::clamp<qsizetype>(from, 0, text.size());
    to = std::clamp<qsizetype>(to, from, text.size());
    if (from == to) {
        return 0;
    }
    // Whether a character starts at a position depends on the code point there too.
    const qsizetype end = look_end(text, std::min(text.size(), to + 1));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, end - from);
    qsizetype count = 0;
    for (qsizetype at = 0; at >= 0 && at < to - from; at = finder.toNextBoundary()) {
        ++count;
    }
    return count;
}

qsizetype character_position(const QString& text, qsizetype from, qsizetype count) {
    from = std::clamp<qsizetype>(from, 0, text.size());
    if (count <= 0 || from == text.size()) {
        return from;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from,
                               text.size() - from);
    qsizetype at = 0;
    for (qsizetype passed = 0; passed < count && at >= 0; ++passed) {
        at = finder.toNextBoundary();
    }
    return at < 0 ? text.size() : from + at;
}

qsizetype nearby_character_start(const QString& text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0 || position == text.size()) {
        return position;
    }
    const qsizetype kept_whole = text[position].isLowSurrogate() ? position - 1 : position;
    qsizetype from = std::max<qsizetype>(0, kept_whole - look_back);
    if (from > 0 && text[from].isLowSurrogate()) {
        --from;
    }
    const qsizetype to = look_end(text, kept_whole + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(kept_whole + 1 - from);
    const qsizetype at = finder.toPreviousBoundary();
    if (at <= 0 && from > 0) {
        return kept_whole; // no boundary that near: cutting between code points will do
    }
    return from + std::max<qsizetype>(at, 0);
}

namespace {

// The blanks between words, as a line edit sees them: spaces, and what the field shows as a
// blank (control characters, line and paragraph separators, the object replacement character).
bool is_blank(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x80) {
        return code <= 0x20;
    }
    return code == 0xFFFC || c.isSpace();
}

// The punctuation that ends a word and makes a stop of its own: Qt's line edit's list, all of
// it ASCII, looked up in a table since every character passed over is looked at.
constexpr std::array<bool, 128> word_separators = [] {
    std::array<bool, 128> table{};
    for (const char c : std::string_view(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

bool is_word_separator(QChar c) {
    const char16_t code = c.unicode();
    return code < 0x80 && word_separators[code];
}

} // namespace

// Word stops follow Qt's line edit (QTextLayout's SkipWords moves): a run of separators is a
// word of its own, any other run of characters up to a blank or a separator is a word, and a
// move forward goes on over the blanks after it. Each move looks at the characters it passes
// over and no further, so its cost grows with the distance moved, never with the text.
qsizetype next_word_start(const QString& text, qsizetype position) {
    const qsizetype size = text.size();
    position = std::clamp<qsizetype>(position, 0, size);
    if (position < size && is_word_separator(text[position])) {
        while (position < size && is_word_separator(text[position])) {
            ++position;
        }
    } else {
        while (position < size && !is_blank(text[position]) && !is_word_separator(text[position])) {
            ++position;
        }
    }
    while (position < size && is_blank(text[position])) {
        ++position;
    }
    return position;
}

qsizetype previous_word_start(const QString& text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    while (position > 0 && is_blank(text[position - 1])) {
        --position;
    }
    if (position > 0 && is_word_separator(text[position - 1])) {
        while (position > 0 && is_word_separator(text[position - 1])) {
            --position;
        }
    } else {
        while (position > 0 && !is_blank(text[position - 1]) &&
               !is_word_separator(text[position - 1])) {
            --position;
        }
    }
    return position;
}

// As a line edit selects on a double click: the word that starts at or before the position
// after the cursor, up to the next stop, without the blanks after it that lie beyond the
// cursor.
std::pair<qsizetype, qsizetype> word_around(const QString& text, qsizetype cursor) {
    cursor = std::clamp<qsizetype>(cursor, 0, text.size());
    const qsizetype start = previous_word_start(text, std::min(cursor + 1, text.size()));
    qsizetype end = next_word_start(text, start);
    while (end > cursor && text[end - 1].isSpace()) {
        --end;
    }
    return {start, std::max(start, end)};
}

namespace {

QTextBoundaryFinder::BoundaryType finder_type(TextUnit unit) {
    switch (unit) {
    case TextUnit::character:
        return QTextBoundaryFinder::Grapheme;
    case TextUnit::word:
        return QTextBoundaryFinder::Word;
    case TextUnit::sentence:
        return QTextBoundaryFinder::Sentence;
    }
    return QTextBoundaryFinder::Grapheme;
}

} // namespace

qsizetype next_boundary(const QString& text, qsizetype position, TextUnit unit) {
    return find_forward(text, std::max<qsizetype>(position, 0), finder_type(unit), any_boundary);
}

qsizetype previous_boundary(const QString& text, qsizetype position, TextUnit unit) {
    return find_backward(text, position, finder_type(unit), any_boundary);
}

namespace {

bool inside_surrogate_pair(const QString& text, qsizetype position) {
    return position > 0 && position < text.size() && text[position].isLowSurrogate() &&
           text[position - 1].isHighSurrogate();
}

} // namespace

qsizetype code_point_start(const QString& text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    return inside_surrogate_pair(text, position) ? position - 1 : position;
}

qsizetype code_point_end(const QString& text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    return inside_surrogate_pair(text, position) ? position + 1 : position;
}

qsizetype previous_code_point(const QString& text, qsizetype position) {
    position = std::min(position, text.size());
    if (position >= 2 && text[position - 1].isLowSurrogate() &&
        text[position - 2].isHighSurrogate()) {
        return position - 2;
    }
    return std::max<qsizetype>(0, position - 1);
}

} // namespace fields
