// The main window: menu, the Decrypt and Encrypt pages, and the bottom strip.
#pragma once

#include "window/images/resources.h"
#include "window/messages/dialogs.h"
#include "window/messages/run_action.h"
#include "window/page_actions.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <memory>

namespace sealwright {

class SpokenNote;

class MainWindow final : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Builds the whole window from the loaded images. Messages and prompts go to dialogs, or
    // to real message boxes over this window when dialogs is null.
    explicit MainWindow(const Resources& resources, std::unique_ptr<Dialogs> dialogs = nullptr);

    [[nodiscard]] const PageFields& decrypt_page() const noexcept { return decrypt_page_; }
    [[nodiscard]] const PageFields& encrypt_page() const noexcept { return encrypt_page_; }

protected:
    // Before the first show, where the frame's size is known by then, makes the first size
    // smaller still, so that the frame fits on the screen too; and sets the window icon as soon
    // as the event loop runs after it.
    void showEvent(QShowEvent* event) override;
    // Where the window manager tells the frame's size only after the first show, the first size
    // is made smaller still at its first move or resize after that, so that the frame fits too.
    bool event(QEvent* event) override;

public:
    // One page as it is built (main_window.cpp).
    struct BuiltPage;

private:
    using PageAction = void (*)(Dialogs&, const PageFields&);
    using PageCopy = void (*)(const PageFields&);

    void build_menu();
    // The notebook with its two pages, Decrypt first, each wired to its actions.
    [[nodiscard]] QWidget* build_notebook();
    // Tells, as every message is, a paste or typed text that a field refuses as too long.
    void tell_refused_texts();
    // The note of no size that screen readers read out after a copy.
    [[nodiscard]] SpokenNote* add_spoken_note();
    // Wires a built page's buttons and Return in its input field to the page's actions on
    // fields, the window's own copy of the page's fields.
    void wire_page(const BuiltPage& built, const PageFields& fields, PageAction action,
                   PageCopy copy, SpokenNote& note);
    [[nodiscard]] QWidget* build_bottom_strip();

    // Runs action whenever sender emits signal, so that no exception from it reaches the
    // event loop.
    template <typename Sender, typename Signal, typename Action>
    void wire(Sender* sender, Signal signal, Action action) {
        connect(sender, signal, this, [this, action] { run_action(*dialogs_, action); });
    }

    std::unique_ptr<Dialogs> dialogs_;
    QIcon window_icon_;
    QImage logo_;
    QImage logo_fit_;
    QImage icon_img_;
    QImage icon_fit_;
    PageFields decrypt_page_{};
    PageFields encrypt_page_{};
    bool shown_before_ = false;
    bool fitted_with_frame_ = false;
};

// Ends the program: closes the main window, after which the event loop ends with status 0.
void quit(QWidget& window);

} // namespace sealwright
