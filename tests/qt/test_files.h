// Whole files in and out, for the Qt tests' set-up and checks.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes; empty when it can't be read.
QByteArray read_file(const QString& path);
// Writes bytes as the whole file; the test run ends when that fails.
void write_file(const QString& path, const QByteArray& bytes);
