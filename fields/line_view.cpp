#include "fields/line_view.h"

#include "fields/text_boundaries.h"
#include "fields/wiped_text.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>
#include <limits>
#include <optional>

namespace fields {

namespace {

// How many UTF-16 code units of text a stretch holds on either side of the cursor: some 128
// emoji or 512 letters, several times what a field of 30 characters shows, so that the cursor
// moves a good way before a new stretch is needed; and few enough to lay out and paint in a few
// milliseconds even in colour emoji. A field made wider than that widens its stretch (below).
constexpr qsizetype stretch_reach = 512;
// How near one of the stretch's cut ends the cursor may come before a new stretch is laid out
// around it.
constexpr qsizetype stretch_margin = 128;
// The most a stretch reaches on either side while it is widened to fill the visible line, for
// texts of characters that take no room (accents alone, joiners).
constexpr qsizetype widest_reach = 65536;
// How many characters on either side of the place nearest to a point are looked at for the
// character under it.
constexpr int character_search_reach = 8;
// How far into the text its direction is looked for.
constexpr qsizetype direction_scan = 4096;

Qt::LayoutDirection direction_of(const QString& text) {
    return QStringView(text).left(direction_scan).isRightToLeft() ? Qt::RightToLeft
                                                                  : Qt::LeftToRight;
}

// A one-line field shows a line break, and the other control characters but the tab, as a
// blank; the text itself keeps them.
QString shown_text(QStringView part) {
    QString shown = part.toString();
    for (QChar& c : shown) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\t') || code == 0x2028 || code == 0x2029 || code == 0xFFFC) {
            c = QChar(u' ');
        }
    }
    return shown;
}

// The text as a masked field shows it: the same length, so that positions in it are positions
// in the text, with mask in place of the first code unit of each user-perceived character and an
// invisible zero-width space in place of its other code units.
QString masked_text(QStringView part, QChar mask) {
    QString shown(part.size(), QChar(u'\u200B'));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part.data(), int(part.size()));
    for (qsizetype at = 0; at >= 0 && at < part.size(); at = characters.toNextBoundary()) {
        shown[at] = mask;
    }
    return shown;
}

} // namespace

LineView::LineView() = default;

LineView::~LineView() {
    drop_layout();
}

void LineView::drop_layout() noexcept {
    layout_.reset();
    release_wiped(shown_);
}

void LineView::set_mask(QChar mask) {
    mask_ = mask;
    stale_ = true;
}

void LineView::set_font(const QFont& font) {
    font_ = font;
    stale_ = true;
}

void LineView::set_geometry(int width, Qt::Alignment alignment) {
    width_ = std::max(width, 1);
    alignment_ = alignment;
}

void LineView::lay_out(const QString& text, qsizetype start, qsizetype end) {
    start_ = start;
    end_ = end;
    const QStringView part = QStringView(text).mid(start, end - start);
    drop_layout();
    shown_ = mask_.isNull() ? shown_text(part) : masked_text(part, mask_);
    layout_ = std::make_unique<QTextLayout>(shown_, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction_);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    const bool composing = !preedit_.text.isEmpty() && start_ <= cursor_ && cursor_ <= end_;
    if (composing) {
        const auto at = int(cursor_ - start_);
        layout_->setPreeditArea(at,
                                mask_.isNull() ? preedit_.text : masked_text(preedit_.text, mask_));
        QList<QTextLayout::FormatRange> formats = preedit_.formats;
        for (QTextLayout::FormatRange& range : formats) {
            range.start += at;
        }
        layout_->setFormats(formats);
    }
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    layout_->endLayout();
    line.setPosition(QPointF(0, 0));
}

