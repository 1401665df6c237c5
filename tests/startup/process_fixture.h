// What the start-up test classes share: each test runs in a fresh temporary working directory,
// where it lays out copies of the program, its images and whatever else the start meets.
#pragma once

#include "tests/qt/test_classes.h"
#include "tests/qt/test_files.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class ProcessFixture : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these by name in the derived class too and runs them around each test.
    void init();
    void cleanup();

protected:
    [[nodiscard]] QString work_path(const QString& name) const { return work_dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> work_dir_;

private:
    QString previous_dir_;
};
