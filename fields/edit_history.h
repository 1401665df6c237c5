// The undo and redo history of a one-line field: each step is one replacement of a range of
// the text, so that a paste of megabytes is one step and costs its text once, not a step per
// character.
#pragma once

#include <QString>
#include <deque>
#include <optional>

namespace fields {

// One change of the text: at position at, removed was replaced by inserted.
struct TextEdit {
    // Typing and deleting character by character join the step before them, so that one undo
    // takes back a typed word or run of deletions rather than one character of it.
    enum class Kind { typing, deleting_backward, deleting_forward, other };

    qsizetype at = 0;
    QString removed;
    QString inserted;
    // Where the cursor and the selection's other end were before the change.
    qsizetype cursor_before = 0;
    qsizetype anchor_before = 0;
    Kind kind = Kind::other;
};

class EditHistory {
public:
    // max_characters bounds what the history keeps of removed and inserted texts; the oldest
    // steps go first when it would hold more.
    explicit EditHistory(qsizetype max_characters) noexcept : max_characters_(max_characters) {}

    // Adds a change made by the user, joined to the step before it where it continues it, and
    // forgets every step that was undone.
    void record(TextEdit edit);
    // The next change need not join the step before it (the cursor was moved in between).
    void break_joining() noexcept { joinable_ = false; }
    void clear() noexcept;

    [[nodiscard]] bool can_undo() const noexcept { return done_ > 0; }
    [[nodiscard]] bool can_redo() const noexcept { return done_ < steps_.size(); }
    // The step to take back, or to make again, moving the history's place accordingly.
    [[nodiscard]] std::optional<TextEdit> undo();
    [[nodiscard]] std::optional<TextEdit> redo();

private:
    [[nodiscard]] bool join(const TextEdit& edit);
    void trim();

    std::deque<TextEdit> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are done; the rest were undone
    qsizetype characters_ = 0;
    qsizetype max_characters_;
    bool joinable_ = false;
};

} // namespace fields
