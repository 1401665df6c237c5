#include "window/icon_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <cstring>

namespace sealwright {

namespace {

constexpr qsizetype directory_size = 6;
constexpr qsizetype directory_entry_size = 16;
constexpr qsizetype bitmap_header_size = 40;
constexpr char png_signature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype png_signature_size = sizeof(png_signature) - 1;

quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Bytes per row of an image width pixels wide with bits per pixel, in 32-bit words.
qint64 row_bytes(qint64 width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

QString too_large(const IconEntry& entry, QSize size, int max_side) {
    return QStringLiteral("size %1 is %2 x %3 pixels, more than %4 x %4")
        .arg(entry.index + 1)
        .arg(size.width())
        .arg(size.height())
        .arg(max_side);
}

// The size a PNG entry decodes to, read from its header alone.
std::variant<QSize, QString> png_size(const QByteArray& bytes, const IconEntry& entry,
                                      int max_side) {
    QByteArray data = QByteArray::fromRawData(bytes.constData() + entry.offset, entry.length);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Only the format named: otherwise Qt asks every image format plugin about it, loading
    // each one (and libjpeg with them).
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        return QStringLiteral("size %1 is not a PNG image").arg(entry.index + 1);
    }
    if (size.width() > max_side || size.height() > max_side) {
        return too_large(entry, size, max_side);
    }
    return size;
}

// The size a bitmap entry decodes to, once its bytes are known to cover the pixels and the mask
// that Qt's reader takes from them. The sums follow that reader: the directory's width and
// height where they are set, the bitmap header's where they are 0.
std::variant<QSize, QString> bitmap_size(const QByteArray& bytes, const IconEntry& entry,
                                         const char* directory_entry, int max_side) {
    const auto broken = [&entry](const char* why) {
        return QStringLiteral("size %1 %2").arg(entry.index + 1).arg(QLatin1String(why));
    };
    if (entry.length < bitmap_header_size) {
        return broken("is cut short");
    }
    const qsizetype at = entry.offset;
    const qint64 header_width = static_cast<qint32>(u32(bytes, at + 4));
    const qint64 header_height = static_cast<qint32>(u32(bytes, at + 8));
    const quint16 header_bits = u16(bytes, at + 14);
    const quint32 colours_used = u32(bytes, at + 32);
    const auto directory_width = static_cast<quint8>(directory_entry[0]);
    const auto directory_height = static_cast<quint8>(directory_entry[1]);
    const int bits =
        header_bits != 0 ? header_bits : qFromLittleEndian<quint16>(directory_entry + 6);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        return broken("has an unknown number of bits per pixel");
    }
    const qint64 colours = bits >= 24 ? 0 : colours_used != 0 ? colours_used : qint64(1) << bits;
    if (colours > 256) {
        return broken("has more than 256 colours");
    }
    const qint64 width = directory_width != 0 ? directory_width : header_width;
    const qint64 height = directory_height != 0 ? directory_height : header_height / 2;
    if (width <= 0 || height <= 0) {
        return broken("has no pixels");
    }
    if (width > max_side || height > max_side) {
        return too_large(entry, QSize(int(width), int(height)), max_side);
    }
    const qint64 needed = bitmap_header_size + colours * 4 + height * row_bytes(width, bits) +
                          height * row_bytes(width, 1);
    if (needed > entry.length) {
        return broken("is cut short");
    }
    return QSize(int(width), int(height));
}

} // namespace

std::variant<IconFile, QString> parse_icon_file(QByteArray bytes, int max_side) {
    if (bytes.size() < directory_size || u16(bytes, 0) != 0 || u16(bytes, 2) != 1) {
        return QStringLiteral("not an ICO file");
    }
    const int count = u16(bytes, 4);
    if (count == 0) {
        return QStringLiteral("it holds no image");
    }
    if (count > icon_max_sizes) {
        return QStringLiteral("it holds more than %1 sizes").arg(icon_max_sizes);
    }
    if (bytes.size() < directory_size + count * directory_entry_size) {
        return QStringLiteral("its list of sizes is cut short");
    }
    IconFile file;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = directory_size + i * directory_entry_size;
        IconEntry entry;
        entry.index = i;
        entry.length = u32(bytes, at + 8);
        entry.offset = u32(bytes, at + 12);
        if (entry.offset > bytes.size() || entry.length > bytes.size() - entry.offset) {
            return QStringLiteral("size %1 lies beyond the end of the file").arg(i + 1);
        }
        entry.png =
            entry.length >= png_signature_size &&
            std::memcmp(bytes.constData() + entry.offset, png_signature, png_signature_size) == 0;
        auto size = entry.png ? png_size(bytes, entry, max_side)
                              : bitmap_size(bytes, entry, bytes.constData() + at, max_side);
        if (const auto* why = std::get_if<QString>(&size)) {
            return *why;
        }
        entry.size = std::get<QSize>(size);
        file.entries.append(entry);
    }
    file.bytes = std::move(bytes);
    return file;
}

QImage decode_icon_entry(const IconFile& file, const IconEntry& entry) {
    // A PNG entry is decoded by Qt's own PNG reader, a bitmap by its ICO plugin, which reads
    // the file's directory. Each reader is given its format alone (see png_size).
    QByteArray bytes =
        entry.png ? QByteArray::fromRawData(file.bytes.constData() + entry.offset, entry.length)
                  : file.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, entry.png ? "png" : "ico");
    reader.setAutoDetectImageFormat(false);
    if (!entry.png && !reader.jumpToImage(entry.index)) {
        return {};
    }
    return reader.read();
}

} // namespace sealwright
