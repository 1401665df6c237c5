// The field's side of input methods: what a composing input method gives (its commit, its
// preedit text and the selection it sets), and what it is told of the text around the cursor.
#include "fields/line_field.h"

#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace fields {

// ---- Input methods ----

namespace {

// How much text on either side of the cursor an input method is told about.
constexpr qsizetype surrounding_reach = 1000;

// The text an input method's event shows as being composed, and the selection it sets as
// (start, length), if it sets one.
struct ComposedInput {
    Preedit preedit;
    std::optional<std::pair<qsizetype, qsizetype>> selection;
};

ComposedInput composed_input(const QInputMethodEvent& event) {
    ComposedInput input;
    input.preedit.text = event.preeditString();
    input.preedit.cursor = input.preedit.text.size();
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        switch (attribute.type) {
        case QInputMethodEvent::Cursor:
            input.preedit.cursor = attribute.start;
            input.preedit.cursor_visible = attribute.length != 0;
            break;
        case QInputMethodEvent::TextFormat: {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid()) {
                input.preedit.formats.append({attribute.start, attribute.length, format});
            }
            break;
        }
        case QInputMethodEvent::Selection:
            input.selection = std::pair(qsizetype(attribute.start), qsizetype(attribute.length));
            break;
        default:
            break;
        }
    }
    return input;
}

} // namespace

void LineField::inputMethodEvent(QInputMethodEvent* event) {
    if (control_.is_read_only()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!control_.commit_input(event->commitString(), event->preeditString(),
                               event->replacementStart(), event->replacementLength())) {
        return; // too long: refused as a whole
    }
    ComposedInput input = composed_input(*event);
    if (input.selection) {
        const auto [start, length] = *input.selection;
        control_.select_whole(start + length, start, false);
    }
    if (control_.set_preedit(std::move(input.preedit))) {
        updateMicroFocus();
    }
}

QVariant LineField::inputMethodQuery(Qt::InputMethodQuery query) const {
    // An input method is told of a bounded stretch around the cursor, never of megabytes.
    const auto surrounding_start = [this] {
        qsizetype start = std::max<qsizetype>(0, control_.cursor() - surrounding_reach);
        if (start > 0 && control_.text()[start].isLowSurrogate()) {
            --start;
        }
        return start;
    };
    const auto surrounding_end = [this] {
        qsizetype end = std::min(control_.text().size(), control_.cursor() + surrounding_reach);
        if (end < control_.text().size() && control_.text()[end].isLowSurrogate()) {
            ++end;
        }
        return end;
    };
    // A masked field tells an input method nothing of its text.
    const bool tells_text = query == Qt::ImSurroundingText || query == Qt::ImTextBeforeCursor ||
                            query == Qt::ImTextAfterCursor || query == Qt::ImCurrentSelection;
    if (control_.is_masked() && tells_text) {
        return QString();
    }
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !control_.is_read_only();
    case Qt::ImReadOnly:
        return control_.is_read_only();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        return characterRect(control_.anchor());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return control_.cursor() - surrounding_start();
    case Qt::ImAnchorPosition:
        return std::clamp(control_.anchor(), surrounding_start(), surrounding_end()) -
               surrounding_start();
    case Qt::ImSurroundingText:
        return control_.text().mid(surrounding_start(), surrounding_end() - surrounding_start());
    case Qt::ImTextBeforeCursor:
        return control_.text().mid(surrounding_start(), control_.cursor() - surrounding_start());
    case Qt::ImTextAfterCursor:
        return control_.text().mid(control_.cursor(), surrounding_end() - control_.cursor());
    case Qt::ImCurrentSelection: {
        if (!hasSelectedText()) {
            return QString();
        }
        const qsizetype from = std::max(selectionStart(), surrounding_start());
        const qsizetype to = std::min(selectionEnd(), surrounding_end());
        return control_.text().mid(from, std::max<qsizetype>(0, to - from));
    }
    case Qt::ImMaximumTextLength:
        return control_.max_length() > std::numeric_limits<int>::max()
                   ? QVariant()
                   : QVariant(int(control_.max_length()));
    default:
        return QWidget::inputMethodQuery(query);
    }
}

} // namespace fields
