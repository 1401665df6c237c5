#include "window/about.h"

#include "window/app_info.h"
#include "window/messages/dialogs.h"

#include <QCoreApplication>
#include <QString>

namespace sealwright {

namespace {

// The context in which the texts of About are translated.
struct About {
    Q_DECLARE_TR_FUNCTIONS(About)
};

} // namespace

void about(Dialogs& dialogs) {
    //: %1 is the program's name, %2 the language it is written in, %3 its author and %4 its
    //: maker's web address.
    const QString text = About::tr("%1\n\nCode Language:\n%2\n\nWritten by:\n%3\n\n%4")
                             .arg(app_name, QStringLiteral("C++"), app_author, app_web_address);
    dialogs.information(About::tr("About this Software!"), text);
}

} // namespace sealwright
