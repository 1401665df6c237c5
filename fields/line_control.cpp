#include "fields/line_control.h"

#include "fields/text_boundaries.h"
#include "fields/wiped_text.h"

#include <algorithm>
#include <utility>

namespace fields {

namespace {

// What the history keeps, at most, of removed and inserted texts: one step that replaces a
// full field by another full field, so that even that can be undone, and no more; with the
// steps' own bookkeeping, the history of a field never holds more than about four bytes per
// character the field takes.
qsizetype history_size_for(qsizetype max_length) {
    return 2 * max_length;
}
// How many steps the history keeps, at most: far more than anyone takes back in one line, and
// few enough that a long session of small edits, each costing a little bookkeeping, stays small.
constexpr std::size_t history_steps = 100;

} // namespace

LineControl::LineControl(qsizetype max_length)
    : max_length_(max_length), history_(history_size_for(max_length), history_steps) {}

LineControl::~LineControl() {
    release_wiped(text_);
}

std::optional<qsizetype> LineControl::too_long_with(qsizetype from, qsizetype to,
                                                    qsizetype inserted_size) const {
    from = std::clamp<qsizetype>(from, 0, text_.size());
    to = std::clamp<qsizetype>(to, from, text_.size());
    const qsizetype would_hold = text_.size() - (to - from) + inserted_size;
    if (inserted_size > to - from && would_hold > max_length_) {
        return would_hold;
    }
    return std::nullopt;
}

// ---- Masking ----

void LineControl::set_masked(bool masked) {
    if (masked == masked_) {
        return;
    }
    masked_ = masked;
    history_.clear();
    deselect();
    if (masked) {
        // From here on the text lives in a buffer of the control's own.
        QString own;
        own.reserve(std::max<qsizetype>(text_.size(), 32));
        own.append(text_);
        QString shown = std::exchange(text_, std::move(own));
        release_wiped(shown);
    }
}

qsizetype LineControl::shown_position(qsizetype position) const {
    return masked_ ? character_count(text_, 0, position) : position;
}

// A masked text's change is shown in masks, one per character: from the first character that
// may change (an accent typed joins the character before it) to the last (a joiner removed
// parts one character in two), the characters after it staying as they were.
LineControl::MaskedChange LineControl::masked_change_before(qsizetype at) const {
    MaskedChange change;
    change.start = character_start(text_, at);
    change.previous_start = previous_character(text_, change.start);
    change.masks_before = character_count(text_, 0, change.start);
    change.masks_from_start = character_count(text_, change.start, text_.size());
    return change;
}

std::tuple<qsizetype, qsizetype, qsizetype>
LineControl::masked_change_after(MaskedChange change, qsizetype inserted_end) const {
    // The characters before the change's position stay as they were; the one it starts with
    // may have joined the one before it.
    if (change.start > 0 && whole(change.start, false) != change.start) {
        change.start = change.previous_start;
        --change.masks_before;
        ++change.masks_from_start;
    }
    const qsizetype masks_now = character_count(text_, change.start, text_.size());
    const qsizetype masks_after = std::min(
        character_count(text_, whole(inserted_end, true), text_.size()), change.masks_from_start);
    return {change.masks_before, change.masks_from_start - masks_after, masks_now - masks_after};
}

QString LineControl::take_text() {
    clear_preedit();
    history_.clear();
    const qsizetype size = text_.size();
    emit text_changing(0, size);
    QString taken = std::exchange(text_, QString());
    emit text_replaced(0, size, QString(), 0);
    set_cursor_and_anchor(0, 0);
    emit text_changed(text_);
    return taken;
}

void LineControl::set_read_only(bool read_only) {
    read_only_ = read_only;
    clear_preedit();
}

// ---- The text and its changes ----

void LineControl::set_text(const QString& text) {
    if (text.size() > max_length_) {
        return;
    }
    clear_preedit();
    history_.clear();
    if (text != text_) {
        apply(0, text_.size(), text, text.size(), text.size(), By::program);
    } else {
        set_cursor_and_anchor(text_.size(), text_.size());
    }
}

void LineControl::clear() {
    clear_preedit();
    if (!text_.isEmpty()) {
        replace(0, text_.size(), QString(), TextEdit::Kind::other, By::program);
    }
}

void LineControl::wipe() {
    clear_preedit();
    history_.clear();
    if (!text_.isEmpty()) {
        apply(0, text_.size(), QString(), 0, 0, By::program);
    }
}

bool LineControl::replace(qsizetype from, qsizetype to, const QString& inserted,
                          TextEdit::Kind kind, By by) {
    from = std::clamp<qsizetype>(from, 0, text_.size());
    to = std::clamp<qsizetype>(to, from, text_.size());
    if (const auto would_hold = too_long_with(from, to, inserted.size())) {
        emit too_long(*would_hold);
        return false;
    }
    if (from == to && inserted.isEmpty()) {
        return true;
    }
    if (!masked_) {
        history_.record(
            TextEdit{from, text_.mid(from, to - from), inserted, cursor_, anchor_, kind});
    }
    const qsizetype after = from + inserted.size();
    apply(from, to - from, inserted, after, after, by);
    return true;
}

void LineControl::apply(qsizetype at, qsizetype removed_size, const QString& inserted,
                        qsizetype cursor, qsizetype anchor, By by) {
    emit text_changing(at, removed_size);
    if (!masked_ && at == 0 && removed_size == text_.size()) {
        // Shares the inserted text instead of copying it; a masked text is never shared.
        QString old = std::exchange(text_, inserted);
        release_wiped(old);
    } else {
        replace_wiped(text_, at, removed_size, inserted, max_length_);
    }
    // Inserted text may join the character after it (a joiner typed before an emoji), and a
    // removed one may join those on either side (flag letters): the cursor goes past the whole
    // character, unless that character starts with what was just inserted (see
    // after_insertion).
    if (cursor == anchor) {
        cursor = after_insertion(cursor, at, at + inserted.size());
        anchor = cursor;
    } else {
        const bool cursor_last = cursor > anchor;
        cursor = whole(cursor, cursor_last);
        anchor = whole(anchor, !cursor_last);
    }
    // Told with the cursor where it ends, so that assistive technology hears the caret the
    // field has.
    emit text_replaced(at, removed_size, inserted, cursor);
    set_cursor_and_anchor(cursor, anchor);
    emit text_changed(text_);
    if (by == By::user) {
        emit text_edited(text_);
    }
}

bool LineControl::replace_range(qsizetype start, qsizetype end, const QString& text) {
    clear_preedit();
    history_.break_joining();
    const bool replaced = replace(start, end, text, TextEdit::Kind::other, By::user);
    history_.break_joining();
    return replaced;
}

void LineControl::insert(const QString& text) {
    replace_range(has_selection() ? selection_start() : cursor_,
                  has_selection() ? selection_end() : cursor_, text);
}

void LineControl::insert_typed(const QString& typed) {
    const bool over_selection = has_selection();
    if (over_selection) {
        history_.break_joining();
    }
    replace(over_selection ? selection_start() : cursor_,
            over_selection ? selection_end() : cursor_, typed, TextEdit::Kind::typing, By::user);
}

void LineControl::remove_selection_or(qsizetype from, qsizetype to, TextEdit::Kind kind) {
    if (has_selection()) {
        history_.break_joining();
        replace(selection_start(), selection_end(), QString(), TextEdit::Kind::other, By::user);
        history_.break_joining();
        return;
    }
    replace(std::min(from, to), std::max(from, to), QString(), kind, By::user);
}

void LineControl::remove_selection() {
    remove_selection_or(cursor_, cursor_, TextEdit::Kind::other);
}

void LineControl::undo() {
    clear_preedit();
    if (const auto step = history_.undo()) {
        apply(step->at, step->inserted.size(), step->removed, step->cursor_before,
              step->anchor_before, By::user);
    }
}

void LineControl::redo() {
    clear_preedit();
    if (const auto step = history_.redo()) {
        const qsizetype after = step->at + step->inserted.size();
        apply(step->at, step->removed.size(), step->inserted, after, after, By::user);
    }
}

// ---- Cursor and selection ----

void LineControl::set_cursor_and_anchor(qsizetype cursor, qsizetype anchor) {
    cursor = std::clamp<qsizetype>(cursor, 0, text_.size());
    anchor = std::clamp<qsizetype>(anchor, 0, text_.size());
    const qsizetype old_cursor = cursor_;
    const bool had_selection = cursor_ != anchor_;
    const bool selection_changed =
        (cursor != anchor || had_selection) && (cursor != cursor_ || anchor != anchor_);
    cursor_ = cursor;
    anchor_ = anchor;
    emit cursor_set(old_cursor, selection_changed);
}

qsizetype LineControl::after_insertion(qsizetype position, qsizetype inserted_start,
                                       qsizetype inserted_end) const {
    position = std::clamp<qsizetype>(position, 0, text_.size());
    // Text typed before an accent or a joiner takes it: "x" typed before an accent makes one
    // character of the two. The cursor stays after what was typed, so that what is typed next
    // follows it in the order typed, and not after the accent; it goes on only past a
    // character that started before the inserted text, which the person didn't just type.
    if (position == inserted_end && inserted_end > inserted_start &&
        character_start(text_, position) >= inserted_start) {
        return position;
    }
    return whole(position, true);
}

qsizetype LineControl::whole(qsizetype position, bool forward) const {
    position = std::clamp<qsizetype>(position, 0, text_.size());
    const qsizetype start = character_start(text_, position);
    if (start == position) {
        return position;
    }
    return forward ? next_character(text_, start) : start;
}

void LineControl::select_whole(qsizetype cursor, qsizetype anchor, bool forward) {
    if (cursor == anchor) {
        cursor = whole(cursor, forward);
        anchor = cursor;
    } else {
        const bool cursor_last = cursor > anchor;
        cursor = whole(cursor, cursor_last);
        anchor = whole(anchor, !cursor_last);
    }
    set_cursor_and_anchor(cursor, anchor);
}

void LineControl::move_cursor(qsizetype position, bool select) {
    history_.break_joining();
    // The cursor may stand inside a character just after typing (see after_insertion); a
    // selection started there takes the whole character.
    const qsizetype anchor = select ? whole(anchor_, position < anchor_) : position;
    set_cursor_and_anchor(position, anchor);
}

void LineControl::set_cursor_position(qsizetype position) {
    move_cursor(whole(position, false), false);
}

QString LineControl::selected_text() const {
    if (!has_selection()) {
        return {};
    }
    return text_.mid(selection_start(), selection_end() - selection_start());
}

qsizetype LineControl::selection_start() const noexcept {
    return has_selection() ? std::min(cursor_, anchor_) : -1;
}

qsizetype LineControl::selection_end() const noexcept {
    return has_selection() ? std::max(cursor_, anchor_) : -1;
}

void LineControl::set_selection(qsizetype start, qsizetype length) {
    start = std::clamp<qsizetype>(start, 0, text_.size());
    const qsizetype end = std::clamp<qsizetype>(start + length, 0, text_.size());
    history_.break_joining();
    select_whole(end, start, false);
}

void LineControl::select_all() {
    history_.break_joining();
    set_cursor_and_anchor(text_.size(), 0);
}

void LineControl::deselect() {
    if (has_selection()) {
        set_cursor_and_anchor(cursor_, cursor_);
    }
}

void LineControl::select_word_around(qsizetype position) {
    if (masked_) {
        select_all();
        return;
    }
    const auto [start, end] = word_around(text_, position);
    history_.break_joining();
    select_whole(end, start, true);
}

bool LineControl::select_to_end_from(qsizetype from) {
    if (from >= text_.size()) {
        deselect();
        return false;
    }
    set_selection(from, text_.size() - from);
    return true;
}

// ---- Keys ----

void LineControl::run_key_action(KeyAction action, Qt::LayoutDirection text_direction) {
    const bool rtl = text_direction == Qt::RightToLeft;
    const auto character_step = [this](bool forward) {
        return forward ? next_character(text_, cursor_) : previous_character(text_, cursor_);
    };
    // A masked text doesn't tell its words apart: its word keys go to the text's ends.
    const auto word_stop = [this](bool forward) {
        if (masked_) {
            return forward ? text_.size() : qsizetype(0);
        }
        return forward ? next_word_start(text_, cursor_) : previous_word_start(text_, cursor_);
    };
    // A blank or separator may carry an accent or a joiner: a move goes on to the whole
    // character's edge, in the direction moved. (A deletion to the stop leaves whole
    // characters, as in a line edit.)
    const auto word_step = [this, &word_stop](bool forward) {
        return whole(word_stop(forward), forward);
    };
    // Left and Right: in a right-to-left text, Right goes towards its start.
    const auto arrow = [this, rtl, &character_step](bool right, bool select) {
        const bool forward = right != rtl;
        if (!select && has_selection()) {
            move_cursor(forward ? selection_end() : selection_start(), false);
        } else {
            move_cursor(character_step(forward), select);
        }
    };

    switch (action) {
    case KeyAction::undo:
        undo();
        break;
    case KeyAction::redo:
        redo();
        break;
    case KeyAction::select_all:
        select_all();
        break;
    case KeyAction::deselect:
        deselect();
        break;
    case KeyAction::copy:
    case KeyAction::cut:
    case KeyAction::paste:
    case KeyAction::paste_primary:
    case KeyAction::delete_line:
    case KeyAction::delete_to_end:
        break; // the clipboard's: the widget's to run
    case KeyAction::to_start:
    case KeyAction::select_to_start:
        move_cursor(0, action == KeyAction::select_to_start);
        break;
    case KeyAction::to_end:
    case KeyAction::select_to_end:
        move_cursor(text_.size(), action == KeyAction::select_to_end);
        break;
    case KeyAction::right:
    case KeyAction::left:
        arrow(action == KeyAction::right, false);
        break;
    case KeyAction::select_right:
    case KeyAction::select_left:
        arrow(action == KeyAction::select_right, true);
        break;
    case KeyAction::word_right:
    case KeyAction::word_left:
        move_cursor(word_step((action == KeyAction::word_right) != rtl), false);
        break;
    case KeyAction::select_word_right:
    case KeyAction::select_word_left:
        move_cursor(word_step((action == KeyAction::select_word_right) != rtl), true);
        break;
    case KeyAction::delete_next_character:
        remove_selection_or(cursor_, next_character(text_, cursor_),
                            TextEdit::Kind::deleting_forward);
        break;
    case KeyAction::delete_previous_code_point:
        // One code point, so that an accent goes before its letter.
        remove_selection_or(previous_code_point(text_, cursor_), cursor_,
                            TextEdit::Kind::deleting_backward);
        break;
    case KeyAction::delete_next_word:
        delete_selecting_to(word_stop(true));
        break;
    case KeyAction::delete_previous_word:
        delete_selecting_to(word_stop(false));
        break;
    }
}

void LineControl::delete_selecting_to(qsizetype to) {
    if (!has_selection()) {
        if (to == cursor_) {
            return;
        }
        // Selected first, as a line edit does it, so that an undo brings the text back
        // selected.
        set_cursor_and_anchor(to, cursor_);
    }
    remove_selection();
}

// ---- Input methods ----

bool LineControl::commit_input(const QString& commit, const QString& preedit_text,
                               qsizetype replacement_start, qsizetype replacement_length) {
    const bool getting_input =
        !commit.isEmpty() || preedit_text != preedit_.text || replacement_length > 0;
    // The committed text replaces the selection, or the range the input method names relative
    // to the cursor; the whole of it is refused when the text would grow too long.
    qsizetype from = cursor_;
    qsizetype to = cursor_;
    // Composing alone leaves a selection be: only a commit (or a removal the input method
    // asks for) replaces it, so that a composition that ends in nothing, or in a commit too
    // long to take, costs no selected text.
    const bool replacing = !commit.isEmpty() || replacement_length > 0;
    if (getting_input && replacing && has_selection()) {
        from = selection_start();
        to = selection_end();
    } else if (replacement_length > 0 || replacement_start != 0) {
        from = std::clamp<qsizetype>(cursor_ + replacement_start, 0, text_.size());
        to = std::clamp<qsizetype>(from + replacement_length, from, text_.size());
        // Never half a surrogate pair; and in a masked text, whose characters the input method
        // is not told, never part of a character, but for the one the cursor itself stands in
        // right after typing (the text typed before an accent that joined it).
        const auto masked_whole = [this](qsizetype position, bool forward) {
            return position == cursor_ ? position : whole(position, forward);
        };
        from = masked_ ? masked_whole(from, false) : code_point_start(text_, from);
        to = masked_ ? masked_whole(to, true) : code_point_end(text_, to);
    }
    if (const auto would_hold = too_long_with(from, to, commit.size())) {
        clear_preedit();
        emit too_long(*would_hold);
        return false;
    }
    if (from != to || !commit.isEmpty()) {
        // Text replaced before the cursor moves it by the difference; text replaced after it
        // leaves it where it was.
        qsizetype cursor_after = from + commit.size();
        if (!has_selection() && replacement_start > 0) {
            cursor_after = cursor_;
        } else if (!has_selection() && to <= cursor_) {
            cursor_after = cursor_ - (to - from) + commit.size();
        }
        if (replace(from, to, commit, TextEdit::Kind::typing, By::user)) {
            const qsizetype placed = after_insertion(cursor_after, from, from + commit.size());
            set_cursor_and_anchor(placed, placed);
        }
    }
    return true;
}

bool LineControl::set_preedit(Preedit preedit) {
    if (preedit.text.isEmpty() && preedit_.text.isEmpty()) {
        return false;
    }
    preedit_ = std::move(preedit);
    emit preedit_changed();
    return true;
}

void LineControl::clear_preedit() {
    if (preedit_.text.isEmpty()) {
        return;
    }
    preedit_ = Preedit();
    emit preedit_changed();
}

} // namespace fields
