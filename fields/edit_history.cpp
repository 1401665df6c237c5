#include "fields/edit_history.h"

#include "fields/wiped_text.h"

namespace fields {

namespace {

qsizetype size_of(const TextEdit& edit) {
    return edit.removed.size() + edit.inserted.size();
}

void wipe(TextEdit& edit) noexcept {
    release_wiped(edit.removed);
    release_wiped(edit.inserted);
}

} // namespace

EditHistory::~EditHistory() {
    clear();
}

void EditHistory::clear() noexcept {
    for (TextEdit& step : steps_) {
        wipe(step);
    }
    steps_.clear();
    done_ = 0;
    characters_ = 0;
    joinable_ = false;
}

void EditHistory::drop_oldest() {
    characters_ -= size_of(steps_.front());
    wipe(steps_.front());
    steps_.pop_front();
    if (done_ > 0) {
        --done_;
    }
}

void EditHistory::drop_newest() {
    characters_ -= size_of(steps_.back());
    wipe(steps_.back());
    steps_.pop_back();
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
        replace_wiped(last.inserted, last.inserted.size(), 0, edit.inserted, max_characters_);
        break;
    case TextEdit::Kind::deleting_backward:
        if (!edit.inserted.isEmpty() || !last.inserted.isEmpty() ||
            edit.at + edit.removed.size() != last.at) {
            return false;
        }
        replace_wiped(last.removed, 0, 0, edit.removed, max_characters_);
        last.at = edit.at;
        break;
    case TextEdit::Kind::deleting_forward:
        if (!edit.inserted.isEmpty() || !last.inserted.isEmpty() || edit.at != last.at) {
            return false;
        }
        replace_wiped(last.removed, last.removed.size(), 0, edit.removed, max_characters_);
        break;
    case TextEdit::Kind::other:
        return false;
    }
    characters_ += size_of(edit);
    return true;
}

void EditHistory::record(TextEdit edit) {
    while (steps_.size() > done_) {
        drop_newest();
    }
    if (join(edit)) {
        wipe(edit); // its texts are in the step it joined
    } else {
        characters_ += size_of(edit);
        steps_.push_back(std::move(edit));
        done_ = steps_.size();
    }
    joinable_ = true;
    trim();
}

void EditHistory::trim() {
    while (!steps_.empty() && (characters_ > max_characters_ || steps_.size() > max_steps_)) {
        drop_oldest();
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
