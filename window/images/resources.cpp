#include "window/images/resources.h"

#include "core/file_descriptor.h"
#include "resources/data_folders.h"
#include "window/images/encoded_icon_engine.h"
#include "window/images/icon_file.h"
#include "window/images/image_reduce.h"
#include "window/images/png_chunks.h"
#include "window/images/png_image_data.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sealwright {

namespace {

ResourceFailure not_found(const QString& name, const QStringList& dirs) {
    return {QStringLiteral("sealwright: cannot start: the image file res/%1 is missing "
                           "(looked in %2)")
                .arg(name, dirs.join(QStringLiteral(", ")))};
}

ResourceFailure unreadable(const QString& path, const QString& reason) {
    return {QStringLiteral("sealwright: cannot start: the image file %1 can't be read (%2)")
                .arg(path, reason)};
}

ResourceFailure too_large(const QString& path, const QString& reason) {
    return {QStringLiteral("sealwright: cannot start: the image file %1 is too large (%2)")
                .arg(path, reason)};
}

// The file called name in the first of dirs that holds it, read whole, or why it can't be. It
// is opened without blocking (a FIFO or a link to /proc/kmsg must not hang the start) and must be
// a regular file whose every byte fstat counts: files of /proc and /sys say they hold nothing,
// whatever they give. A file larger than image_file_max_size is refused from its size alone, and
// no more than that bound plus one byte is ever read.
std::variant<std::pair<QString, QByteArray>, ResourceFailure> read_file(const QStringList& dirs,
                                                                        const QString& name) {
    const QString path = find_resource(dirs, name);
    if (path.isEmpty()) {
        return not_found(name, dirs);
    }
    const detail::Fd file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) {
        return unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info = {};
    if (::fstat(file.get(), &info) != 0) {
        return unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!S_ISREG(info.st_mode)) {
        return unreadable(path, QStringLiteral("it is not a regular file"));
    }
    if (info.st_size > image_file_max_size) {
        return too_large(path,
                         QStringLiteral("it is larger than %1 bytes").arg(image_file_max_size));
    }
    if (info.st_size == 0) {
        return unreadable(path, QStringLiteral("it is empty"));
    }
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got =
            ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled != info.st_size) {
        return unreadable(path, QStringLiteral("it changed while it was read"));
    }
    bytes.truncate(filled);
    return std::pair{path, std::move(bytes)};
}

// A PNG file, its size checked from its header before its pixels are decoded, and only the
// chunks that make its picture decoded (png_picture_chunks), once its image data is known to
// end with its rows (png_data_past_rows). bound is the largest image the window can show,
// reduced, as it shows it.
std::variant<QImage, ResourceFailure> load_image(const QStringList& dirs, const QString& name,
                                                 QSize bound) {
    auto read = read_file(dirs, name);
    if (auto* failure = std::get_if<ResourceFailure>(&read)) {
        return *failure;
    }
    auto& [path, file_bytes] = std::get<std::pair<QString, QByteArray>>(read);
    auto picture = png_picture_chunks(file_bytes);
    if (const auto* why = std::get_if<PngProblem>(&picture)) {
        return unreadable(path, QStringLiteral("it ") + why->reason);
    }
    QByteArray& bytes = std::get<QByteArray>(picture);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own PNG reader alone, whatever image format plugins are installed: no other decoder
    // sees the bytes, and no plugin is loaded to be asked whether it reads them (1.6 M
    // instructions and 160 kB at start-up, docs/startup.md).
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        return unreadable(path, QStringLiteral("not a PNG image"));
    }
    const QSize size = reader.size();
    if (size.width() > bound.width() || size.height() > bound.height()) {
        return too_large(path, QStringLiteral("it is %1 x %2 pixels, more than %3 x %4")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(bound.width())
                                   .arg(bound.height()));
    }
    if (const auto why = png_data_past_rows(bytes)) {
        return unreadable(path, QStringLiteral("it ") + why->reason);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return unreadable(path, reader.errorString());
    }
    return image;
}

std::variant<QIcon, ResourceFailure> load_icon(const QStringList& dirs, const QString& name) {
    auto read = read_file(dirs, name);
    if (auto* failure = std::get_if<ResourceFailure>(&read)) {
        return *failure;
    }
    auto& [path, bytes] = std::get<std::pair<QString, QByteArray>>(read);
    auto icon = parse_icon_file(std::move(bytes), icon_max_side);
    if (const auto* why = std::get_if<IconFileProblem>(&icon)) {
        return why->too_large ? too_large(path, why->reason) : unreadable(path, why->reason);
    }
    return encoded_icon(std::get<IconFile>(std::move(icon)));
}

} // namespace

std::variant<Resources, ResourceFailure> load_resources(const QStringList& dirs) {
    auto icon = load_icon(dirs, window_icon_file);
    if (auto* failure = std::get_if<ResourceFailure>(&icon)) {
        return *failure;
    }
    auto logo = load_image(dirs, logo_file, image_max_size(shown_logo_max_size, logo_reduction));
    if (auto* failure = std::get_if<ResourceFailure>(&logo)) {
        return *failure;
    }
    auto small_icon = load_image(dirs, small_icon_file,
                                 image_max_size(shown_small_icon_max_size, small_icon_reduction));
    if (auto* failure = std::get_if<ResourceFailure>(&small_icon)) {
        return *failure;
    }
    const QImage& logo_image = std::get<QImage>(logo);
    const QImage& small_icon_image = std::get<QImage>(small_icon);
    return Resources{std::get<QIcon>(std::move(icon)), reduce_image(logo_image, logo_reduction),
                     reduce_image(small_icon_image, small_icon_reduction), logo_image,
                     small_icon_image};
}

} // namespace sealwright
