// How much text a field of the window holds, and the messages for what would not fit.
#pragma once

#include <QtGlobal>

namespace sealwright {

class Dialogs;

// The most characters (UTF-16 code units, as the toolkit counts them) that a field takes: ten
// million, about 10 MB of plain text or a few thousand book pages. A real text for this program
// is a few lines and its token a few hundred characters, so nothing real comes near it; a text
// of several megabytes still fits, and so does its token, up to about 7.5 MB of ASCII text.
// At this length every field still answers a key press at once, a Decrypt takes well under a
// second, and the four fields with their undo histories stay far below a gigabyte.
inline constexpr qsizetype max_field_length = 10'000'000;

// Tells the user that a paste, a typed text or a drop was refused as a whole, because with it
// the field would hold would_hold characters.
void show_too_long_input(Dialogs& dialogs, qsizetype would_hold);

// Tells the user that Encrypt made no token, because the token would be token_size characters
// long, more than a field holds.
void show_too_long_token(Dialogs& dialogs, qsizetype token_size);

} // namespace sealwright
