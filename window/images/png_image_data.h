// The compressed image data of a PNG image, checked against the rows it must make.
#pragma once

#include "window/images/png_chunks.h"

#include <QByteArray>
#include <optional>

namespace sealwright {

// A problem when picture (a PNG image cut to its picture's chunks, png_picture_chunks) holds
// compressed image data past its last row. The PNG reader inflates all that its IDAT chunks
// hold, to check that the stream ends after the rows: a few hundred kilobytes of them can hold
// the compressed form of most of a gigabyte of zeros after the rows, and cost seconds for
// nothing the window shows. This inflates the rows' bytes, as many as the header says the image
// has, and one byte more, and no further: its cost is bounded by the image's size. Image data
// that is damaged or ends too soon is no problem here; the reader refuses it as well, at no
// greater cost. Call it once the image's size is known to be within the window's bounds.
[[nodiscard]] std::optional<PngProblem> png_data_past_rows(const QByteArray& picture);

} // namespace sealwright
