// The message for a crypto library that can't be loaded, shared by every action that needs it.
#pragma once

#include "window/messages/dialogs.h"

namespace sealwright {

// Says that the crypto library (named) can't be loaded, and that no key or token can be made
// until it is installed. Trying again in this run can't help: the failed load is kept.
void show_crypto_library_missing(Dialogs& dialogs);

} // namespace sealwright
