// Texts that leave no copy behind. A QString shares its characters with every copy of it; the
// last holder of a block of characters is the one that can overwrite them before the block goes
// back to the heap, and these helpers do it wherever a field lets go of a text: when the text
// moves to a larger block, when a shorter text leaves characters behind, when a step of the undo
// history is dropped, and when the field or a copy on the clipboard goes away.
#pragma once

#include <QMimeData>
#include <QString>
#include <QStringView>

namespace fields {

// Overwrites the characters of text when no other string shares them; a shared text's
// characters stay for its other holders, the last of which wipes them.
void wipe_unshared(QString& text) noexcept;

// Lets go of text, wiping its characters first when it was their last holder, and leaves it
// empty.
void release_wiped(QString& text) noexcept;

// Replaces [at, at + removed_size) of text with inserted, in a block that no other string
// shares: a larger block, when one is needed, has room for the text to double (up to
// max_size), so that typing moves it rarely; the block left is wiped when it was text's own,
// and so are the characters a shorter text leaves at its end.
void replace_wiped(QString& text, qsizetype at, qsizetype removed_size, QStringView inserted,
                   qsizetype max_size);

// Clipboard data that wipes its text when the clipboard lets go of it, unless another string
// (a field still showing the text, say) shares it.
class WipingMimeData final : public QMimeData {
public:
    WipingMimeData() = default;
    ~WipingMimeData() override;
    WipingMimeData(const WipingMimeData&) = delete;
    WipingMimeData& operator=(const WipingMimeData&) = delete;
};

} // namespace fields
