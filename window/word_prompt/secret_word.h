// Handing a personal word from a text to the key derivation without leaving copies behind.
#pragma once

#include "core/secret_bytes.h"

#include <QString>

namespace sealwright {

// Gives the word's UTF-8 bytes in self-wiping storage, then overwrites the word's characters
// and empties it. Characters that other strings still share can't be reached; the caller holds
// the only copy when the prompt that made it is gone.
[[nodiscard]] SecretBytes take_utf8(QString& word);

} // namespace sealwright
