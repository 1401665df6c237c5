// The window's image files, by their role: the one list of them. The build reads it too
// (window/CMakeLists.txt), to copy them beside the executable and to install them, so a new
// image is named here and nowhere else; its file goes in window/images/res.
#pragma once

#include <QString>

namespace sealwright {

inline const QString window_icon_file = QStringLiteral("icon.ico");
inline const QString logo_file = QStringLiteral("logo.png");
inline const QString small_icon_file = QStringLiteral("icon.png");

} // namespace sealwright
