/*
 * Builds ordered lists of folders to search for the program's data and finds a file in them. The
 * list builders take the folders and $XDG_DATA_DIRS as arguments; the functions at the end fill
 * these in from the running process. Order is precedence: the search stops at the first folder
 * that holds the file.
 */
#include "resources/data_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sealwright {

namespace {

const QString default_xdg_data_dirs = QStringLiteral("/usr/local/share:/usr/share");

// The program's own folders for its data of one kind (res, words): the folder of that name
// beside the executable, share/sealwright/<kind> installed beside the executable's folder, then
// sealwright/<kind> under each folder of xdg_data_dirs.
QStringList program_data_dirs(const QString& executable_dir, const QString& xdg_data_dirs,
                              const QString& kind) {
    const QDir executable(executable_dir);
    QStringList dirs{
        QDir::cleanPath(executable.filePath(kind)),
        QDir::cleanPath(executable.filePath(QStringLiteral("../share/sealwright/") + kind)),
    };
    // An unset variable and an empty one both arrive as an empty string and get the default.
    const QString data_dirs = xdg_data_dirs.isEmpty() ? default_xdg_data_dirs : xdg_data_dirs;
    for (const QString& data_dir : data_dirs.split(u':', Qt::SkipEmptyParts)) {
        // Relative entries are invalid in $XDG_DATA_DIRS and are ignored.
        if (QDir::isAbsolutePath(data_dir)) {
            dirs.append(QDir::cleanPath(data_dir + QStringLiteral("/sealwright/") + kind));
        }
    }
    // The first of equal paths stays, which works because each was cleaned. For an executable in
    // /usr/bin, /usr/share/sealwright/res comes from the installed location and again from the
    // default list, and keeps its earlier place.
    dirs.removeDuplicates();
    return dirs;
}

} // namespace

QStringList program_resource_dirs(const QString& executable_dir, const QString& xdg_data_dirs) {
    return program_data_dirs(executable_dir, xdg_data_dirs, QStringLiteral("res"));
}

QStringList resource_dirs(const QString& working_dir, const QString& executable_dir,
                          const QString& xdg_data_dirs) {
    // The working directory's res goes first, so its files win over the program's own.
    QStringList dirs{QDir::cleanPath(QDir(working_dir).filePath(QStringLiteral("res")))};
    dirs.append(program_resource_dirs(executable_dir, xdg_data_dirs));
    dirs.removeDuplicates();
    return dirs;
}

QStringList program_word_list_dirs(const QString& executable_dir, const QString& xdg_data_dirs) {
    return program_data_dirs(executable_dir, xdg_data_dirs, QStringLiteral("words"));
}

// A folder that bears the name is passed over; when no file is found the result is an empty
// string.
QString find_resource(const QStringList& dirs, const QString& name) {
    for (const QString& dir : dirs) {
        const QFileInfo file(QDir(dir).filePath(name));
        if (file.isFile()) {
            return file.filePath();
        }
    }
    return {};
}

// Needs the application object to exist, as applicationDirPath() depends on it.
QStringList resource_dirs_of_this_process() {
    return resource_dirs(QDir::currentPath(), QCoreApplication::applicationDirPath(),
                         qEnvironmentVariable("XDG_DATA_DIRS"));
}

QStringList program_resource_dirs_of_this_process() {
    return program_resource_dirs(QCoreApplication::applicationDirPath(),
                                 qEnvironmentVariable("XDG_DATA_DIRS"));
}

QStringList program_word_list_dirs_of_this_process() {
    return program_word_list_dirs(QCoreApplication::applicationDirPath(),
                                  qEnvironmentVariable("XDG_DATA_DIRS"));
}

} // namespace sealwright
