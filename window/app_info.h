// The program's name, version and maker, as shown in the window and the About dialog.
#pragma once

#include <QString>

namespace sealwright {

inline const QString app_name = QStringLiteral("Sealwright");
inline const QString app_version = QStringLiteral("0.1");
// The desktop entry's id, so that the desktop shows the right icon for the window.
inline const QString desktop_file_name = QStringLiteral("org.tarnvale.Sealwright");
inline const QString app_author = QStringLiteral("Tarnvale");
inline const QString app_web_address = QStringLiteral("https://tarnvale.org/sealwright");

} // namespace sealwright
