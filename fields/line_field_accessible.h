// What screen readers and tests see of a LineField.
#pragma once

#include <QString>

namespace fields {

class LineField;

// Registers, once per process, the accessible interface of LineField: an editable text whose
// value and text interface give the whole text, however long, and whose editing interface
// edits it within the field's limit. Its reading by characters, words and sentences looks only
// at the text around the offset asked for. A masked field is a password text: its value and text
// give mask characters only, and it is not read by characters, words or sentences, only as its one
// line of masks.
void install_line_field_accessibility();

// Makes description what screen readers read as field's description, in place of its accessible
// description, without an event: they read it with the field, when the focus comes to it and when
// asked where the focus is, while whoever changes it announces what is worth hearing in a way of
// its own. A screen reader that speaks every change of the focused field's description would
// otherwise speak each one.
void set_quiet_description(LineField& field, const QString& description);

// Tells screen readers that field's description changed, so that they read it anew; sent while
// the focus is elsewhere, it refreshes what they keep of the field without speaking it.
void tell_description_changed(LineField& field);

// Tells screen readers of field's selection and cursor as they are once the event loop runs again,
// as the field does at once for every other change of them: for a selection made as the focus
// comes in, which is told after the focus.
void tell_selection_later(LineField& field);

} // namespace fields
