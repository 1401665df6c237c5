// Long texts that the field and window tests share.
#pragma once

#include <QString>

// About a million UTF-16 code units of what a hostile paste holds: several scripts, emoji with
// skin tones and joiners, flags, accents on their own, a line break and a byte order mark.
QString mixed_long_text();
