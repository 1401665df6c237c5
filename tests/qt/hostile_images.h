// Image files made to be too large for the window's bounds: a sparse file of any size, PNG
// images of any size, ICO files of many sizes, and PNG images whose end is missing or lies or
// whose compressed data goes on past their rows.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <array>
#include <zlib.h>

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

// The PNG image png without its IEND chunk, its last 12 bytes.
inline QByteArray without_end(const QByteArray& png) {
    return png.left(png.size() - 12);
}

// The PNG image png without its IEND chunk, and with a last chunk, of text, whose length says it
// holds a mebibyte while the file ends a few bytes into it.
inline QByteArray last_chunk_past_end(const QByteArray& png) {
    std::array<char, 4> word{};
    qToBigEndian(quint32(1024 * 1024), word.data());
    return without_end(png) + QByteArray(word.data(), 4) + "tEXtComment";
}

// A PNG image of width x height pixels of colour type colour (0 grey, 2 RGB, 3 palette, 4 grey
// and alpha, 6 RGBA) at depth bits, every byte of its rows 0, interlaced or not, whose zlib
// stream holds the rows and then extra bytes of zeros more, with their checksum. Past a
// mebibyte, the extra zeros are one compressed mebibyte repeated, each after a full flush: a
// gigabyte of them takes about a megabyte.
inline QByteArray zero_png(quint32 width, quint32 height, int depth, int colour, bool interlaced,
                           qint64 extra) {
    const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    // The rows' bytes, counted pixel by pixel: each row of each pass that has pixels, with its
    // filter byte.
    const auto pass_bytes = [&](quint32 x0, quint32 dx, quint32 y0, quint32 dy) {
        qint64 across = 0;
        for (quint32 x = x0; x < width; x += dx) {
            ++across;
        }
        qint64 bytes = 0;
        for (quint32 y = y0; y < height && across > 0; y += dy) {
            bytes += 1 + (across * depth * channels + 7) / 8;
        }
        return bytes;
    };
    qint64 rows = 0;
    if (interlaced) {
        const quint32 passes[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                      {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
        for (const auto& pass : passes) {
            rows += pass_bytes(pass[0], pass[1], pass[2], pass[3]);
        }
    } else {
        rows = pass_bytes(0, 1, 0, 1);
    }

    z_stream stream = {};
    if (deflateInit(&stream, 9) != Z_OK) {
        return {};
    }
    QByteArray data;
    const auto deflate_all = [&](const QByteArray& in, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = uInt(in.size());
        std::array<char, 65536> out{};
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            (void)deflate(&stream, flush);
            data.append(out.data(), qsizetype(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    const QByteArray row_bytes(rows, '\0');
    const QByteArray mebibyte(1024 * 1024, '\0');
    deflate_all(row_bytes, Z_FULL_FLUSH);
    uLong checksum = adler32(adler32(0, nullptr, 0),
                             reinterpret_cast<const Bytef*>(row_bytes.constData()), uInt(rows));
    if (extra >= mebibyte.size()) {
        const qsizetype before = data.size();
        deflate_all(mebibyte, Z_FULL_FLUSH);
        const QByteArray segment = data.mid(before);
        const uLong mebibyte_checksum =
            adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(mebibyte.constData()),
                    uInt(mebibyte.size()));
        for (qint64 i = 0; i < extra / mebibyte.size(); ++i) {
            if (i > 0) {
                data.append(segment);
            }
            checksum = adler32_combine(checksum, mebibyte_checksum, mebibyte.size());
        }
    }
    const QByteArray rest(extra % mebibyte.size(), '\0');
    deflate_all(rest, Z_FINISH);
    (void)deflateEnd(&stream);
    checksum =
        adler32(checksum, reinterpret_cast<const Bytef*>(rest.constData()), uInt(rest.size()));
    qToBigEndian(quint32(checksum), data.data() + data.size() - 4);

    std::array<char, 4> word{};
    QByteArray header;
    qToBigEndian(width, word.data());
    header.append(word.data(), 4);
    qToBigEndian(height, word.data());
    header.append(word.data(), 4);
    header.append(char(depth));
    header.append(char(colour));
    header.append("\0\0", 2);
    header.append(char(interlaced ? 1 : 0));
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", header);
    if (colour == 3) {
        png.append(png_chunk("PLTE", QByteArray("\x10\x20\x30", 3)));
    }
    return png + png_chunk("IDAT", data) + png_chunk("IEND", {});
}

} // namespace hostile_images
