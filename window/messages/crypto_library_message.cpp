#include "window/messages/crypto_library_message.h"

#include "core/crypto_library_available.h"

#include <QCoreApplication>
#include <QString>

namespace sealwright {

namespace {

// The context in which the message is translated.
struct CryptoLibrary {
    Q_DECLARE_TR_FUNCTIONS(CryptoLibrary)
};

} // namespace

void show_crypto_library_missing(Dialogs& dialogs) {
    //: %1 is the crypto library's file name, libcrypto.so.3.
    const QString text = CryptoLibrary::tr("The crypto library %1 (OpenSSL 3) can't be loaded!\n"
                                           "Without it, this program can't make keys or tokens, "
                                           "and nothing was changed.\nInstall OpenSSL 3's "
                                           "libcrypto, then start the program again.")
                             .arg(QLatin1String(crypto_library_file));
    dialogs.error(CryptoLibrary::tr("Crypto Library Missing"), text);
}

} // namespace sealwright
