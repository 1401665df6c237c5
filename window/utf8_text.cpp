#include "window/utf8_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace sealwright {

std::optional<QString> decode_utf8(std::span<const std::uint8_t> bytes) {
    // Stateless: a sequence cut off at the end is an error, not a state kept for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

} // namespace sealwright
