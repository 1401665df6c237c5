// The window's tests: one fresh window in a fresh temporary working directory per test.
#pragma once

#include "fake_dialogs.h"
#include "main_window.h"

#include <QByteArray>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <source_location>
#include <vector>

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Start-up and layout
    void start_up_state();
    void menu_items();
    void fonts_data();
    void fonts();
    void page_grid_layout_data();
    void page_grid_layout();
    void only_the_notebook_grows();
    void bottom_strip_layout();
    void images_are_shown_reduced();
    void exit_routes_data();
    void exit_routes();

    // Page actions
    void round_trip_through_both_pages_data();
    void round_trip_through_both_pages();
    void encrypting_twice_gives_fresh_tokens();
    void token_from_another_fernet_implementation_data();
    void token_from_another_fernet_implementation();
    void failures_show_their_dialog_data();
    void failures_show_their_dialog();
    void failed_decrypt_keeps_the_earlier_result();
    void failed_encrypt_keeps_the_earlier_token_data();
    void failed_encrypt_keeps_the_earlier_token();
    void copy_puts_the_whole_result_on_the_clipboard_data();
    void copy_puts_the_whole_result_on_the_clipboard();
    void clear_on_a_page_never_used_data();
    void clear_on_a_page_never_used();
    void long_text_round_trip();

    // Key generation and About
    void keygen_makes_the_key_file();
    void keygen_takes_the_word_as_typed_data();
    void keygen_takes_the_word_as_typed();
    void regenerating_from_another_word_and_back();
    void keygen_refusals_leave_the_key_file_data();
    void keygen_refusals_leave_the_key_file();
    void keygen_write_failures_data();
    void keygen_write_failures();
    void about_dialog();

    // The real dialogs
    void real_message_boxes_data();
    void real_message_boxes();
    void real_word_prompt_makes_the_key();
    void real_word_prompt_cancelled();

    // Images and resources
    void reduce_image_size_data();
    void reduce_image_size();
    void reduce_image_keeps_every_nth_pixel_data();
    void reduce_image_keeps_every_nth_pixel();
    void resource_dirs_order();
    void find_resource_takes_the_first_folder_with_the_file();
    void load_resources_of_the_project();
    void load_resources_from_files();
    void load_resources_failures_data();
    void load_resources_failures();

    // The executable
    void start_up_fails_without_its_images_data();
    void start_up_fails_without_its_images();
    void start_up_finds_its_images_data();
    void start_up_finds_its_images();
    void start_up_without_a_display_data();
    void start_up_without_a_display();

private:
    // The window's item called name. When there is none, the current test fails (the others
    // still run) and a detached stand-in is returned, so that the test's remaining steps can't
    // crash the run.
    template <typename T>
    T* item(const char* name, std::source_location where = std::source_location::current()) const {
        if (T* found = window_->findChild<T*>(QLatin1String(name))) {
            return found;
        }
        QTest::qFail(qPrintable(QStringLiteral("the window has no %1 called %2")
                                    .arg(QLatin1String(T::staticMetaObject.className()),
                                         QLatin1String(name))),
                     where.file_name(), int(where.line()));
        auto stand_in = std::make_unique<T>();
        T* pointer = stand_in.get();
        stand_ins_.push_back(std::move(stand_in));
        return pointer;
    }
    QLineEdit* field(const char* name,
                     std::source_location where = std::source_location::current()) const {
        return item<QLineEdit>(name, where);
    }
    void press(const char* button,
               std::source_location where = std::source_location::current()) const {
        item<QPushButton>(button, where)->click();
    }
    void generate_key(const QString& word);
    [[nodiscard]] QString work_path(const QString& name) const { return work_dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> work_dir_;
    QString previous_dir_;
    std::unique_ptr<sealwright::MainWindow> window_;
    FakeDialogs* dialogs_ = nullptr;                          // owned by the window
    mutable std::vector<std::unique_ptr<QObject>> stand_ins_; // for items the window lacks
};

// Test images: distinct pixels, odd sizes.
QImage test_image(int width, int height, QImage::Format format = QImage::Format_ARGB32);
sealwright::Resources test_resources();
QByteArray read_file(const QString& path);
// The key file's text for a personal word, as key generation writes it.
QByteArray key_text_of(const QByteArray& word_utf8);
void write_file(const QString& path, const QByteArray& bytes);
