// A PNG image cut down to the chunks its picture needs.
#pragma once

#include <QByteArray>

namespace sealwright {

// The PNG image bytes with only the chunks that make its picture: the critical ones (IHDR,
// PLTE, IDAT, IEND and any other a reader must know), the transparency (tRNS) and the small
// colour chunks of fixed size (gAMA, cHRM, sRGB). Text, profiles and every other ancillary chunk
// are left out, so that nothing the window doesn't show is inflated; a compressed text chunk can
// inflate to a thousand times its size. Chunks are copied as they stand, checksums and all, up
// to IEND. Bytes that don't start with the PNG signature, or whose chunks run past their end,
// are given back unchanged, for the image reader to refuse.
[[nodiscard]] QByteArray png_picture_chunks(const QByteArray& png);

} // namespace sealwright
