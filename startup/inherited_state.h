// Putting right what the program may inherit from whoever started it.
#pragma once

namespace sealwright {

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is closed, as when the
// program is started with 2>&-. Otherwise the next file or socket opened would take that number,
// and whatever is written to stderr (the toolkit's warnings) would go into it: into the display
// connection, which then hangs. Call it first thing in main, before anything opens a file.
void open_closed_standard_streams() noexcept;

// Makes a write that fails end in an error for its writer, never in a signal that ends the
// program without a word: SIGPIPE for a write into a pipe or socket whose reader is gone (stderr
// handed to a launcher whose log reader has quit, or `sealwright 2>&1 | head -0`), SIGXFSZ for
// a write beyond a file-size limit (ulimit -f). Whoever writes stderr (the toolkit, libpng, the
// start-up's own lines) then merely fails to write, which nothing reports. Programs started
// from this process get the default dispositions back at exec. Call it first thing in main,
// before the toolkit or any thread can write.
void survive_failed_writes() noexcept;

} // namespace sealwright
