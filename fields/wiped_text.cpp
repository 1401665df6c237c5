/*
 * Overwrites a text's characters with zeros before their block is given up. Other holders of a
 * shared block keep it intact, so a wipe happens only where the text is the sole holder. Edits
 * work in the text's own block when it has room, else in a new one.
 */
#include "fields/wiped_text.h"

#include <algorithm>
#include <cstring>
#include <string.h> // explicit_bzero
#include <utility>

namespace fields {

void wipe_unshared(QString& text) noexcept {
    // Checked before data(), which would detach a shared text and wipe only the fresh copy.
    if (!text.isEmpty() && text.isDetached()) {
        explicit_bzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    }
}

void release_wiped(QString& text) noexcept {
    wipe_unshared(text);
    text = QString();
}

void replace_wiped(QString& text, qsizetype at, qsizetype removed_size, QStringView inserted,
                   qsizetype max_size) {
    const qsizetype old_size = text.size();
    const qsizetype new_size = old_size - removed_size + inserted.size();
    const qsizetype tail = old_size - at - removed_size;
    if (!text.isDetached() || new_size > text.capacity()) {
        QString moved;
        // With 20 characters, one inserted and max_size 30, this reserves min(40, 30) = 30.
        moved.reserve(std::min(std::max<qsizetype>({new_size, 2 * old_size, 32}),
                               std::max(new_size, max_size)));
        moved.append(QStringView(text).first(at));
        moved.append(inserted);
        moved.append(QStringView(text).last(tail));
        release_wiped(text);
        text = std::move(moved);
        return;
    }
    // In place: the block is text's own and has room.
    if (new_size > old_size) {
        text.resize(new_size);
    }
    QChar* chars = text.data();
    // The tail moves before the copy, so inserted must not view text's own characters here.
    std::memmove(chars + at + inserted.size(), chars + at + removed_size,
                 static_cast<std::size_t>(tail) * sizeof(QChar));
    std::copy(inserted.begin(), inserted.end(), chars + at);
    if (new_size < old_size) {
        // Wiped before the resize, since wipe_unshared reaches only size() characters.
        explicit_bzero(chars + new_size,
                       static_cast<std::size_t>(old_size - new_size) * sizeof(QChar));
        text.resize(new_size);
    }
}

WipingMimeData::~WipingMimeData() {
    // The data's own copy goes first, so that the text taken here is the last holder when
    // nothing else shares it.
    QString held = text();
    clear();
    release_wiped(held);
}

} // namespace fields
