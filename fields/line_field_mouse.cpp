// The field's side of the mouse, and of drag and drop: clicks that place the cursor and select
// (a double click the word, a triple click the whole line), the middle button's paste of the
// primary selection, and texts dropped on the field.
#include "fields/line_field.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>

namespace fields {

// ---- The mouse ----

void LineField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (triple_click_timer_.isActive() &&
        (point - triple_click_point_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        triple_click_timer_.stop();
        return;
    }
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    move_cursor(position_at_x(point.x()), extend);
    selecting_with_mouse_ = true;
}

void LineField::mouseMoveEvent(QMouseEvent* event) {
    if (selecting_with_mouse_ && event->buttons().testFlag(Qt::LeftButton)) {
        // Past either edge, the position found is the first or last one in view, so the
        // view scrolls on a little with each move.
        move_cursor(position_at_x(event->position().toPoint().x()), true);
    }
}

void LineField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selecting_with_mouse_ = false;
        copy_selection_to(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !control_.is_read_only() &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // Pastes the primary selection where the mouse is, as X11 programs do.
        const qsizetype at = position_at_x(event->position().toPoint().x());
        const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (pasted.isEmpty()) {
            return;
        }
        if (const auto would_hold = control_.too_long_with(at, at, pasted.size())) {
            emit tooLong(*would_hold);
            return;
        }
        move_cursor(at, false);
        insert(pasted);
    } else {
        QWidget::mouseReleaseEvent(event);
    }
}

void LineField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // The word is that of the character under the pointer, whichever half of it is clicked:
    // a line edit takes the position between characters, and so selects the punctuation
    // after a word when the right half of its last letter is clicked. On a blank, the half
    // decides between the word before and the word after, as in a line edit. A masked field
    // doesn't show where its words are: the whole text is selected.
    qsizetype at = position_at_x(point.x());
    const qsizetype under = view_.character_at(point.x() - line_rect().left());
    const QString& text = control_.text();
    if (under < text.size() && !text[under].isSpace()) {
        at = under;
    }
    control_.select_word_around(at);
    copy_selection_to(QClipboard::Selection); // a masked field's offers nothing
    triple_click_point_ = point;
    triple_click_timer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

// ---- Drag and drop ----

void LineField::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void LineField::dragMoveEvent(QDragMoveEvent* event) {
    if (control_.is_read_only() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // A caret of its own shows where the text would go; the cursor and selection stay.
    drop_at_ = position_at_x(event->position().toPoint().x());
    update();
}

void LineField::dragLeaveEvent(QDragLeaveEvent*) {
    drop_at_ = -1;
    update();
}

void LineField::dropEvent(QDropEvent* event) {
    drop_at_ = -1;
    update();
    const QString dropped = event->mimeData()->text();
    if (control_.is_read_only() || dropped.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const qsizetype at = position_at_x(event->position().toPoint().x());
    if (const auto would_hold = control_.too_long_with(at, at, dropped.size())) {
        // Told once the drop has ended, so that no message holds up the other program's drag.
        tell_too_long_later(*would_hold);
        return;
    }
    move_cursor(at, false);
    insert(dropped);
}

} // namespace fields
