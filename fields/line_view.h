// What a one-line field lays out and paints of its text: a bounded stretch around the cursor,
// never the whole line. Laying out a line costs time and memory in proportion to its length,
// and the toolkit lays out and paints the whole line of a field on every change, every paint
// and every blink of the cursor; a stretch of a few thousand characters costs the same for a
// field holding megabytes as for one holding a word. Scrolling follows the cursor as a line
// edit's does: the view moves only when the cursor would leave it, and only as far as needed.
#pragma once

#include "fields/preedit.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <utility>

class QPainter;
class QPalette;

namespace fields {

class LineView {
public:
    LineView();
    // Wipes what it laid out of the text.
    ~LineView();
    LineView(const LineView&) = delete;
    LineView& operator=(const LineView&) = delete;

    void set_font(const QFont& font);
    // Shows each user-perceived character of the text (and of the preedit text) as one mask
    // character, left to right; a null mask shows the text itself.
    void set_mask(QChar mask);
    // The width of the visible line in pixels, and where a text that fits is aligned.
    void set_geometry(int width, Qt::Alignment alignment);
    // The text changed: the stretch is laid out again at the next follow().
    void invalidate() noexcept { stale_ = true; }

    // Lays out the stretch around cursor where needed, and scrolls so that the cursor shows.
    void follow(const QString& text, qsizetype cursor, const Preedit& preedit);

    // The x of a position of the text on the visible line (0 is its left edge). Positions
    // outside the stretch lie beyond the line's edges.
    [[nodiscard]] qreal x_of(qsizetype position) const;
    // The position of the text nearest to x on the visible line: where a click puts the cursor.
    [[nodiscard]] qsizetype position_at(qreal x) const;
    // The position of the character under x on the visible line (before it, in the text's
    // order), whichever half of it x is on; the text's end beyond its last character.
    [[nodiscard]] qsizetype character_at(qreal x) const;
    // The left and right x, on the visible line, of the glyphs of the character that starts at
    // position: where it shows, also next to a change of direction, where the places before and
    // after it in the text's order may lie on either side of other characters.
    [[nodiscard]] std::pair<qreal, qreal> character_edges(qsizetype position) const;
    // The x of the cursor on the visible line; it may sit inside the preedit text.
    [[nodiscard]] qreal cursor_x() const;
    [[nodiscard]] qreal ascent() const;
    [[nodiscard]] qreal height() const;
    // The direction of the text, from its first letter with a direction.
    [[nodiscard]] Qt::LayoutDirection direction() const noexcept { return direction_; }

    // Paints the stretch with the selection [selection_start, selection_end) highlighted, at
    // top_left (the visible line's left edge and the top of its text), clipped to clip, and the
    // cursor when cursor_width > 0.
    void draw(QPainter& painter, const QPointF& top_left, const QPalette& palette,
              qsizetype selection_start, qsizetype selection_end, const QRectF& clip,
              int cursor_width) const;

    // For tests and benchmarks: the stretch laid out, as [start, end) of the text.
    [[nodiscard]] qsizetype stretch_start() const noexcept { return start_; }
    [[nodiscard]] qsizetype stretch_end() const noexcept { return end_; }

private:
    void lay_out(const QString& text, qsizetype start, qsizetype end);
    void drop_layout() noexcept;
    void lay_out_around_cursor(const QString& text);
    [[nodiscard]] qsizetype to_layout(qsizetype position) const;
    [[nodiscard]] qsizetype from_layout(qsizetype layout_position) const;
    // x on the whole laid out line, before scrolling.
    [[nodiscard]] qreal line_x(qsizetype position) const;
    // The left and right x of the glyphs of the character at a position of the layout, on the
    // whole laid out line.
    [[nodiscard]] std::pair<qreal, qreal> layout_edges(int layout_position) const;
    [[nodiscard]] qreal cursor_line_x() const;
    [[nodiscard]] qreal natural_width() const;
    void scroll_to_cursor(const QString& text);

    QFont font_;
    QChar mask_;
    int width_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    // The stretch as shown, which the layout shares; wiped when the layout goes.
    QString shown_;
    std::unique_ptr<QTextLayout> layout_;
    bool stale_ = true;
    qsizetype start_ = 0;
    qsizetype end_ = 0;
    qsizetype reach_ = 0;
    qsizetype laid_out_size_ = 0; // the text's size when the stretch was laid out
    qsizetype cursor_ = 0;
    Preedit preedit_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    qreal scroll_ = 0; // the line's x at the visible line's left edge
};

} // namespace fields
