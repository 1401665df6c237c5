// The start-up tests' fixture.
#include "tests/startup/process_fixture.h"

#include <QDir>
#include <QTest>

// Saves the process-wide working directory before changing it, so that cleanup can return there.
void ProcessFixture::init() {
    previous_dir_ = QDir::currentPath();
    work_dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_dir_->isValid());
    QVERIFY(QDir::setCurrent(work_dir_->path()));
}

void ProcessFixture::cleanup() {
    QDir::setCurrent(previous_dir_);
    // Deletes the directory only after the process has left it.
    work_dir_.reset();
}
