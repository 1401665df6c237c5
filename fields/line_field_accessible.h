// What screen readers and tests see of a LineField.
#pragma once

namespace fields {

// Registers, once per process, the accessible interface of LineField: an editable text whose
// value and text interface give the whole text, however long, and whose editing interface
// edits it within the field's limit. Its reading by characters, words and sentences looks only
// at the text around the offset asked for. A masked field is a password text: its value and text
// give mask characters only, and it is not read by characters, words or sentences.
void install_line_field_accessibility();

} // namespace fields
