// Finding and loading the window's three images at start-up.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <variant>

namespace sealwright {

// The files in the folder res, by their role.
inline const QString window_icon_file = QStringLiteral("icon.ico");
inline const QString logo_file = QStringLiteral("logo.png");
inline const QString small_icon_file = QStringLiteral("icon.png");

// The program's own folders for its res files, in the order they are searched: res beside the
// executable, the installed share/sealwright/res relative to the executable, then
// sealwright/res under each folder of xdg_data_dirs (a colon-separated list like
// $XDG_DATA_DIRS; an empty one means /usr/local/share:/usr/share).
[[nodiscard]] QStringList program_resource_dirs(const QString& executable_dir,
                                                const QString& xdg_data_dirs);

// The folders that may hold the res files: res in the working directory, then the program's own
// (program_resource_dirs).
[[nodiscard]] QStringList resource_dirs(const QString& working_dir, const QString& executable_dir,
                                        const QString& xdg_data_dirs);

// The path of name in the first folder of dirs that holds it as a file (following symbolic
// links), or an empty string when none does.
[[nodiscard]] QString find_resource(const QStringList& dirs, const QString& name);

// The images as the window uses them: the window icon with every size of the ICO file, the logo
// reduced by 2 and the small icon reduced by 3, and the logo and the small icon as loaded, whose
// full detail high-density screens show.
struct Resources {
    QIcon window_icon;
    QImage logo_fit;
    QImage icon_fit;
    QImage logo;
    QImage icon_img;
};

// Why start-up can't go on: one line for stderr that names the file.
struct ResourceFailure {
    QString message;
};

// Finds and decodes the three files. Needs a QGuiApplication (for the icon).
[[nodiscard]] std::variant<Resources, ResourceFailure> load_resources(const QStringList& dirs);

// The folders for this process: its working directory, its executable and $XDG_DATA_DIRS.
[[nodiscard]] QStringList resource_dirs_of_this_process();

// The program's own folders for this process, from its executable and $XDG_DATA_DIRS: the ones
// its translations come from, which a folder the program merely runs in can't change.
[[nodiscard]] QStringList program_resource_dirs_of_this_process();

} // namespace sealwright
