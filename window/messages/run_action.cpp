#include "window/messages/run_action.h"

#include <QCoreApplication>
#include <QString>

namespace sealwright {

namespace {

// The context in which the messages of a failed action are translated: run_action guards the
// action.
struct ActionGuard {
    Q_DECLARE_TR_FUNCTIONS(ActionGuard)
};

} // namespace

void show_action_failed(Dialogs& dialogs, bool out_of_memory) noexcept {
    try {
        if (out_of_memory) {
            dialogs.error(ActionGuard::tr("Out of Memory"),
                          ActionGuard::tr("There isn't enough memory to finish that.\nClose other "
                                          "programs, then try that again."));
        } else {
            dialogs.error(ActionGuard::tr("Unexpected Error"),
                          ActionGuard::tr("That could not be finished.\nPlease try that again."));
        }
    } catch (...) {
        // Not even the message could be shown; the window goes on as it was.
    }
}

} // namespace sealwright
