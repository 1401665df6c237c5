#include "window/messages/dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <vector>

namespace sealwright {

namespace {

// Takes every override cursor (a wait cursor, in practice) off the application while it lives,
// and puts them back in their order when it ends, also when the dialog throws.
class OverrideCursorsLifted {
public:
    OverrideCursorsLifted() {
        while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            lifted_.push_back(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~OverrideCursorsLifted() {
        for (auto cursor = lifted_.rbegin(); cursor != lifted_.rend(); ++cursor) {
            QGuiApplication::setOverrideCursor(*cursor);
        }
    }
    OverrideCursorsLifted(const OverrideCursorsLifted&) = delete;
    OverrideCursorsLifted& operator=(const OverrideCursorsLifted&) = delete;

private:
    std::vector<QCursor> lifted_;
};

} // namespace

void Dialogs::information(const QString& title, const QString& text) {
    const OverrideCursorsLifted lifted;
    show_information(title, text);
}

void Dialogs::warning(const QString& title, const QString& text) {
    const OverrideCursorsLifted lifted;
    show_warning(title, text);
}

void Dialogs::error(const QString& title, const QString& text) {
    const OverrideCursorsLifted lifted;
    show_error(title, text);
}

std::optional<QString> Dialogs::ask_word(const QString& title, const QString& label) {
    const OverrideCursorsLifted lifted;
    return show_word_prompt(title, label);
}

} // namespace sealwright
