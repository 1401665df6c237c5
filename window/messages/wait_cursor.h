// A wait cursor over the whole application for as long as the object lives. The dialogs lift it
// while a message or prompt is open (window/messages/dialogs.h).
#pragma once

#include <QApplication>

namespace sealwright {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace sealwright
