#include "window/images/icon_file.h"

#include "window/images/png_chunks.h"
#include "window/images/png_image_data.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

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

IconFileProblem too_large(const IconEntry& entry, QSize size, int max_side) {
    return {QStringLiteral("size %1 is %2 x %3 pixels, more than %4 x %4")
                .arg(entry.index + 1)
                .arg(size.width())
                .arg(size.height())
                .arg(max_side),
            true};
}

// The size a PNG entry decodes to, read from its header alone.
std::variant<QSize, IconFileProblem> png_size(const IconEntry& entry, int max_side) {
    QByteArray data = entry.png_picture;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Only the format named: otherwise Qt asks every image format plugin about it, loading
    // each one (and libjpeg with them).
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        return IconFileProblem{QStringLiteral("size %1 is not a PNG image").arg(entry.index + 1)};
    }
    if (size.width() > max_side || size.height() > max_side) {
        return too_large(entry, size, max_side);
    }
    return size;
}

// The size a bitmap entry decodes to, once its bytes are known to cover the pixels and the mask
// that Qt's reader takes from them. The sums follow that reader: the directory's width and
// height where they are set, the bitmap header's where they are 0.
std::variant<QSize, IconFileProblem> bitmap_size(const QByteArray& bytes, const IconEntry& entry,
                                                 const char* directory_entry, int max_side) {
    const auto broken = [&entry](const char* why) {
        return IconFileProblem{
            QStringLiteral("size %1 %2").arg(entry.index + 1).arg(QLatin1String(why))};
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

// The first two sizes, by their place in the file, whose bytes overlap each other or the
// directory; -1 for the directory.
std::optional<std::pair<int, int>> overlapping(const QList<IconEntry>& entries,
                                               qsizetype directory_end) {
    QList<const IconEntry*> by_offset;
    for (const IconEntry& entry : entries) {
        by_offset.append(&entry);
    }
    std::sort(by_offset.begin(), by_offset.end(), [](const IconEntry* a, const IconEntry* b) {
        return a->offset != b->offset ? a->offset < b->offset : a->index < b->index;
    });
    qsizetype end = directory_end;
    int last = -1;
    for (const IconEntry* entry : by_offset) {
        if (entry->offset < end) {
            return std::pair{std::min(last, entry->index), std::max(last, entry->index)};
        }
        end = entry->offset + entry->length;
        last = entry->index;
    }
    return std::nullopt;
}

} // namespace

std::variant<IconFile, IconFileProblem> parse_icon_file(QByteArray bytes, int max_side) {
    const auto problem = [](const QString& reason) {
        return IconFileProblem{reason};
    };
    if (bytes.size() < directory_size || u16(bytes, 0) != 0 || u16(bytes, 2) != 1) {
        return problem(QStringLiteral("not an ICO file"));
    }
    const int count = u16(bytes, 4);
    if (count == 0) {
        return problem(QStringLiteral("it holds no image"));
    }
    if (count > icon_max_sizes) {
        return problem(QStringLiteral("it holds more than %1 sizes").arg(icon_max_sizes));
    }
    const qsizetype directory_end = directory_size + count * directory_entry_size;
    if (bytes.size() < directory_end) {
        return problem(QStringLiteral("its list of sizes is cut short"));
    }
    IconFile file;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = directory_size + i * directory_entry_size;
        IconEntry entry;
        entry.index = i;
        entry.length = u32(bytes, at + 8);
        entry.offset = u32(bytes, at + 12);
        if (entry.offset > bytes.size() || entry.length > bytes.size() - entry.offset) {
            return problem(QStringLiteral("size %1 lies beyond the end of the file").arg(i + 1));
        }
        file.entries.append(entry);
    }
    // Each size on bytes of its own, so that no byte is decoded twice: a file of many sizes
    // that all point at one image would cost as many decodings.
    if (const auto pair = overlapping(file.entries, directory_end)) {
        if (pair->first < 0) {
            return problem(
                QStringLiteral("size %1 overlaps the list of sizes").arg(pair->second + 1));
        }
        return problem(QStringLiteral("sizes %1 and %2 share bytes")
                           .arg(pair->first + 1)
                           .arg(pair->second + 1));
    }
    for (IconEntry& entry : file.entries) {
        entry.png =
            entry.length >= png_signature_size &&
            std::memcmp(bytes.constData() + entry.offset, png_signature, png_signature_size) == 0;
        if (entry.png) {
            auto picture =
                png_picture_chunks(QByteArray(bytes.constData() + entry.offset, entry.length));
            if (const auto* why = std::get_if<PngProblem>(&picture)) {
                return problem(QStringLiteral("size %1 %2").arg(entry.index + 1).arg(why->reason));
            }
            entry.png_picture = std::get<QByteArray>(std::move(picture));
        }
        const char* directory_entry =
            bytes.constData() + directory_size + entry.index * directory_entry_size;
        auto size = entry.png ? png_size(entry, max_side)
                              : bitmap_size(bytes, entry, directory_entry, max_side);
        if (auto* why = std::get_if<IconFileProblem>(&size)) {
            return std::move(*why);
        }
        entry.size = std::get<QSize>(size);
    }
    file.bytes = std::move(bytes);
    return file;
}

QImage decode_icon_entry(const IconFile& file, const IconEntry& entry) {
    // A PNG entry is decoded by Qt's own PNG reader, a bitmap by its ICO plugin, which reads
    // the file's directory. Each reader is given its format alone (see png_size). A PNG entry
    // whose image data goes on past its rows counts as damaged, found out before the reader
    // would inflate all of it.
    if (entry.png && png_data_past_rows(entry.png_picture)) {
        return {};
    }
    QByteArray bytes = entry.png ? entry.png_picture : file.bytes;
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
