#include "fields/line_field.h"

#include "fields/line_field_accessible.h"
#include "fields/text_boundaries.h"
#include "fields/wiped_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace fields {

namespace {

// Room between the frame's inside and the text, as a line edit leaves it.
constexpr int horizontal_margin = 2;
constexpr int vertical_margin = 1;
// How much text on either side of the cursor an input method is told about.
constexpr qsizetype surrounding_reach = 1000;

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

QString shortcut_suffix(QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    if (sequence.isEmpty()) {
        return {};
    }
    return QLatin1Char('\t') + sequence.toString(QKeySequence::NativeText);
}

// Whether a key types its text, by the rule of Qt's line edit: format characters (zero-width
// joiner and non-joiner, direction marks) always, since some layouts type them with Ctrl+Shift;
// otherwise nothing with Ctrl or Ctrl+Shift, which make commands; otherwise printable
// characters, private-use characters and characters beyond the first plane.
bool is_typed_text(const QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty()) {
        return false;
    }
    const auto is_format = [](QChar c) {
        return c.category() == QChar::Other_Format;
    };
    if (std::all_of(typed.begin(), typed.end(), is_format)) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    return std::all_of(typed.begin(), typed.end(), [&is_format](QChar c) {
        return c.isPrint() || is_format(c) || c.category() == QChar::Other_PrivateUse ||
               c.isSurrogate();
    });
}

constexpr Qt::KeyboardModifiers no_modifiers = Qt::NoModifier;
constexpr Qt::KeyboardModifiers other_modifiers =
    Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

// The field's keys, each once: how it is known, what it does, and whether it edits (a read-only
// field leaves those to the window's shortcuts). A key is known by one of the platform's
// standard keys, by a key with the modifiers it needs and none it must not have (the keypad's
// aside), or by both. The first that matches counts: the standard keys come before the keys a
// line edit adds to them (Alt+Backspace is Undo on some platforms). A masked field takes every
// key; its word keys go to the text's ends.
struct KeyBinding {
    QKeySequence::StandardKey standard;
    Qt::Key key;
    Qt::KeyboardModifiers needed;
    Qt::KeyboardModifiers refused;
    LineField::KeyAction action;
    bool edits;
};

using Action = LineField::KeyAction;
constexpr QKeySequence::StandardKey any_standard = QKeySequence::UnknownKey;
constexpr Qt::Key any_key = Qt::Key_unknown;

constexpr KeyBinding key_bindings[] = {
    {QKeySequence::Undo, any_key, {}, {}, Action::undo, true},
    {QKeySequence::Redo, any_key, {}, {}, Action::redo, true},
    {QKeySequence::SelectAll, any_key, {}, {}, Action::select_all, false},
    {QKeySequence::Deselect, any_key, {}, {}, Action::deselect, false},
    {QKeySequence::Copy, any_key, {}, {}, Action::copy, false},
    {QKeySequence::Cut, any_key, {}, {}, Action::cut, true},
    // Where the platform makes Ctrl+Shift+Insert a paste (X11), it pastes the primary
    // selection, as in a line edit.
    {QKeySequence::Paste, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier,
     Qt::AltModifier | Qt::MetaModifier, Action::paste_primary, true},
    {QKeySequence::Paste, any_key, {}, {}, Action::paste, true},
    {QKeySequence::MoveToStartOfLine, any_key, {}, {}, Action::to_start, false},
    {QKeySequence::MoveToStartOfBlock, any_key, {}, {}, Action::to_start, false},
    {QKeySequence::MoveToStartOfDocument, any_key, {}, {}, Action::to_start, false},
    {QKeySequence::MoveToEndOfLine, any_key, {}, {}, Action::to_end, false},
    {QKeySequence::MoveToEndOfBlock, any_key, {}, {}, Action::to_end, false},
    {QKeySequence::MoveToEndOfDocument, any_key, {}, {}, Action::to_end, false},
    {QKeySequence::SelectStartOfLine, any_key, {}, {}, Action::select_to_start, false},
    {QKeySequence::SelectStartOfBlock, any_key, {}, {}, Action::select_to_start, false},
    {QKeySequence::SelectStartOfDocument, any_key, {}, {}, Action::select_to_start, false},
    {QKeySequence::SelectEndOfLine, any_key, {}, {}, Action::select_to_end, false},
    {QKeySequence::SelectEndOfBlock, any_key, {}, {}, Action::select_to_end, false},
    {QKeySequence::SelectEndOfDocument, any_key, {}, {}, Action::select_to_end, false},
    {QKeySequence::MoveToNextChar, any_key, {}, {}, Action::right, false},
    {QKeySequence::MoveToPreviousChar, any_key, {}, {}, Action::left, false},
    {QKeySequence::SelectNextChar, any_key, {}, {}, Action::select_right, false},
    {QKeySequence::SelectPreviousChar, any_key, {}, {}, Action::select_left, false},
    {QKeySequence::MoveToNextWord, any_key, {}, {}, Action::word_right, false},
    {QKeySequence::MoveToPreviousWord, any_key, {}, {}, Action::word_left, false},
    {QKeySequence::SelectNextWord, any_key, {}, {}, Action::select_word_right, false},
    {QKeySequence::SelectPreviousWord, any_key, {}, {}, Action::select_word_left, false},
    {QKeySequence::Delete, any_key, {}, {}, Action::delete_next_character, true},
    {QKeySequence::DeleteEndOfWord, any_key, {}, {}, Action::delete_next_word, true},
    {QKeySequence::DeleteStartOfWord, any_key, {}, {}, Action::delete_previous_word, true},
    {QKeySequence::DeleteCompleteLine, any_key, {}, {}, Action::delete_line, true},
    {QKeySequence::DeleteEndOfLine, any_key, {}, {}, Action::delete_to_end, true},
    // Ctrl+U and Ctrl+K edit the line as on every Linux desktop, whatever the platform's
    // bindings say.
    {any_standard, Qt::Key_U, Qt::ControlModifier, other_modifiers, Action::delete_line, true},
    {any_standard, Qt::Key_K, Qt::ControlModifier, other_modifiers, Action::delete_to_end, true},
    // Backspace with Ctrl and anything else takes the word before the cursor; without Ctrl
    // (Shift, Alt, Meta), a code point.
    {any_standard, Qt::Key_Backspace, Qt::ControlModifier, no_modifiers,
     Action::delete_previous_word, true},
    {any_standard, Qt::Key_Backspace, no_modifiers, Qt::ControlModifier,
     Action::delete_previous_code_point, true},
};

