#include "window/resources.h"

#include "window/image_reduce.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>

namespace sealwright {

namespace {

const QString default_xdg_data_dirs = QStringLiteral("/usr/local/share:/usr/share");

// An ICO file holds one image per size.
constexpr int max_icon_sizes = 64;

ResourceFailure not_found(const QString& name, const QStringList& dirs) {
    return {QStringLiteral("sealwright: cannot start: the image file res/%1 is missing "
                           "(looked in %2)")
                .arg(name, dirs.join(QStringLiteral(", ")))};
}

ResourceFailure unreadable(const QString& path, const QString& reason) {
    return {QStringLiteral("sealwright: cannot start: the image file %1 can't be read (%2)")
                .arg(path, reason)};
}

std::variant<QImage, ResourceFailure> load_image(const QStringList& dirs, const QString& name) {
    const QString path = find_resource(dirs, name);
    if (path.isEmpty()) {
        return not_found(name, dirs);
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        return unreadable(path, reader.errorString());
    }
    return image;
}

std::variant<QIcon, ResourceFailure> load_icon(const QStringList& dirs, const QString& name) {
    const QString path = find_resource(dirs, name);
    if (path.isEmpty()) {
        return not_found(name, dirs);
    }
    // Every size in the file must decode; a file that is broken part way is broken.
    QImageReader reader(path);
    const int sizes = std::clamp(reader.imageCount(), 1, max_icon_sizes);
    QIcon icon;
    for (int i = 0; i < sizes; ++i) {
        const QImage image = i == 0 || reader.jumpToNextImage() ? reader.read() : QImage();
        if (image.isNull()) {
            return unreadable(path, reader.errorString());
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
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
