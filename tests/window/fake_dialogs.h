// A Dialogs that records every message and answers the word prompt from a queue.
#pragma once

#include "window/messages/dialogs.h"

#include <QApplication>
#include <QMetaType>
#include <QString>
#include <deque>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

enum class DialogKind { information, warning, error };
Q_DECLARE_METATYPE(DialogKind)

struct ShownDialog {
    DialogKind kind;
    QString title;
    QString text;
    bool under_wait_cursor; // a message must never appear while the wait cursor is on
};

struct ShownPrompt {
    QString title;
    QString label;
    bool under_wait_cursor; // as for a message
};

class FakeDialogs final : public sealwright::Dialogs {
public:
    std::vector<ShownDialog> shown;
    std::vector<ShownPrompt> prompts;
    // What the prompts answer, in turn: Cancel, or OK with a word. No answer left is Cancel.
    struct Answer {
        bool cancel;
        QString word;
    };
    std::deque<Answer> answers;

    // What the next message or prompt throws instead of showing, as a toolkit call that runs
    // out of memory would: nothing, std::bad_alloc, or some other exception.
    enum class Fault { none, out_of_memory, other };
    Fault next_fault = Fault::none;

private:
    void show_information(const QString& title, const QString& text) override {
        record(DialogKind::information, title, text);
    }
    void show_warning(const QString& title, const QString& text) override {
        record(DialogKind::warning, title, text);
    }
    void show_error(const QString& title, const QString& text) override {
        record(DialogKind::error, title, text);
    }
    std::optional<QString> show_word_prompt(const QString& title, const QString& label) override {
        throw_if_asked();
        prompts.push_back({title, label, QApplication::overrideCursor() != nullptr});
        if (answers.empty() || answers.front().cancel) {
            if (!answers.empty()) {
                answers.pop_front();
            }
            return std::nullopt;
        }
        QString word = answers.front().word;
        answers.pop_front();
        return word;
    }
    void throw_if_asked() {
        const Fault fault = std::exchange(next_fault, Fault::none);
        if (fault == Fault::out_of_memory) {
            throw std::bad_alloc();
        }
        if (fault == Fault::other) {
            throw std::runtime_error("a fault for the test");
        }
    }
    void record(DialogKind kind, const QString& title, const QString& text) {
        throw_if_asked();
        shown.push_back({kind, title, text, QApplication::overrideCursor() != nullptr});
    }
};

Q_DECLARE_METATYPE(FakeDialogs::Fault)
