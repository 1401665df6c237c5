#include "window/images/png_image_data.h"

#include <QtEndian>
#include <array>
#include <cstring>
#include <zlib.h>

namespace sealwright {

namespace {

constexpr qsizetype signature_size = 8;
constexpr qsizetype chunk_frame = 12;
constexpr quint32 header_size = 13;

// The bytes that a PNG image's rows inflate to: each row's filter byte and pixels, for the
// whole image or, interlaced, for each of the seven passes that has pixels. 0 for a header that
// no reader takes.
qint64 rows_bytes(const char* header) {
    const qint64 width = qFromBigEndian<quint32>(header);
    const qint64 height = qFromBigEndian<quint32>(header + 4);
    const int depth = static_cast<quint8>(header[8]);
    const int colour = static_cast<quint8>(header[9]);
    const int interlace = static_cast<quint8>(header[12]);
    int channels = 0;
    switch (colour) {
    case 0: // grey
    case 3: // palette
        channels = 1;
        break;
    case 4: // grey and alpha
        channels = 2;
        break;
    case 2: // RGB
        channels = 3;
        break;
    case 6: // RGBA
        channels = 4;
        break;
    default:
        return 0;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) {
        return 0;
    }
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff || interlace > 1) {
        return 0;
    }
    const auto pass_bytes = [&](qint64 pass_width, qint64 pass_height) -> qint64 {
        if (pass_width == 0 || pass_height == 0) {
            return 0;
        }
        return pass_height * (1 + (pass_width * depth * channels + 7) / 8);
    };
    if (interlace == 0) {
        return pass_bytes(width, height);
    }
    // Adam7: where each pass starts and the steps between its pixels, across and down.
    constexpr std::array<int, 7> x_start{0, 4, 0, 2, 0, 1, 0};
    constexpr std::array<int, 7> x_step{8, 8, 4, 4, 2, 2, 1};
    constexpr std::array<int, 7> y_start{0, 0, 4, 0, 2, 0, 1};
    constexpr std::array<int, 7> y_step{8, 8, 8, 4, 4, 2, 2};
    qint64 total = 0;
    for (std::size_t pass = 0; pass < x_start.size(); ++pass) {
        const qint64 across =
            width > x_start[pass] ? (width - x_start[pass] + x_step[pass] - 1) / x_step[pass] : 0;
        const qint64 down =
            height > y_start[pass] ? (height - y_start[pass] + y_step[pass] - 1) / y_step[pass] : 0;
        total += pass_bytes(across, down);
    }
    return total;
}

// Inflates the zlib stream that the image data chunks make, fed one chunk at a time, counting
// what comes out and keeping none of it.
class RowsInflater {
public:
    RowsInflater() { ready_ = ::inflateInit(&stream_) == Z_OK; }
    ~RowsInflater() {
        if (ready_) {
            (void)::inflateEnd(&stream_);
        }
    }
    RowsInflater(const RowsInflater&) = delete;
    RowsInflater& operator=(const RowsInflater&) = delete;

    [[nodiscard]] bool ready() const { return ready_; }

    enum class Outcome { more_input, ended, past_limit, damaged };

    // Feeds one chunk's data and inflates until it is used up, the stream ends, limit bytes have
    // come out and one more does, or the stream turns out damaged.
    Outcome feed(const char* data, quint32 size, qint64 limit) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream_.avail_in = size;
        for (;;) {
            // Up to the limit, in scratch-sized steps; past it, room for a single byte, which
            // is all it takes to tell that the stream goes on.
            const qint64 room = limit - out_;
            stream_.next_out = scratch_.data();
            stream_.avail_out =
                room > 0 ? uInt(qMin<qint64>(room, qint64(scratch_.size()))) : uInt(1);
            const uInt offered = stream_.avail_out;
            const int result = ::inflate(&stream_, Z_NO_FLUSH);
            out_ += offered - stream_.avail_out;
            if (out_ > limit) {
                return Outcome::past_limit;
            }
            if (result == Z_STREAM_END) {
                return Outcome::ended;
            }
            if (result == Z_BUF_ERROR && stream_.avail_in == 0) {
                return Outcome::more_input;
            }
            if (result != Z_OK) {
                return Outcome::damaged;
            }
        }
    }

private:
    z_stream stream_ = {};
    bool ready_ = false;
    qint64 out_ = 0;
    std::array<Bytef, 16384> scratch_{};
};

} // namespace

std::optional<PngProblem> png_data_past_rows(const QByteArray& picture) {
    qsizetype at = signature_size;
    if (picture.size() < at + chunk_frame + header_size ||
        std::memcmp(picture.constData() + at + 4, "IHDR", 4) != 0 ||
        qFromBigEndian<quint32>(picture.constData() + at) != header_size) {
        return std::nullopt; // no header the reader takes
    }
    const qint64 limit = rows_bytes(picture.constData() + at + 8);
    if (limit == 0) {
        return std::nullopt;
    }
    RowsInflater inflater;
    if (!inflater.ready()) {
        return PngProblem{QStringLiteral("can't be checked: out of memory")};
    }
    // The reader takes the image data from the first run of IDAT chunks alone.
    bool in_data = false;
    while (picture.size() - at >= chunk_frame) {
        const quint32 length = qFromBigEndian<quint32>(picture.constData() + at);
        if (length > quint64(picture.size() - at - chunk_frame)) {
            return std::nullopt;
        }
        const bool data = std::memcmp(picture.constData() + at + 4, "IDAT", 4) == 0;
        if (in_data && !data) {
            return std::nullopt; // the stream ends without its end: the reader refuses it
        }
        if (data) {
            in_data = true;
            switch (inflater.feed(picture.constData() + at + 8, length, limit)) {
            case RowsInflater::Outcome::past_limit:
                return PngProblem{QStringLiteral("holds compressed image data past its last row")};
            case RowsInflater::Outcome::ended:
            case RowsInflater::Outcome::damaged:
                return std::nullopt;
            case RowsInflater::Outcome::more_input:
                break;
            }
        }
        at += chunk_frame + qsizetype(length);
    }
    return std::nullopt;
}

} // namespace sealwright
