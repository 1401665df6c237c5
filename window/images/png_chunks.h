// A PNG image cut down to the chunks its picture needs.
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

namespace sealwright {

// Why a PNG image is refused before any of it is decoded: words that follow its name ("is cut
// short: it has no IEND chunk").
struct PngProblem {
    QString reason;
};

// The PNG image bytes with only the chunks that make its picture: the critical ones (IHDR,
// PLTE, IDAT, IEND and any other a reader must know), the transparency (tRNS) and the small
// colour chunks of fixed size (gAMA, cHRM, sRGB). Text, profiles and every other ancillary chunk
// are left out, so that nothing the window doesn't show is inflated; a compressed text chunk can
// inflate to a thousand times its size. Chunks are copied as they stand, checksums and all, up
// to IEND; whatever follows IEND is left out too. Bytes that don't start with the PNG
// signature, a chunk that runs past the end of the bytes and bytes that end before an IEND
// chunk are refused: the image reader would be handed the whole file, text chunks and all, only
// to refuse it in the end.
[[nodiscard]] std::variant<QByteArray, PngProblem> png_picture_chunks(const QByteArray& png);

} // namespace sealwright
