// The undo and redo history of a one-line field: each step is one replacement of a range of
// the text, so that a paste of megabytes is one step and costs its text once, not a step per
// character. The history is bounded, by steps and by characters, and wipes the texts of the
// steps it lets go of: the oldest steps when it would hold more, the undone steps that a new
// change makes unreachable, and every step when it is cleared or destroyed.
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
    // max_characters bounds what the history keeps of removed and inserted texts, and max_steps
    // how many steps it keeps; the oldest steps go first when it would hold more.
    EditHistory(qsizetype max_characters, std::size_t max_steps) noexcept
        : max_characters_(max_characters), max_steps_(max_steps) {}
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Adds a change made by the user, joined to the step before it where it continues it, and
    // forgets every step that was undone.
    void record(TextEdit edit);
    // The next change need not join the step before it (the cursor was moved in between).
    void break_joining() noexcept { joinable_ = false; }
    // Forgets every step, wiping the texts that only the history held.
    void clear() noexcept;

    [[nodiscard]] bool can_undo() const noexcept { return done_ > 0; }
    [[nodiscard]] bool can_redo() const noexcept { return done_ < steps_.size(); }
    [[nodiscard]] std::size_t size() const noexcept { return steps_.size(); }
    [[nodiscard]] qsizetype characters() const noexcept { return characters_; }
    // The step to take back, or to make again, moving the history's place accordingly.
    [[nodiscard]] std::optional<TextEdit> undo();
    [[nodiscard]] std::optional<TextEdit> redo();

private:
    [[nodiscard]] bool join(const TextEdit& edit);
    void trim();
    void drop_oldest();
    void drop_newest();

    std::deque<TextEdit> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are done; the rest were undone
    qsizetype characters_ = 0;
    qsizetype max_characters_;
    std::size_t max_steps_;
    bool joinable_ = false;
};

} // namespace fields
