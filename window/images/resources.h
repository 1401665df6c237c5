// Finding and loading the window's three images at start-up.
#pragma once

#include "window/images/image_files.h"

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <variant>

namespace sealwright {

// Bounds on what is read from the res files, far above the real images; a file past either is
// refused before any of its pixels is decoded. No image file is larger than this in bytes.
inline constexpr qint64 image_file_max_size = 1024 * 1024;
// The window shows the logo reduced by 2 and the small icon reduced by 3.
inline constexpr int logo_reduction = 2;
inline constexpr int small_icon_reduction = 3;
// What the window shows of the logo and the small icon, reduced, is at most this large in
// pixels: the logo half the window's first size (640 x 480) each way, the small icon beside it a
// fifth of that width. Together with the name and the Exit button they keep the bottom strip
// within a small screen's width, and the strip low enough for the pages above it.
inline constexpr QSize shown_logo_max_size(320, 240);
inline constexpr QSize shown_small_icon_max_size(96, 96);
// So the files' images are at most as large as what reduces to those sizes: 640 x 480 for the
// logo, 288 x 288 for the small icon.
[[nodiscard]] constexpr QSize image_max_size(QSize shown, int reduced_by) {
    return {shown.width() * reduced_by, shown.height() * reduced_by};
}
// Each size of the window icon is at most 256 x 256, the largest the ICO format has room for.
inline constexpr int icon_max_side = 256;

// The images as the window uses them: the window icon with every size of the ICO file (kept
// encoded and decoded when a size is asked for), the logo reduced by 2 and the small icon
// reduced by 3, and the logo and the small icon as loaded, whose full detail high-density
// screens show.
struct Resources {
    QIcon window_icon;
    QImage logo_fit;
    QImage icon_fit;
    QImage logo;
    QImage icon_img;
};

// Why start-up can't go on: one line for stderr that names the file and says whether it is too
// large or can't be read.
struct ResourceFailure {
    QString message;
};

// Finds the three files in dirs (resource_dirs in resources/data_folders.h), reads each whole
// within the bounds above and decodes the two images. The window icon's sizes are checked, header
// by header, but not decoded: that is left until the window shows it.
[[nodiscard]] std::variant<Resources, ResourceFailure> load_resources(const QStringList& dirs);

} // namespace sealwright
