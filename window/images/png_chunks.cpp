/*
 * Walks a PNG's chunks in order and copies the ones its picture needs into a new array. Each
 * chunk's length is checked against the bytes left before its type is read or its data copied. The
 * walk succeeds only at IEND; running out of bytes first is a problem.
 */
#include "window/images/png_chunks.h"

#include <QtEndian>
#include <cstring>

namespace sealwright {

namespace {

constexpr char signature[] = "\x89PNG\r\n\x1a\n";
// Leaves out the literal's closing null, which sizeof counts.
constexpr qsizetype signature_size = sizeof(signature) - 1;
// Length, type and checksum around each chunk's data.
constexpr qsizetype chunk_frame = 12;

bool needed(const char* type) {
    // A chunk type's first letter is upper case for a critical chunk.
    if (type[0] >= 'A' && type[0] <= 'Z') {
        return true;
    }
    for (const char* kept : {"tRNS", "gAMA", "cHRM", "sRGB"}) {
        if (std::memcmp(type, kept, 4) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::variant<QByteArray, PngProblem> png_picture_chunks(const QByteArray& png) {
    if (png.size() < signature_size || std::memcmp(png.constData(), signature, signature_size)) {
        return PngProblem{QStringLiteral("is not a PNG image")};
    }
    QByteArray kept;
    kept.reserve(png.size());
    kept.append(png.constData(), signature_size);
    qsizetype at = signature_size;
    while (at < png.size()) {
        if (png.size() - at < chunk_frame) {
            return PngProblem{QStringLiteral("is cut short: its last chunk runs past its end")};
        }
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        // The check above keeps the subtraction from going negative, which the unsigned cast would
        // turn into a huge number. With 20 bytes left, a length of 8 passes and 9 is refused.
        if (length > quint64(png.size() - at - chunk_frame)) {
            return PngProblem{QStringLiteral("is cut short: its last chunk runs past its end")};
        }
        const char* type = png.constData() + at + 4;
        const qsizetype size = chunk_frame + qsizetype(length);
        if (needed(type)) {
            kept.append(png.constData() + at, size);
        }
        at += size;
        // Tested after the copy, so that IEND itself is in the result; type still points into png
        // although at has moved on.
        if (std::memcmp(type, "IEND", 4) == 0) {
            return kept;
        }
    }
    return PngProblem{QStringLiteral("is cut short: it has no IEND chunk")};
}

} // namespace sealwright
