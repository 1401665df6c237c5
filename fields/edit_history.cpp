#include "fields/edit_history.h"

namespace fields {

namespace {

qsizetype size_of(const TextEdit& edit) {
    return edit.removed.size() + edit.inserted.size();
}

} // namespace

void EditHistory::clear() noexcept {
    steps_.clear();
    done_ = 0;
    characters_ = 0;
    joinable_ = false;
}

bool EditHistory::join(const TextEdit& edit) {
    if (!joinable_ || done_ == 0 || done_ != steps_.size() || edit.kind == TextEdit::Kind::other) {
        return false;
    }
    TextEdit& last = steps_.back();
    if (last.kind != edit.kind) {
        return false;
    }
    switch (edit.kind) {
    case TextEdit::Kind::typing:
        // Typing over a selection starts a step of its own; typing on joins it.
        if (!edit.removed.isEmpty() || last.at + last.inserted.size() != edit.at) {
            return false;
        }
        last.inserted += edit.inserted;
        break;
    case TextEdit::Kind::deleting_backward:
        if (!edit.inserted.isEmpty() || !last.inserted.isEmpty() ||
            edit.at + edit.removed.size() != last.at) {
            return false;
        }
        last.removed.prepend(edit.removed);
        last.at = edit.at;
        break;
    case TextEdit::Kind::deleting_forward:
        if (!edit.inserted.isEmpty() || !last.inserted.isEmpty() || edit.at != last.at) {
            return false;
        }
        last.removed += edit.removed;
        break;
    case TextEdit::Kind::other:
        return false;
    }
    characters_ += size_of(edit);
    return true;
}

void EditHistory::record(TextEdit edit) {
    while (steps_.size() > done_) {
        characters_ -= size_of(steps_.back());
        steps_.pop_back();
    }
    if (!join(edit)) {
        characters_ += size_of(edit);
        steps_.push_back(std::move(edit));
        done_ = steps_.size();
    }
    joinable_ = true;
    trim();
}

void EditHistory::trim() {
    while (characters_ > max_characters_ && !steps_.empty()) {
        characters_ -= size_of(steps_.front());
        steps_.pop_front();
        if (done_ > 0) {
            --done_;
        }
    }
}

std::optional<TextEdit> EditHistory::undo() {
    joinable_ = false;
    if (done_ == 0) {
        return std::nullopt;
    }
    --done_;
    return steps_[done_];
}

std::optional<TextEdit> EditHistory::redo() {
    joinable_ = false;
    if (done_ == steps_.size()) {
        return std::nullopt;
    }
    return steps_[done_++];
}

} // namespace fields
