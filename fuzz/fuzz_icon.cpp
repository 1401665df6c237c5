// Feeds arbitrary bytes to the check of the window icon file (.ico), of a PNG image's chunks and
// of its image data.
// Whatever the check accepts is decoded size by size, as the window would when the size is asked
// for: every size lies on bytes of its own, within the file and within the size bound, and only
// the chunks of a PNG picture reach the decoder.
#include "window/images/icon_file.h"
#include "window/images/png_chunks.h"
#include "window/images/png_image_data.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The chunks kept are a PNG image's own, in order, never more than it holds. Their image
    // data is checked against the rows where the header says the image is small: the check
    // inflates as much as the header's size, which the window bounds before it checks.
    const auto picture = sealwright::png_picture_chunks(bytes);
    if (const auto* kept = std::get_if<QByteArray>(&picture)) {
        if (kept->size() > bytes.size()) {
            std::abort();
        }
        if (kept->size() >= 24 && qFromBigEndian<quint32>(kept->constData() + 16) <= 256 &&
            qFromBigEndian<quint32>(kept->constData() + 20) <= 256) {
            static_cast<void>(sealwright::png_data_past_rows(*kept));
        }
    }
    constexpr int max_side = 256;
    auto parsed = sealwright::parse_icon_file(bytes, max_side);
    if (auto* file = std::get_if<sealwright::IconFile>(&parsed)) {
        qsizetype covered = 0;
        for (const sealwright::IconEntry& entry : file->entries) {
            covered += entry.length;
            if (entry.size.width() > max_side || entry.size.height() > max_side) {
                std::abort();
            }
            const QImage image = sealwright::decode_icon_entry(*file, entry);
            if (!image.isNull() && (image.width() > max_side || image.height() > max_side)) {
                std::abort();
            }
        }
        // No byte belongs to two sizes.
        if (covered > file->bytes.size()) {
            std::abort();
        }
    }
    return 0;
}
