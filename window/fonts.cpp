#include "window/fonts.h"

#include <QStringList>

namespace sealwright {

QFont window_font(int point_size) {
    // "Corbel Bold" is how some systems name the bold face; fontconfig calls the family
    // "Corbel". DejaVu Sans comes with Debian (fonts-dejavu-core).
    QFont font(QStringList{QStringLiteral("Corbel Bold"), QStringLiteral("Corbel"),
                           QStringLiteral("DejaVu Sans")},
               point_size, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace sealwright
