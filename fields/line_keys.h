// The line field's keys, in one table: each key, the action it runs and whether it edits, which
// a read-only field leaves to the window's shortcuts. The field's check for keys it takes before
// the window's shortcuts see them, and its key handling, both read this table.
#pragma once

#include "fields/line_control.h"

#include <optional>

class QKeyEvent;

namespace fields {

// Whether a key types its text, by the rule of Qt's line edit: format characters (zero-width
// joiner and non-joiner, direction marks) always, since some layouts type them with Ctrl+Shift;
// otherwise nothing with Ctrl or Ctrl+Shift, which make commands; otherwise printable
// characters, private-use characters and characters beyond the first plane.
[[nodiscard]] bool is_typed_text(const QKeyEvent* event);

// The action of the field's own key that event is, or nothing when it is none of them or edits
// a read-only field.
[[nodiscard]] std::optional<KeyAction> key_action_for(const QKeyEvent* event, bool read_only);

// Whether a field takes the key rather than leaving it to the window's shortcuts: its own keys
// that it uses (a read-only field's only those that don't edit), and in an editable field typed
// text with no modifier but Shift.
[[nodiscard]] bool field_takes_key(const QKeyEvent* event, bool read_only);

} // namespace fields