bool matches(const KeyBinding& binding, const QKeyEvent* event) {
    if (binding.standard != any_standard && !event->matches(binding.standard)) {
        return false;
    }
    if (binding.key == any_key) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == binding.key && (modifiers & binding.needed) == binding.needed &&
           (modifiers & binding.refused) == Qt::NoModifier;
}

const KeyBinding* key_binding_for(const QKeyEvent* event) {
    const auto found = std::find_if(std::begin(key_bindings), std::end(key_bindings),
                                    [event](const KeyBinding& b) { return matches(b, event); });
    return found == std::end(key_bindings) ? nullptr : found;
}

} // namespace

LineField::LineField(qsizetype max_length, QWidget* parent)
    : QWidget(parent), max_length_(max_length),
      history_(history_size_for(max_length), history_steps) {
    install_line_field_accessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(true);
#ifndef QT_NO_CURSOR
    setCursor(Qt::IBeamCursor);
#endif
    view_.set_font(font());
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            &LineField::decorate_copy_by_assistive_technology);
}

LineField::~LineField() {
    release_wiped(told_text_);
    release_wiped(text_);
}

// ---- Masking ----

void LineField::setMasked(bool masked) {
    if (masked == masked_) {
        return;
    }
    masked_ = masked;
    history_.clear();
    deselect();
    if (masked) {
        // From here on the text lives in a buffer of the field's own.
        QString own;
        own.reserve(std::max<qsizetype>(text_.size(), 32));
        own.append(text_);
        QString shown = std::exchange(text_, std::move(own));
        release_wiped(shown);
    }
    setInputMethodHints(masked ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                     Qt::ImhNoPredictiveText
                               : Qt::ImhNone);
    view_.set_mask(masked ? maskCharacter() : QChar());
    follow_cursor();
    update();
    QAccessible::State changed;
    changed.passwordEdit = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QChar LineField::maskCharacter() const {
    QStyleOptionFrame option;
    init_style_option(option);
    const int mask = style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, this);
    return mask > 0 && mask <= 0xFFFF && !QChar::isSurrogate(char32_t(mask)) ? QChar(char16_t(mask))
                                                                             : QChar(u'\u25CF');
}

QString LineField::takeText() {
    clear_preedit();
    history_.clear();
    QString taken = std::exchange(text_, QString());
    view_.invalidate();
    if (QAccessible::isActive() && !taken.isEmpty()) {
        QAccessibleTextRemoveEvent change(this, 0, told(taken));
        QAccessible::updateAccessibility(&change);
    }
    set_cursor_and_anchor(0, 0);
    emit textChanged(text_);
    return taken;
}

QString LineField::told(const QString& part) const {
    return masked_ ? QString(character_count(part, 0, part.size()), maskCharacter()) : part;
}

qsizetype LineField::told_position(qsizetype position) const {
    return masked_ ? character_count(text_, 0, position) : position;
}

