// The File menu's "Generate New Key" item.
#pragma once

namespace sealwright {

class Dialogs;

// Asks for a personal word, derives the key from it and replaces the key file.
void keygen(Dialogs& dialogs);

} // namespace sealwright
