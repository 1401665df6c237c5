#include "window/word_prompt/secret_word.h"

#include <QStringEncoder>

namespace sealwright {

SecretBytes take_utf8(QString& word) {
    // Encoding straight into the wiping buffer avoids a QByteArray copy of the word.
    QStringEncoder encoder(QStringEncoder::Utf8);
    SecretBytes bytes(static_cast<std::size_t>(encoder.requiredSpace(word.size())));
    const char* end = encoder.appendToBuffer(bytes.data(), word);
    bytes.resize(static_cast<std::size_t>(end - bytes.data()));

    if (word.isDetached()) {
        wipe(word.data(), static_cast<std::size_t>(word.size()) * sizeof(QChar));
    }
    word = QString();
    return bytes;
}

} // namespace sealwright
