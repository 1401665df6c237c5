// Putting right what the program may inherit from whoever started it.
#pragma once

namespace sealwright {

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is closed, as when the
// program is started with 2>&-. Otherwise the next file or socket opened would take that number,
// and whatever is written to stderr (the toolkit's warnings) would go into it: into the display
// connection, which then hangs. Call it first thing in main, before anything opens a file.
void open_closed_standard_streams() noexcept;

// Ignores SIGXFSZ, so that a write beyond a file-size limit (ulimit -f) fails with an error that
// the writer handles, rather than ending the program without a word.
void ignore_file_size_signal() noexcept;

} // namespace sealwright
