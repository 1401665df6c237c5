// Runs the action behind a button or menu item so that no exception leaves it, and tells the
// user when one could not be finished.
#pragma once

#include "window/messages/dialogs.h"

#include <new>

namespace sealwright {

// Tells the user that the action just pressed could not be finished.
void show_action_failed(Dialogs& dialogs, bool out_of_memory) noexcept;

// Runs action. The toolkit's event loop can't carry an exception, so one that comes out of an
// action (in practice, memory running out) is answered here with an error message, and the
// window goes on. Every action changes the key file only in one final rename and the fields
// only once its result is made, so an action stopped before that has changed nothing. The
// message makes no promise about it: a failure while a success is reported comes after the
// change.
template <typename Action> void run_action(Dialogs& dialogs, Action&& action) noexcept {
    try {
        action();
    } catch (const std::bad_alloc&) {
        show_action_failed(dialogs, true);
    } catch (...) {
        show_action_failed(dialogs, false);
    }
}

} // namespace sealwright
