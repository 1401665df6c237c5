// Text being composed by an input method, shown at the cursor but not yet part of the text.
#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace fields {

struct Preedit {
    QString text;
    QList<QTextLayout::FormatRange> formats; // positions within text
    qsizetype cursor = 0;                    // within text
    bool cursor_visible = true;
};

} // namespace fields
