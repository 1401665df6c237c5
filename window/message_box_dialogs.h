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

    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    [[nodiscard]] std::optional<QString> ask_word(const QString& title,
                                                  const QString& label) override;

private:
    QWidget* parent_;
};

} // namespace sealwright
