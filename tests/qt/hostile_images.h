// Image files made to be too large for the window's bounds: a sparse file of any size, PNG
// images of any size, and ICO files of many sizes.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <array>

namespace hostile_images {

// A file of size bytes that takes no room on the disk: a hole with nothing written.
inline bool make_sparse_file(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

// A real PNG image of width x height pixels, all of one colour, so that it compresses to a few
// kilobytes however large it is.
inline QByteArray plain_png(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffU;
    for (const char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

// A PNG chunk: its length, its type and data, and their checksum.
inline QByteArray png_chunk(const char* type, const QByteArray& data) {
    std::array<char, 4> word{};
    qToBigEndian(quint32(data.size()), word.data());
    QByteArray chunk(word.data(), 4);
    const QByteArray body = QByteArray(type) + data;
    chunk.append(body);
    qToBigEndian(crc32(body), word.data());
    chunk.append(word.data(), 4);
    return chunk;
}

// A PNG image that says it is width x height pixels, with no pixel data: its header tells a
// reader its size, and decoding it fails.
inline QByteArray png_header(quint32 width, quint32 height) {
    std::array<char, 4> word{};
    QByteArray header;
    qToBigEndian(width, word.data());
    header.append(word.data(), 4);
    qToBigEndian(height, word.data());
    header.append(word.data(), 4);
    header.append("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlacing
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", header) + png_chunk("IDAT", {}) +
           png_chunk("IEND", {});
}

// A device-independent bitmap's header that says it is width x height pixels of 32 bits, as
// an ICO entry holds it, without the pixels.
inline QByteArray bitmap_header(qint32 width, qint32 height) {
    QByteArray header(40, '\0');
    qToLittleEndian(quint32(40), header.data());
    qToLittleEndian(width, header.data() + 4);
    qToLittleEndian(2 * height, header.data() + 8); // the pixels and the mask
    qToLittleEndian(quint16(1), header.data() + 12);
    qToLittleEndian(quint16(32), header.data() + 14);
    return header;
}

// An ICO file with count entries whose directory says 256 x 256 (its 0 x 0), each of which
// points to the same image bytes.
inline QByteArray icon_of(const QByteArray& image, int count) {
    QByteArray ico(6, '\0');
    qToLittleEndian(quint16(1), ico.data() + 2);
    qToLittleEndian(quint16(count), ico.data() + 4);
    const quint32 offset = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        QByteArray entry(16, '\0');
        qToLittleEndian(quint16(1), entry.data() + 4);
        qToLittleEndian(quint16(32), entry.data() + 6);
        qToLittleEndian(quint32(image.size()), entry.data() + 8);
        qToLittleEndian(offset, entry.data() + 12);
        ico.append(entry);
    }
    ico.append(image);
    return ico;
}

// An ICO file of two sizes of the same length whose second size starts at the first one's
// offset plus shift, or (shift -1) whose one size starts inside its list of sizes.
inline QByteArray overlapping_icon(const QByteArray& image, int shift) {
    if (shift < 0) {
        QByteArray ico = icon_of(image, 1);
        qToLittleEndian(quint32(6 + 8), ico.data() + 6 + 12);
        return ico;
    }
    QByteArray ico = icon_of(image, 2);
    qToLittleEndian(quint32(6 + 16 * 2 + shift), ico.data() + 6 + 16 + 12);
    qToLittleEndian(quint32(image.size() - shift), ico.data() + 6 + 16 + 8);
    return ico;
}

// The PNG image png with count compressed text chunks (zTXt) after its header, each of which
// inflates to a mebibyte of blanks from about a kilobyte.
inline QByteArray with_text_chunks(const QByteArray& png, int count) {
    const QByteArray text = QByteArray("Comment") + '\0' + '\0' +
                            qCompress(QByteArray(1024 * 1024, ' ')).mid(4); // zlib stream
    const qsizetype after_header = 8 + 12 + 13;
    QByteArray bytes = png.left(after_header);
    for (int i = 0; i < count; ++i) {
        bytes.append(png_chunk("zTXt", text));
    }
    bytes.append(png.mid(after_header));
    return bytes;
}

} // namespace hostile_images
