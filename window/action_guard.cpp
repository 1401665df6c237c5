#include "window/action_guard.h"

#include <QString>

namespace sealwright {

void show_action_failed(Dialogs& dialogs, bool out_of_memory) noexcept {
    try {
        if (out_of_memory) {
            dialogs.error(QStringLiteral("Out of Memory"),
                          QStringLiteral("There isn't enough memory to finish that.\nClose other "
                                         "programs, then try that again."));
        } else {
            dialogs.error(QStringLiteral("Unexpected Error"),
                          QStringLiteral("That could not be finished.\nPlease try that again."));
        }
    } catch (...) {
        // Not even the message could be shown; the window goes on as it was.
    }
}

} // namespace sealwright
