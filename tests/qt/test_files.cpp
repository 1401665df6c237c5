// Whole files in and out, for the Qt tests.
#include "tests/qt/test_files.h"

#include <QFile>
#include <QtGlobal>

// Moves whole files in one call each; the local QFile closes itself on return.
QByteArray read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Empty bytes pass, as 0 equals 0; an error gives -1, which no size matches.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qFatal("cannot write the test file %s", qPrintable(path));
    }
}
