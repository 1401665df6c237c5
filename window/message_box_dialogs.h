// The real dialogs: message boxes and the word prompt, modal over a window.
#pragma once

#include "window/messages/dialogs.h"

#include <QString>
#include <optional>

class QWidget;

namespace sealwright {

// Message boxes and the word prompt (WordPrompt), modal over parent.
class MessageBoxDialogs final : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget* parent) noexcept : parent_(parent) {}

private:
    void show_information(const QString& title, const QString& text) override;
    void show_warning(const QString& title, const QString& text) override;
    void show_error(const QString& title, const QString& text) override;
    [[nodiscard]] std::optional<QString> show_word_prompt(const QString& title,
                                                          const QString& label) override;

    QWidget* parent_;
};

} // namespace sealwright
