#include "window/utf8_text.h"

#include "fields/wiped_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace sealwright {

std::optional<QString> decode_utf8(std::span<const std::uint8_t> bytes) {
    // Stateless: a sequence cut off at the end is an error, not a state kept for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError()) {
        fields::release_wiped(text);
        return std::nullopt;
    }
    return text;
}

SecretBytes encode_utf8(QStringView text) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // Room for the longest encoding, so that the bytes never move to a larger block.
    SecretBytes bytes(std::size_t(encoder.requiredSpace(text.size())));
    char* const end = encoder.appendToBuffer(bytes.data(), text);
    bytes.resize(std::size_t(end - bytes.data()));
    return bytes;
}

SecretBytes take_utf8(QString& word) {
    SecretBytes bytes = encode_utf8(word);
    if (word.isDetached()) {
        wipe(word.data(), std::size_t(word.size()) * sizeof(QChar));
    }
    word = QString();
    return bytes;
}

} // namespace sealwright