// A masked field's change is told in masks, one per character: from the first character that
// may change (an accent typed joins the character before it) to the last (a joiner removed
// parts one character in two), the characters after it staying as they were.
LineField::MaskedChange LineField::masked_change_before(qsizetype at) const {
    MaskedChange change;
    change.start = character_start(text_, at);
    change.previous_start = previous_character(text_, change.start);
    change.masks_before = character_count(text_, 0, change.start);
    change.masks_from_start = character_count(text_, change.start, text_.size());
    return change;
}

std::tuple<qsizetype, qsizetype, qsizetype>
LineField::masked_change_after(MaskedChange change, qsizetype inserted_end) const {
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

// ---- The text and its changes ----

void LineField::setText(const QString& text) {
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

void LineField::clear() {
    clear_preedit();
    if (!text_.isEmpty()) {
        replace(0, text_.size(), QString(), TextEdit::Kind::other, By::program);
    }
}

void LineField::wipe() {
    clear_preedit();
    history_.clear();
    if (!text_.isEmpty()) {
        apply(0, text_.size(), QString(), 0, 0, By::program);
    }
}

bool LineField::refuse_if_too_long(qsizetype would_hold) {
    if (would_hold <= max_length_) {
        return false;
    }
    emit tooLong(would_hold);
    return true;
}

bool LineField::replace(qsizetype from, qsizetype to, const QString& inserted, TextEdit::Kind kind,
                        By by) {
    from = std::clamp<qsizetype>(from, 0, text_.size());
    to = std::clamp<qsizetype>(to, from, text_.size());
    const qsizetype would_hold = text_.size() - (to - from) + inserted.size();
    if (inserted.size() > to - from && refuse_if_too_long(would_hold)) {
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

void LineField::apply(qsizetype at, qsizetype removed_size, const QString& inserted,
                      qsizetype cursor, qsizetype anchor, By by) {
    QString removed;
    const bool telling = QAccessible::isActive();
    MaskedChange masked_change;
    if (telling) {
        // A masked text's part is never copied, not even for a moment.
        if (masked_) {
            masked_change = masked_change_before(at);
        } else {
            removed = text_.mid(at, removed_size);
        }
    }
    if (!masked_ && at == 0 && removed_size == text_.size()) {
        // Shares the inserted text instead of copying it; a masked text is never shared.
        QString old = std::exchange(text_, inserted);
        release_wiped(old);
    } else {
        replace_wiped(text_, at, removed_size, inserted, max_length_);
    }
    view_.invalidate();
    if (telling) {
        QString told_inserted = inserted;
        qsizetype told_at = at;
        if (masked_) {
            const auto [masks_at, masks_removed, masks_inserted] =
                masked_change_after(masked_change, at + inserted.size());
            told_at = masks_at;
            removed = QString(masks_removed, maskCharacter());
            told_inserted = QString(masks_inserted, maskCharacter());
        }
        if (removed.isEmpty() && told_inserted.isEmpty()) {
            // A masked change that leaves every mask as it was: nothing shows.
        } else if (removed.isEmpty()) {
            QAccessibleTextInsertEvent change(this, int(told_at), told_inserted);
            QAccessible::updateAccessibility(&change);
        } else if (told_inserted.isEmpty()) {
            QAccessibleTextRemoveEvent change(this, int(told_at), removed);
            QAccessible::updateAccessibility(&change);
        } else {
            QAccessibleTextUpdateEvent change(this, int(told_at), removed, told_inserted);
            QAccessible::updateAccessibility(&change);
        }
        // What was told of the removed text is wiped once the text no longer holds it.
        release_wiped(removed);
    }
    // Inserted text may join the character after it (a joiner typed before an emoji), and a
    // removed one may join those on either side (flag letters): the cursor goes past the whole
    // character.
    set_whole_cursor_and_anchor(cursor, anchor, true);
    emit textChanged(text_);
    if (by == By::user) {
        emit textEdited(text_);
    }
}

bool LineField::replaceRange(qsizetype start, qsizetype end, const QString& text) {
    if (read_only_ || !isEnabled()) {
        return false;
    }
    start = std::clamp<qsizetype>(start, 0, text_.size());
    end = std::clamp<qsizetype>(end, start, text_.size());
    const qsizetype would_hold = text_.size() - (end - start) + text.size();
    if (text.size() > end - start && would_hold > max_length_) {
        // Told once the assistive technology's call has returned, which a message must not
        // hold up.
        QMetaObject::invokeMethod(
            this, [this, would_hold] { emit tooLong(would_hold); }, Qt::QueuedConnection);
        return false;
    }
    clear_preedit();
    history_.break_joining();
    const bool replaced = replace(start, end, text, TextEdit::Kind::other, By::user);
    history_.break_joining();
    return replaced;
}

void LineField::insert(const QString& text) {
    clear_preedit();
    history_.break_joining();
    replace(selectionStart() < 0 ? cursor_ : selectionStart(),
            selectionStart() < 0 ? cursor_ : selectionEnd(), text, TextEdit::Kind::other, By::user);
    history_.break_joining();
}

void LineField::insert_typed(const QString& typed) {
    const bool over_selection = hasSelectedText();
    if (over_selection) {
        history_.break_joining();
    }
    replace(over_selection ? selectionStart() : cursor_, over_selection ? selectionEnd() : cursor_,
            typed, TextEdit::Kind::typing, By::user);
}

void LineField::remove_selection_or(qsizetype from, qsizetype to, TextEdit::Kind kind) {
    if (hasSelectedText()) {
        history_.break_joining();
        replace(selectionStart(), selectionEnd(), QString(), TextEdit::Kind::other, By::user);
        history_.break_joining();
        return;
    }
    replace(std::min(from, to), std::max(from, to), QString(), kind, By::user);
}

void LineField::undo() {
    clear_preedit();
    if (const auto step = history_.undo()) {
        apply(step->at, step->inserted.size(), step->removed, step->cursor_before,
              step->anchor_before, By::user);
    }
}

void LineField::redo() {
    clear_preedit();
    if (const auto step = history_.redo()) {
        const qsizetype after = step->at + step->inserted.size();
        apply(step->at, step->removed.size(), step->inserted, after, after, By::user);
    }
}

// ---- Cursor and selection ----

void LineField::set_cursor_and_anchor(qsizetype cursor, qsizetype anchor) {
    cursor = std::clamp<qsizetype>(cursor, 0, text_.size());
    anchor = std::clamp<qsizetype>(anchor, 0, text_.size());
    const qsizetype old_cursor = cursor_;
    const bool had_selection = cursor_ != anchor_;
    const bool selection_changed =
        (cursor != anchor || had_selection) && (cursor != cursor_ || anchor != anchor_);
    cursor_ = cursor;
    anchor_ = anchor;
    follow_cursor();
    update();
    updateMicroFocus();
    if (QAccessible::isActive()) {
        if (selection_changed) {
            QAccessibleTextSelectionEvent selection(
                this, int(hasSelectedText() ? told_position(selectionStart()) : -1),
                int(hasSelectedText() ? told_position(selectionEnd()) : -1));
            selection.setCursorPosition(int(told_position(cursor_)));
            QAccessible::updateAccessibility(&selection);
        } else if (old_cursor != cursor_) {
            QAccessibleTextCursorEvent moved(this, int(told_position(cursor_)));
            QAccessible::updateAccessibility(&moved);
        }
    }
    if (old_cursor != cursor_) {
        emit cursorPositionChanged(old_cursor, cursor_);
    }
    if (selection_changed) {
        emit selectionChanged();
    }
}

qsizetype LineField::whole(qsizetype position, bool forward) const {
    position = std::clamp<qsizetype>(position, 0, text_.size());
    const qsizetype start = character_start(text_, position);
    if (start == position) {
        return position;
    }
    return forward ? next_character(text_, start) : start;
}

void LineField::set_whole_cursor_and_anchor(qsizetype cursor, qsizetype anchor, bool forward) {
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

void LineField::move_cursor(qsizetype position, bool select) {
    history_.break_joining();
    set_cursor_and_anchor(position, select ? anchor_ : position);
    restart_blinking();
}

void LineField::setCursorPosition(qsizetype position) {
    move_cursor(whole(position, false), false);
}

QString LineField::selectedText() const {
    if (!hasSelectedText()) {
        return {};
    }
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

qsizetype LineField::selectionStart() const noexcept {
    return hasSelectedText() ? std::min(cursor_, anchor_) : -1;
}

qsizetype LineField::selectionEnd() const noexcept {
    return hasSelectedText() ? std::max(cursor_, anchor_) : -1;
}

void LineField::setSelection(qsizetype start, qsizetype length) {
    start = std::clamp<qsizetype>(start, 0, text_.size());
    const qsizetype end = std::clamp<qsizetype>(start + length, 0, text_.size());
    history_.break_joining();
    set_whole_cursor_and_anchor(end, start, false);
}

void LineField::selectAll() {
    history_.break_joining();
    set_cursor_and_anchor(text_.size(), 0);
}

void LineField::deselect() {
    if (hasSelectedText()) {
        set_cursor_and_anchor(cursor_, cursor_);
    }
}

void LineField::setReadOnly(bool read_only) {
    if (read_only == read_only_) {
        return;
    }
    read_only_ = read_only;
    clear_preedit();
    setAttribute(Qt::WA_InputMethodEnabled, !read_only);
#ifndef QT_NO_CURSOR
    setCursor(read_only ? Qt::ArrowCursor : Qt::IBeamCursor);
#endif
    QAccessible::State changed;
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    restart_blinking();
    update();
}

std::pair<qsizetype, qsizetype> LineField::laidOutStretch() const noexcept {
    return {view_.stretch_start(), view_.stretch_end()};
}

// ---- The clipboard ----

void LineField::setMimeDataDecorator(std::function<void(QMimeData&)> decorate) {
    decorate_mime_data_ = std::move(decorate);
}

void LineField::copy_selection_to(QClipboard::Mode mode) const {
    if (masked_) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!hasSelectedText() || (mode == QClipboard::Selection &&
                               (!offers_primary_selection_ || !clipboard->supportsSelection()))) {
        return;
    }
    auto data = std::make_unique<WipingMimeData>();
    data->setText(selectedText());
    if (decorate_mime_data_) {
        decorate_mime_data_(*data);
    }
    clipboard->setMimeData(data.release(), mode); // the clipboard owns it from here
}

void LineField::noteTextTold(const QString& part) {
    if (!decorate_mime_data_ || part.isEmpty()) {
        return;
    }
    // Held, so that its block can't be taken by another text while it is looked for.
    release_wiped(told_text_);
    told_text_ = part;
    if (!forgetting_told_text_) {
        // Only a copy made at once, within the same call, is one of this text.
        forgetting_told_text_ = true;
        QTimer::singleShot(0, this, [this] {
            release_wiped(told_text_);
            forgetting_told_text_ = false;
        });
    }
}

void LineField::decorate_copy_by_assistive_technology(QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard || told_text_.isEmpty() || !decorate_mime_data_) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Another program's data is read only through the windowing system, which takes a round
    // trip: it is not looked at. Without a windowing system's clipboard, the data is the
    // process's own.
    if (!clipboard->ownsClipboard() &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return;
    }
    const QMimeData* data = clipboard->mimeData(mode);
    if (data == nullptr || dynamic_cast<const WipingMimeData*>(data) != nullptr) {
        return; // nothing, or the field's own copy
    }
    // The very characters that the accessible text interface gave, not an equal text.
    const QString copied = data->text();
    if (copied.constData() != told_text_.constData() || copied.size() != told_text_.size()) {
        return;
    }
    release_wiped(told_text_);
    auto decorated = std::make_unique<WipingMimeData>();
    decorated->setText(copied);
    decorate_mime_data_(*decorated);
    clipboard->setMimeData(decorated.release(), mode); // the clipboard owns it from here
}

void LineField::copy() const {
    copy_selection_to(QClipboard::Clipboard);
}

void LineField::cut() {
    if (read_only_ || !hasSelectedText()) {
        return;
    }
    copy(); // a masked field's copies nothing
    remove_selection_or(cursor_, cursor_, TextEdit::Kind::other);
}

void LineField::paste() {
    paste_from(QClipboard::Clipboard);
}

void LineField::paste_from(QClipboard::Mode mode) {
    if (read_only_) {
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText()) {
        return;
    }
    insert(pasted);
}

// ---- Keys ----

bool LineField::is_editing_key(QKeyEvent* event) const {
    if (const KeyBinding* binding = key_binding_for(event)) {
        return !read_only_ || !binding->edits;
    }
    // Typed text only without modifiers or with Shift, as in a line edit: a shortcut with Alt,
    // Ctrl+Alt or Meta still reaches the window.
    const bool plain =
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    return !read_only_ && plain && is_typed_text(event);
}

bool LineField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The field's own keys go to the field, not to a shortcut of the window.
        auto* key = static_cast<QKeyEvent*>(event);
        if (is_editing_key(key)) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool LineField::handle_shortcut_key(QKeyEvent* event) {
    const KeyBinding* binding = key_binding_for(event);
    if (binding == nullptr || (read_only_ && binding->edits)) {
        return false;
    }
    run_key_action(binding->action);
    return true;
}

void LineField::run_key_action(KeyAction action) {
    const bool rtl = view_.direction() == Qt::RightToLeft;
    const auto character_step = [this](bool forward) {
        return forward ? next_character(text_, cursor_) : previous_character(text_, cursor_);
    };
    // A masked field doesn't tell its words apart: its word keys go to the text's ends.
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
        if (!select && hasSelectedText()) {
            move_cursor(forward ? selectionEnd() : selectionStart(), false);
        } else {
            move_cursor(character_step(forward), select);
        }
    };
    // Ctrl+U and Ctrl+K: the text from from to the end goes to the clipboard and out of the
    // field, as a line edit does it; with nothing there, a selection is let go.
    const auto cut_from = [this](qsizetype from) {
        if (from < text_.size()) {
            setSelection(from, text_.size() - from);
            copy();
            remove_selection_or(cursor_, cursor_, TextEdit::Kind::other);
        } else {
            deselect();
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
        selectAll();
        break;
    case KeyAction::deselect:
        deselect();
        break;
    case KeyAction::copy:
        copy();
        break;
    case KeyAction::cut:
        cut();
        break;
    case KeyAction::paste:
        paste();
        break;
    case KeyAction::paste_primary:
        paste_from(QClipboard::Selection);
        break;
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
    case KeyAction::delete_line:
        cut_from(0);
        break;
    case KeyAction::delete_to_end:
        cut_from(cursor_);
        break;
    }
}

void LineField::delete_selecting_to(qsizetype to) {
    if (!hasSelectedText()) {
        if (to == cursor_) {
            return;
        }
        // Selected first, as a line edit does it, so that an undo brings the text back
        // selected.
        set_cursor_and_anchor(to, cursor_);
    }
    remove_selection_or(cursor_, cursor_, TextEdit::Kind::other);
}

void LineField::keyPressEvent(QKeyEvent* event) {
    if (handle_shortcut_key(event)) {
        restart_blinking();
        event->accept();
        if (hasSelectedText()) {
            copy_selection_to(QClipboard::Selection);
        }
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit returnPressed();
        event->ignore(); // a dialog's default button still sees it
        return;
    default:
        break;
    }
    if (!read_only_ && is_typed_text(event)) {
        insert_typed(event->text());
        restart_blinking();
        event->accept();
        return;
    }
    event->ignore();
}

// ---- Input methods ----

void LineField::clear_preedit() {
    if (preedit_.text.isEmpty()) {
        return;
    }
    preedit_ = Preedit();
    view_.invalidate();
    follow_cursor();
    update();
}

void LineField::inputMethodEvent(QInputMethodEvent* event) {
    if (read_only_) {
        event->ignore();
        return;
    }
    const QString& commit = event->commitString();
    const bool getting_input = !commit.isEmpty() || event->preeditString() != preedit_.text ||
                               event->replacementLength() > 0;

    // The committed text replaces the selection, or the range the input method names relative
    // to the cursor; the whole of it is refused when the text would grow too long.
    qsizetype from = cursor_;
    qsizetype to = cursor_;
    if (getting_input && hasSelectedText()) {
        from = selectionStart();
        to = selectionEnd();
    } else if (event->replacementLength() > 0 || event->replacementStart() != 0) {
        from = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
        to = std::clamp<qsizetype>(from + event->replacementLength(), from, text_.size());
        // Never half a surrogate pair; and in a masked field, whose text the input method is
        // not told, never part of a character.
        from = masked_ ? whole(from, false) : code_point_start(text_, from);
        to = masked_ ? whole(to, true) : code_point_end(text_, to);
    }
    const qsizetype would_hold = text_.size() - (to - from) + commit.size();
    if (!commit.isEmpty() && commit.size() > to - from && would_hold > max_length_) {
        clear_preedit();
        event->accept();
        emit tooLong(would_hold);
        return;
    }
    if (from != to || !commit.isEmpty()) {
        // Text replaced before the cursor moves it by the difference; text replaced after it
        // leaves it where it was.
        qsizetype cursor_after = from + commit.size();
        if (!hasSelectedText() && event->replacementStart() > 0) {
            cursor_after = cursor_;
        } else if (!hasSelectedText() && to <= cursor_) {
            cursor_after = cursor_ - (to - from) + commit.size();
        }
        if (replace(from, to, commit, TextEdit::Kind::typing, By::user)) {
            set_whole_cursor_and_anchor(cursor_after, cursor_after, true);
        }
    }

    Preedit preedit;
    preedit.text = event->preeditString();
    preedit.cursor = preedit.text.size();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::Cursor:
            preedit.cursor = attribute.start;
            preedit.cursor_visible = attribute.length != 0;
            break;
        case QInputMethodEvent::TextFormat: {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                preedit.formats.append({attribute.start, attribute.length, format});
            }
            break;
        }
        case QInputMethodEvent::Selection:
            set_whole_cursor_and_anchor(attribute.start + attribute.length, attribute.start, false);
            break;
        default:
            break;
        }
    }
    if (preedit.text != preedit_.text || !preedit.text.isEmpty() || !preedit_.text.isEmpty()) {
        preedit_ = preedit;
        view_.invalidate();
        follow_cursor();
        update();
        updateMicroFocus();
    }
    event->accept();
}

QVariant LineField::inputMethodQuery(Qt::InputMethodQuery query) const {
    // An input method is told of a bounded stretch around the cursor, never of megabytes.
    const auto surrounding_start = [this] {
        qsizetype start = std::max<qsizetype>(0, cursor_ - surrounding_reach);
        if (start > 0 && text_[start].isLowSurrogate()) {
            --start;
        }
        return start;
    };
    const auto surrounding_end = [this] {
        qsizetype end = std::min(text_.size(), cursor_ + surrounding_reach);
        if (end < text_.size() && text_[end].isLowSurrogate()) {
            ++end;
        }
        return end;
    };
    // A masked field tells an input method nothing of its text.
    const bool tells_text = query == Qt::ImSurroundingText || query == Qt::ImTextBeforeCursor ||
                            query == Qt::ImTextAfterCursor || query == Qt::ImCurrentSelection;
    if (masked_ && tells_text) {
        return QString();
    }
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !read_only_;
    case Qt::ImReadOnly:
        return read_only_;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        return characterRect(anchor_);
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return cursor_ - surrounding_start();
    case Qt::ImAnchorPosition:
        return std::clamp(anchor_, surrounding_start(), surrounding_end()) - surrounding_start();
    case Qt::ImSurroundingText:
        return text_.mid(surrounding_start(), surrounding_end() - surrounding_start());
    case Qt::ImTextBeforeCursor:
        return text_.mid(surrounding_start(), cursor_ - surrounding_start());
    case Qt::ImTextAfterCursor:
        return text_.mid(cursor_, surrounding_end() - cursor_);
    case Qt::ImCurrentSelection: {
        if (!hasSelectedText()) {
            return QString();
        }
        const qsizetype from = std::max(selectionStart(), surrounding_start());
        const qsizetype to = std::min(selectionEnd(), surrounding_end());
        return text_.mid(from, std::max<qsizetype>(0, to - from));
    }
    case Qt::ImMaximumTextLength:
        return max_length_ > std::numeric_limits<int>::max() ? QVariant()
                                                             : QVariant(int(max_length_));
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// ---- Geometry and painting ----

void LineField::init_style_option(QStyleOptionFrame& option) const {
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (read_only_) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
}

QRect LineField::line_rect() const {
    QStyleOptionFrame option;
    init_style_option(option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int line_height = fontMetrics().height();
    const int top = contents.y() + (contents.height() - line_height + 1) / 2;
    return {contents.x() + horizontal_margin, top, contents.width() - 2 * horizontal_margin,
            line_height};
}

void LineField::follow_cursor() {
    view_.set_geometry(line_rect().width(), Qt::AlignLeft);
    view_.follow(text_, cursor_, preedit_);
}

QSize LineField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int icon_size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int height =
        std::max(metrics.height(), std::max(14, icon_size - 2)) + 2 * vertical_margin;
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * horizontal_margin;
    QStyleOptionFrame option;
    init_style_option(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LineField::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * vertical_margin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    init_style_option(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QRect LineField::cursorRect() const {
    const QRect line = line_rect();
    const int x = line.left() + qRound(view_.cursor_x());
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return {x - 5, line.top(), width + 9, line.height() + 1};
}

QRect LineField::characterRect(qsizetype position) const {
    const auto [start, end] = laidOutStretch();
    if (position < start || position >= end) {
        return {};
    }
    const QRect line = line_rect();
    const qreal from = view_.x_of(position);
    const qreal to = view_.x_of(next_character(text_, position));
    const QRect rect(line.left() + qRound(std::min(from, to)), line.top(),
                     std::max(1, qRound(std::abs(to - from))), line.height());
    return rect.intersects(line) ? rect : QRect();
}

qsizetype LineField::position_at_x(int x) const {
    // The view's places between characters are those of what it shows: a masked field shows a
    // mask and invisible marks for a character of several code units, and the place after the
    // mask lies inside that character. The nearer edge of the whole character is taken.
    const qreal line_x = x - line_rect().left();
    const qsizetype at = view_.position_at(line_x);
    const qsizetype before = whole(at, false);
    if (before == at) {
        return at;
    }
    const qsizetype after = whole(at, true);
    return std::abs(line_x - view_.x_of(before)) <= std::abs(view_.x_of(after) - line_x) ? before
                                                                                         : after;
}

qsizetype LineField::positionAt(const QPoint& point) const {
    return position_at_x(point.x());
}

void LineField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    init_style_option(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);

    const QRect line = line_rect();
    // The baseline stays where the font puts it, whatever scripts the stretch holds.
    const QPointF top_left(line.left(), line.top() - (view_.ascent() - fontMetrics().ascent()));
    painter.setPen(palette().color(QPalette::Text));
    const int caret_width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    const bool show_cursor = cursor_shown_ && !read_only_ && hasFocus();
    view_.draw(painter, top_left, palette(), hasSelectedText() ? selectionStart() : 0,
               hasSelectedText() ? selectionEnd() : 0, QRectF(event->rect()) & QRectF(contents),
               show_cursor ? caret_width : 0);
    if (drop_at_ >= 0) {
        const qreal x = line.left() + view_.x_of(drop_at_);
        painter.fillRect(QRectF(x, line.top(), caret_width, line.height()),
                         palette().color(QPalette::Text));
    }
}

void LineField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    follow_cursor();
}

void LineField::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        view_.set_font(font());
        follow_cursor();
        updateGeometry();
        break;
    case QEvent::StyleChange:
        if (masked_) {
            view_.set_mask(maskCharacter());
        }
        follow_cursor();
        updateGeometry();
        break;
    case QEvent::EnabledChange:
        restart_blinking();
        break;
    case QEvent::ActivationChange:
        update(); // the selection's colours follow the window's activation
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// ---- The cursor's blink ----

void LineField::restart_blinking() {
    const int flash_time = QGuiApplication::styleHints()->cursorFlashTime();
    cursor_shown_ = true;
    if (hasFocus() && isEnabled() && !read_only_ && flash_time >= 2) {
        blink_timer_.start(flash_time / 2, this);
    } else {
        blink_timer_.stop();
    }
    update_cursor_area();
}

void LineField::update_cursor_area() {
    update(cursorRect());
}

void LineField::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_timer_.timerId()) {
        cursor_shown_ = !cursor_shown_;
        update_cursor_area();
    } else if (event->timerId() == triple_click_timer_.timerId()) {
        triple_click_timer_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

// ---- Focus ----

void LineField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        selectAll();
    }
    restart_blinking();
    update();
    QWidget::focusInEvent(event);
}

void LineField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        deselect();
    }
    blink_timer_.stop();
    cursor_shown_ = false;
    update();
    QWidget::focusOutEvent(event);
}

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
    } else if (event->button() == Qt::MiddleButton && !read_only_ &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // Pastes the primary selection where the mouse is, as X11 programs do.
        const qsizetype at = position_at_x(event->position().toPoint().x());
        const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!pasted.isEmpty() && !refuse_if_too_long(text_.size() + pasted.size())) {
            move_cursor(at, false);
            insert(pasted);
        }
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
    // A masked field doesn't show where its words are: the whole text is selected.
    if (masked_) {
        history_.break_joining();
        set_cursor_and_anchor(text_.size(), 0);
        triple_click_point_ = point;
        triple_click_timer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
        return;
    }
    // The word is that of the character under the pointer, whichever half of it is clicked:
    // a line edit takes the position between characters, and so selects the punctuation
    // after a word when the right half of its last letter is clicked. On a blank, the half
    // decides between the word before and the word after, as in a line edit.
    qsizetype at = position_at_x(point.x());
    const qsizetype under = view_.character_at(point.x() - line_rect().left());
    if (under < text_.size() && !text_[under].isSpace()) {
        at = under;
    }
    const auto [start, end] = word_around(text_, at);
    history_.break_joining();
    set_whole_cursor_and_anchor(end, start, true);
    copy_selection_to(QClipboard::Selection);
    triple_click_point_ = point;
    triple_click_timer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

