// The File menu's "Generate New Key" and "About.." items.
#pragma once

namespace sealwright {

class Dialogs;

// Asks for a personal word, derives the key from it and replaces the key file.
void keygen(Dialogs& dialogs);

// Shows who made the program.
void about(Dialogs& dialogs);

} // namespace sealwright
