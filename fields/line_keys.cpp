#include "fields/line_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <iterator>

namespace fields {

namespace {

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
    KeyAction action;
    bool edits;
};

using Action = KeyAction;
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

std::optional<KeyAction> key_action_for(const QKeyEvent* event, bool read_only) {
    const KeyBinding* binding = key_binding_for(event);
    if (binding == nullptr || (read_only && binding->edits)) {
        return std::nullopt;
    }
    return binding->action;
}

bool field_takes_key(const QKeyEvent* event, bool read_only) {
    if (const KeyBinding* binding = key_binding_for(event)) {
        return !read_only || !binding->edits;
    }
    // Typed text only without modifiers or with Shift, as in a line edit: a shortcut with Alt,
    // Ctrl+Alt or Meta still reaches the window.
    const bool plain =
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    return !read_only && plain && is_typed_text(event);
}

} // namespace fields
