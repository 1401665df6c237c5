// An ICO file, read and checked whole but decoded one size at a time.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <variant>

namespace sealwright {

// One size in the file: where its bytes are and the size it decodes to.
struct IconEntry {
    int index = 0; // its place in the file's directory
    QSize size;
    qsizetype offset = 0;
    qsizetype length = 0;
    bool png = false;       // a PNG image; otherwise a device-independent bitmap with a mask
    QByteArray png_picture; // a PNG entry's chunks that make its picture (png_picture_chunks)
};

struct IconFile {
    QByteArray bytes;
    QList<IconEntry> entries; // at least one
};

// The most sizes a file may hold.
inline constexpr int icon_max_sizes = 64;

// Why an ICO file is refused: a few words, and whether it is for a size too large.
struct IconFileProblem {
    QString reason;
    bool too_large = false;
};

// Checks an ICO file's directory and each size's header without decoding any pixels: every size
// lies within the file, on bytes of its own (no two sizes share or overlap bytes, nor a size and
// the directory), has a format that decodes, is no wider or taller than max_side and has all the
// bytes its pixels need; a PNG size, in addition, ends in its IEND chunk within its bytes
// (png_picture_chunks).
[[nodiscard]] std::variant<IconFile, IconFileProblem> parse_icon_file(QByteArray bytes,
                                                                      int max_side);

// The pixels of one size of a checked file, as Qt's ICO reader gives them, or a null image when
// its compressed data turns out to be damaged or to go on past its rows (png_data_past_rows).
[[nodiscard]] QImage decode_icon_entry(const IconFile& file, const IconEntry& entry);

} // namespace sealwright
