#include "window/resources.h"

#include "window/encoded_icon_engine.h"
#include "window/icon_file.h"
#include "window/image_reduce.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <utility>

namespace sealwright {

namespace {

const QString default_xdg_data_dirs = QStringLiteral("/usr/local/share:/usr/share");

ResourceFailure not_found(const QString& name, const QStringList& dirs) {
    return {QStringLiteral("sealwright: cannot start: the image file res/%1 is missing "
                           "(looked in %2)")
                .arg(name, dirs.join(QStringLiteral(", ")))};
}

ResourceFailure unreadable(const QString& path, const QString& reason) {
    return {QStringLiteral("sealwright: cannot start: the image file %1 can't be read (%2)")
                .arg(path, reason)};
}

// The file called name in the first of dirs that holds it, read whole, or why it can't be. A
// file larger than image_file_max_size is refused from its size alone, and no more than that
// bound plus one byte is ever read, should it grow meanwhile.
std::variant<std::pair<QString, QByteArray>, ResourceFailure> read_file(const QStringList& dirs,
                                                                        const QString& name) {
    const QString path = find_resource(dirs, name);
    if (path.isEmpty()) {
        return not_found(name, dirs);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return unreadable(path, file.errorString());
    }
    const auto too_large = [&path] {
        return unreadable(path,
                          QStringLiteral("it is larger than %1 bytes").arg(image_file_max_size));
    };
    if (file.size() > image_file_max_size) {
        return too_large();
    }
    QByteArray bytes = file.read(image_file_max_size + 1);
    if (file.error() != QFileDevice::NoError) {
        return unreadable(path, file.errorString());
    }
    if (bytes.size() > image_file_max_size) {
        return too_large();
    }
    return std::pair{path, std::move(bytes)};
}

// A PNG file, its size checked from its header before its pixels are decoded.
std::variant<QImage, ResourceFailure> load_image(const QStringList& dirs, const QString& name) {
    auto read = read_file(dirs, name);
    if (auto* failure = std::get_if<ResourceFailure>(&read)) {
        return *failure;
    }
    auto& [path, bytes] = std::get<std::pair<QString, QByteArray>>(read);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own PNG reader alone: otherwise Qt asks every image format plugin about the format,
    // loading each one (and libjpeg with them).
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        return unreadable(path, QStringLiteral("not a PNG image"));
    }
    const QSize size = reader.size();
    if (size.width() > image_max_side || size.height() > image_max_side) {
        return unreadable(path, QStringLiteral("it is %1 x %2 pixels, more than %3 x %3")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(image_max_side));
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
    if (const auto* why = std::get_if<QString>(&icon)) {
        return unreadable(path, *why);
    }
    return encoded_icon(std::get<IconFile>(std::move(icon)));
}

} // namespace

QStringList program_resource_dirs(const QString& executable_dir, const QString& xdg_data_dirs) {
    const QDir executable(executable_dir);
    QStringList dirs{
        QDir::cleanPath(executable.filePath(QStringLiteral("res"))),
        QDir::cleanPath(executable.filePath(QStringLiteral("../share/sealwright/res"))),
    };
    const QString data_dirs = xdg_data_dirs.isEmpty() ? default_xdg_data_dirs : xdg_data_dirs;
    for (const QString& data_dir : data_dirs.split(u':', Qt::SkipEmptyParts)) {
        // Relative entries are invalid in $XDG_DATA_DIRS and are ignored.
        if (QDir::isAbsolutePath(data_dir)) {
            dirs.append(QDir::cleanPath(data_dir + QStringLiteral("/sealwright/res")));
        }
    }
    dirs.removeDuplicates();
    return dirs;
}

QStringList resource_dirs(const QString& working_dir, const QString& executable_dir,
                          const QString& xdg_data_dirs) {
    QStringList dirs{QDir::cleanPath(QDir(working_dir).filePath(QStringLiteral("res")))};
    dirs.append(program_resource_dirs(executable_dir, xdg_data_dirs));
    dirs.removeDuplicates();
    return dirs;
}

QString find_resource(const QStringList& dirs, const QString& name) {
    for (const QString& dir : dirs) {
        const QFileInfo file(QDir(dir).filePath(name));
        if (file.isFile()) {
            return file.filePath();
        }
    }
    return {};
}

std::variant<Resources, ResourceFailure> load_resources(const QStringList& dirs) {
    auto icon = load_icon(dirs, window_icon_file);
    if (auto* failure = std::get_if<ResourceFailure>(&icon)) {
        return *failure;
    }
    auto logo = load_image(dirs, logo_file);
    if (auto* failure = std::get_if<ResourceFailure>(&logo)) {
        return *failure;
    }
    auto small_icon = load_image(dirs, small_icon_file);
    if (auto* failure = std::get_if<ResourceFailure>(&small_icon)) {
        return *failure;
    }
    const QImage& logo_image = std::get<QImage>(logo);
    const QImage& small_icon_image = std::get<QImage>(small_icon);
    return Resources{std::get<QIcon>(std::move(icon)), reduce_image(logo_image, 2),
                     reduce_image(small_icon_image, 3), logo_image, small_icon_image};
}

QStringList resource_dirs_of_this_process() {
    return resource_dirs(QDir::currentPath(), QCoreApplication::applicationDirPath(),
                         qEnvironmentVariable("XDG_DATA_DIRS"));
}

QStringList program_resource_dirs_of_this_process() {
    return program_resource_dirs(QCoreApplication::applicationDirPath(),
                                 qEnvironmentVariable("XDG_DATA_DIRS"));
}

} // namespace sealwright
