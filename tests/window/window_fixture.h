// What every window test class shares: a fresh window with fake dialogs in a fresh temporary
// working directory for each test, helpers to reach the window's items, and test files and
// images. A test class derives from WindowFixture, lives in a file of its own and registers
// itself with SEALWRIGHT_TEST_CLASS.
#pragma once

#include "fields/line_field.h"
#include "tests/qt/test_classes.h"
#include "tests/qt/test_files.h"
#include "tests/window/fake_dialogs.h"
#include "window/main_window.h"
#include "window/messages/field_limit.h"

#include <QByteArray>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <type_traits>
#include <vector>

class WindowFixture : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these by name in the derived class too and runs them around each test.
    void init();
    void cleanup();

protected:
    // The window's item called name. When there is none, the current test fails (the others
    // still run) and a detached stand-in is returned, so that the test's remaining steps can't
    // crash the run. The failure names the caller's line: __builtin_FILE and __builtin_LINE in
    // a default argument give the place of the call, with g++ and clang alike.
    template <typename T> static std::unique_ptr<T> make_stand_in() {
        if constexpr (std::is_same_v<T, fields::LineField>) {
            return std::make_unique<T>(sealwright::max_field_length);
        } else {
            return std::make_unique<T>();
        }
    }
    template <typename T>
    T* item(const char* name, const char* file = __builtin_FILE(),
            int line = __builtin_LINE()) const {
        if (T* found = window_->findChild<T*>(QLatin1String(name))) {
            return found;
        }
        QTest::qFail(qPrintable(QStringLiteral("the window has no %1 called %2")
                                    .arg(QLatin1String(T::staticMetaObject.className()),
                                         QLatin1String(name))),
                     file, line);
        auto stand_in = make_stand_in<T>();
        T* pointer = stand_in.get();
        stand_ins_.push_back(std::move(stand_in));
        return pointer;
    }
    fields::LineField* field(const char* name, const char* file = __builtin_FILE(),
                             int line = __builtin_LINE()) const {
        return item<fields::LineField>(name, file, line);
    }
    void press(const char* button, const char* file = __builtin_FILE(),
               int line = __builtin_LINE()) const {
        item<QPushButton>(button, file, line)->click();
    }
    void generate_key(const QString& word);
    [[nodiscard]] QString work_path(const QString& name) const { return work_dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> work_dir_;
    std::unique_ptr<sealwright::MainWindow> window_;
    FakeDialogs* dialogs_ = nullptr; // owned by the window

private:
    QString previous_dir_;
    mutable std::vector<std::unique_ptr<QObject>> stand_ins_; // for items the window lacks
};

// Test images: distinct pixels, odd sizes.
QImage test_image(int width, int height, QImage::Format format = QImage::Format_ARGB32);
sealwright::Resources test_resources();
// The key file's text for a personal word, as key generation writes it.
QByteArray key_text_of(const QByteArray& word_utf8);
// The token of plaintext under key_text, made by the codec directly. Where it can't be made, the
// current test fails at the caller's line, and the empty text given back fails the test's own
// checks too.
QString token_of(const QByteArray& key_text, const QByteArray& plaintext,
                 const char* file = __builtin_FILE(), int line = __builtin_LINE());
