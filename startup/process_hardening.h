// Keeping the secrets in this process's memory to this process.
#pragma once

namespace sealwright {

// While the program runs, its memory holds the personal word, key bytes and decrypted texts.
// This turns off core files for the process (soft and hard limit 0) and marks it not dumpable,
// which also keeps other processes of the same user from reading its memory through /proc or
// a debugger. Each step is best effort: where the system refuses one, the program still runs.
// Call it first thing in main, before any other thread or any window exists.
void harden_process() noexcept;

} // namespace sealwright
