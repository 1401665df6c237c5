// The File menu's "About.." item.
#pragma once

namespace sealwright {

class Dialogs;

// Shows who made the program.
void about(Dialogs& dialogs);

} // namespace sealwright