// ---- The context menu ----

QMenu* LineField::make_context_menu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("line_field_menu"));
    const bool editable = !read_only_;
    const auto add = [menu](const QString& text, QKeySequence::StandardKey key, bool enabled,
                            const char* name, auto action) {
        QAction* item = menu->addAction(text + shortcut_suffix(key));
        item->setObjectName(QLatin1String(name));
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, menu, action);
    };
    // A read-only field offers only what it does: Copy and Select All, as a line edit.
    if (editable) {
        add(tr("&Undo"), QKeySequence::Undo, isUndoAvailable(), "edit-undo", [this] { undo(); });
        add(tr("&Redo"), QKeySequence::Redo, isRedoAvailable(), "edit-redo", [this] { redo(); });
        menu->addSeparator();
        add(tr("Cu&t"), QKeySequence::Cut, !masked_ && hasSelectedText(), "edit-cut",
            [this] { cut(); });
    }
    add(tr("&Copy"), QKeySequence::Copy, !masked_ && hasSelectedText(), "edit-copy",
        [this] { copy(); });
    if (editable) {
        // Asks only whether the clipboard has text, which fetches none of it.
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        add(tr("&Paste"), QKeySequence::Paste, offered != nullptr && offered->hasText(),
            "edit-paste", [this] { paste(); });
        add(tr("Delete"), QKeySequence::UnknownKey, hasSelectedText(), "edit-delete",
            [this] { remove_selection_or(cursor_, cursor_, TextEdit::Kind::other); });
    }
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll,
        !text_.isEmpty() && selectionEnd() - selectionStart() != text_.size(), "select-all",
        [this] { selectAll(); });
    return menu;
}

void LineField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = make_context_menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- Drag and drop ----

void LineField::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void LineField::dragMoveEvent(QDragMoveEvent* event) {
    if (read_only_ || !event->mimeData()->hasText()) {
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
    if (read_only_ || dropped.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const qsizetype would_hold = text_.size() + dropped.size();
    if (would_hold > max_length_) {
        // Told once the drop has ended, so that no message holds up the other program's drag.
        QMetaObject::invokeMethod(
            this, [this, would_hold] { emit tooLong(would_hold); }, Qt::QueuedConnection);
        return;
    }
    move_cursor(position_at_x(event->position().toPoint().x()), false);
    insert(dropped);
}

} // namespace fields