void LineView::follow(const QString& text, qsizetype cursor, const Preedit& preedit) {
    const qsizetype size = text.size();
    cursor = std::clamp<qsizetype>(cursor, 0, size);

    // Where the old cursor was on screen, to keep the view still across a new stretch.
    struct Pin {
        qsizetype position;
        qreal screen_x;
    };
    std::optional<Pin> pin;
    if (layout_) {
        pin = Pin{cursor_, line_x(cursor_) - scroll_};
    }
    const bool near_start = start_ > 0 && cursor < start_ + stretch_margin;
    const bool near_end = end_ < laid_out_size_ && cursor > end_ - stretch_margin;
    const bool relayout = !layout_ || stale_ || cursor < start_ || cursor > end_ || near_start ||
                          near_end || end_ > size;
    cursor_ = cursor;
    preedit_ = preedit;

    if (relayout) {
        // A masked text shows nothing of its scripts, and so not their direction either.
        direction_ = mask_.isNull() ? direction_of(text) : Qt::LeftToRight;
        reach_ = stretch_reach;
        lay_out_around_cursor(text);
        if (pin && start_ <= pin->position && pin->position <= end_) {
            scroll_ = qRound(line_x(pin->position) - pin->screen_x);
        } else if (pin) {
            // A jump: the cursor comes in at the edge it moved towards.
            const bool rightwards = (cursor_ > pin->position) == (direction_ == Qt::LeftToRight);
            const int cursor = qRound(cursor_line_x());
            scroll_ = rightwards ? cursor - width_ + 1 : cursor;
        }
    }
    stale_ = false;
    laid_out_size_ = size;
    scroll_to_cursor(text);
}

void LineView::lay_out_around_cursor(const QString& text) {
    const qsizetype size = text.size();
    qsizetype start = 0;
    if (cursor_ > reach_) {
        start = nearby_character_start(text, cursor_ - reach_);
    }
    qsizetype end = size;
    if (size - cursor_ > reach_) {
        end = std::max(nearby_character_start(text, cursor_ + reach_), cursor_);
    }
    lay_out(text, start, end);
}

void LineView::scroll_to_cursor(const QString& text) {
    const qsizetype size = text.size();
    // In whole pixels, as a line edit scrolls: with a scroll of a fraction of a pixel, the
    // text would be drawn off the pixel grid, and a click near the middle of a character, or
    // where the direction changes, would land on the other side of it than in a line edit.
    while (true) {
        const int used = qRound(natural_width()) + 1;
        const int cursor = qRound(cursor_line_x());
        const bool rtl = direction_ == Qt::RightToLeft;
        const bool more_left = rtl ? end_ < size : start_ > 0;
        const bool more_right = rtl ? start_ > 0 : end_ < size;
        if (!more_left && !more_right && used <= width_) {
            // The whole text fits: it is aligned, and nothing scrolls.
            const bool right = alignment_.testFlag(Qt::AlignRight) ||
                               (rtl && !alignment_.testFlag(Qt::AlignAbsolute) &&
                                alignment_.testFlag(Qt::AlignLeft));
            scroll_ = right ? used - width_ + 1 : 0;
            return;
        }
        if (cursor - scroll_ >= width_) {
            scroll_ = cursor - width_ + 1; // the cursor went off the right: scroll right
        } else if (cursor - scroll_ < 0) {
            scroll_ = cursor; // off the left: scroll left
        } else if (!more_right && used - scroll_ < width_) {
            scroll_ = used - width_ + 1; // the line's end stays at the right edge
        } else if (!more_left && scroll_ < 0) {
            scroll_ = 0;
        }
        const bool gap_left = more_left && scroll_ < 0;
        const bool gap_right = more_right && used - scroll_ < width_;
        if ((!gap_left && !gap_right) || reach_ >= widest_reach) {
            return;
        }
        // The stretch shows less than the visible line: lay out more, the cursor staying put.
        const qreal screen_x = cursor - scroll_;
        reach_ *= 4;
        lay_out_around_cursor(text);
        scroll_ = qRound(cursor_line_x() - screen_x);
    }
}

qsizetype LineView::to_layout(qsizetype position) const {
    position = std::clamp(position, start_, end_);
    qsizetype at = position - start_;
    if (!preedit_.text.isEmpty() && position > cursor_ && cursor_ >= start_) {
        at += preedit_.text.size();
    }
    return at;
}

qsizetype LineView::from_layout(qsizetype layout_position) const {
    const qsizetype cursor_at = cursor_ - start_;
    const qsizetype preedit_size = preedit_.text.size();
    if (preedit_size == 0 || cursor_ < start_ || cursor_ > end_ || layout_position <= cursor_at) {
        return std::clamp(start_ + layout_position, start_, end_);
    }
    if (layout_position <= cursor_at + preedit_size) {
        return cursor_;
    }
    return std::clamp(start_ + layout_position - preedit_size, start_, end_);
}

qreal LineView::line_x(qsizetype position) const {
    return layout_->lineAt(0).cursorToX(int(to_layout(position)));
}

qreal LineView::natural_width() const {
    return layout_->lineAt(0).naturalTextWidth();
}

qreal LineView::x_of(qsizetype position) const {
    return layout_ ? line_x(position) - scroll_ : 0;
}

qsizetype LineView::position_at(qreal x) const {
    if (!layout_) {
        return 0;
    }
    const int at = layout_->lineAt(0).xToCursor(x + scroll_, QTextLine::CursorBetweenCharacters);
    return from_layout(at);
}

qsizetype LineView::character_at(qreal x) const {
    if (!layout_) {
        return 0;
    }
    // The layout's own answer takes the place between characters nearest to x, which next to a
    // change of direction may belong to a character on the other side of the change. The
    // character whose glyphs x falls on is looked for first among those near that place in the
    // text's order: a change of direction moves a character's glyphs away from its neighbours
    // in the text only as far as the run of text it borders.
    const int nearest =
        layout_->lineAt(0).xToCursor(x + scroll_, QTextLine::CursorBetweenCharacters);
    int from = nearest;
    for (int step = 0; step < character_search_reach; ++step) {
        from = layout_->previousCursorPosition(from);
    }
    int at = from;
    for (int step = 0; step < 2 * character_search_reach + 1; ++step) {
        const auto [left, right] = layout_edges(at);
        if (left <= x + scroll_ && x + scroll_ < right) {
            return from_layout(at);
        }
        const int next = layout_->nextCursorPosition(at);
        if (next <= at) {
            break;
        }
        at = next;
    }
    return from_layout(layout_->lineAt(0).xToCursor(x + scroll_, QTextLine::CursorOnCharacter));
}

std::pair<qreal, qreal> LineView::layout_edges(int layout_position) const {
    const QTextLine line = layout_->lineAt(0);
    const int next = layout_->nextCursorPosition(layout_position);
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    if (next > layout_position) {
        for (const QGlyphRun& run : line.glyphRuns(layout_position, next - layout_position)) {
            const QList<QPointF> positions = run.positions();
            const QList<QPointF> advances =
                run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
            for (qsizetype glyph = 0; glyph < std::min(positions.size(), advances.size());
                 ++glyph) {
                const qreal glyph_left = positions[glyph].x();
                const qreal glyph_right = glyph_left + advances[glyph].x();
                left = std::min({left, glyph_left, glyph_right});
                right = std::max({right, glyph_left, glyph_right});
            }
        }
    }
    if (left > right) {
        // Nothing drawn (a zero-width character): its place between characters.
        const qreal place = line.cursorToX(layout_position);
        return {place, place};
    }
    return {left, right};
}

std::pair<qreal, qreal> LineView::character_edges(qsizetype position) const {
    if (!layout_) {
        return {0, 0};
    }
    const auto [left, right] = layout_edges(int(to_layout(position)));
    return {left - scroll_, right - scroll_};
}

qreal LineView::cursor_x() const {
    return cursor_line_x() - scroll_;
}

qreal LineView::cursor_line_x() const {
    if (!layout_) {
        return 0;
    }
    qsizetype at = to_layout(cursor_);
    if (!preedit_.text.isEmpty() && preedit_.cursor_visible) {
        at += std::clamp<qsizetype>(preedit_.cursor, 0, preedit_.text.size());
    }
    return layout_->lineAt(0).cursorToX(int(at));
}

qreal LineView::ascent() const {
    return layout_ ? layout_->lineAt(0).ascent() : QFontMetricsF(font_).ascent();
}

qreal LineView::height() const {
    return layout_ ? layout_->lineAt(0).height() : QFontMetricsF(font_).height();
}

void LineView::draw(QPainter& painter, const QPointF& top_left, const QPalette& palette,
                    qsizetype selection_start, qsizetype selection_end, const QRectF& clip,
                    int cursor_width) const {
    if (!layout_) {
        return;
    }
    const QPointF origin = top_left - QPointF(scroll_, 0);
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selection_start, start_);
    const qsizetype to = std::min(selection_end, end_);
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = int(to_layout(from));
        range.length = int(to_layout(to) - range.start);
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    layout_->draw(&painter, origin, selections, clip);
    if (cursor_width > 0) {
        qsizetype at = to_layout(cursor_);
        if (!preedit_.text.isEmpty()) {
            at += std::clamp<qsizetype>(preedit_.cursor, 0, preedit_.text.size());
        }
        layout_->drawCursor(&painter, origin, int(at), cursor_width);
    }
}

} // namespace fields
