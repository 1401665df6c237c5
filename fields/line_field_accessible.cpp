#include "fields/line_field_accessible.h"

#include "fields/line_field.h"
#include "fields/text_boundaries.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <mutex>
#include <optional>

namespace fields {

namespace {

// The dynamic property that holds a field's quiet description.
constexpr const char* quiet_description_property = "sealwright_quiet_description";

std::optional<TextUnit> unit_of(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return TextUnit::character;
    case QAccessible::WordBoundary:
        return TextUnit::word;
    case QAccessible::SentenceBoundary:
        return TextUnit::sentence;
    default:
        return std::nullopt; // a line, a paragraph or no boundary: the whole one-line text
    }
}

class LineFieldAccessible final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
    explicit LineFieldAccessible(LineField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return masked() ? masks(characterCount()) : field()->text();
        }
        if (kind == QAccessible::Description) {
            const QVariant quiet = field()->property(quiet_description_property);
            if (quiet.isValid()) {
                return quiet.toString();
            }
        }
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            field()->replaceRange(0, field()->text().size(), text);
            return;
        }
        QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        state.multiLine = false;
        state.passwordEdit = masked();
        return state;
    }

    // ---- The text interface ----
    // A masked field's text is told as what it shows: one mask per character, and offsets
    // count those masks.

    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = offset_of(field()->selectionStart());
            *end = offset_of(field()->selectionEnd());
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            field()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            const qsizetype from = position_of(start);
            field()->setSelection(from, position_of(end) - from);
        }
    }

    int cursorPosition() const override { return offset_of(field()->cursorPosition()); }
    void setCursorPosition(int position) override {
        field()->setCursorPosition(position_of(position));
    }

    QString text(int start, int end) const override {
        const int count = characterCount();
        start = std::clamp(start, 0, count);
        end = std::clamp(end, start, count);
        if (masked()) {
            return masks(end - start);
        }
        // The toolkit's bridge copies and cuts by taking the part here and putting it on the
        // clipboard itself: the field is told which characters went out, to know that copy.
        QString part = field()->text().mid(start, end - start);
        field()->noteTextTold(part);
        return part;
    }
    int characterCount() const override { return offset_of(field()->text().size()); }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        const QRect rect = field()->characterRect(position_of(offset));
        if (rect.isEmpty()) {
            return {};
        }
        return {field()->mapToGlobal(rect.topLeft()), rect.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = field()->mapFromGlobal(point);
        if (!field()->rect().contains(local)) {
            return -1;
        }
        return offset_of(field()->positionAt(local));
    }
    void scrollToSubstring(int start, int end) override {
        // As a line edit does it: the cursor goes there, and the view follows.
        field()->setCursorPosition(position_of(end));
        field()->setCursorPosition(position_of(start));
    }
    QString attributes(int offset, int* start, int* end) const override {
        // A plain text field: one run without attributes over the whole text. A screen reader
        // reads a text run by run (Orca splits it so, to find each part's language) and joins
        // runs that end where the next begins: an empty run at every offset, as Qt 6.4's line
        // edit answers, makes it join them to the last offset and drop the last character.
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            return nothing(start, end);
        }
        *start = 0;
        *end = count;
        return {};
    }

    // A masked text is read by none of these but its one line: its characters, words and
    // sentences would tell what it holds, where the line, all masks, tells only how many
    // characters there are, as the field shows them. Screen readers read a field's line when the
    // focus comes to it, and say how many masks it holds.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (masked()) {
            return masked_line_at(offset, boundary, start, end);
        }
        const QString& whole = field()->text();
        const auto at = item_at(offset, boundary);
        *start = at ? at->first : -1;
        *end = at ? at->second : -1;
        return at ? whole.mid(at->first, at->second - at->first) : QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (masked()) {
            return nothing(start, end);
        }
        const QString& whole = field()->text();
        const auto unit = unit_of(boundary);
        const auto at = item_at(offset, boundary);
        *start = -1;
        *end = -1;
        if (!unit || !at || at->first == 0) {
            return {};
        }
        *start = int(previous_boundary(whole, at->first, *unit));
        *end = at->first;
        return whole.mid(*start, *end - *start);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (masked()) {
            return nothing(start, end);
        }
        const QString& whole = field()->text();
        const auto unit = unit_of(boundary);
        const auto at = item_at(offset, boundary);
        *start = -1;
        *end = -1;
        if (!unit || !at || at->second >= whole.size()) {
            return {};
        }
        *start = at->second;
        *end = int(next_boundary(whole, at->second, *unit));
        return whole.mid(*start, *end - *start);
    }

    // ---- The editing interface: the user's own edits, within the field's limit ----

    void deleteText(int start, int end) override {
        field()->replaceRange(position_of(start), position_of(end), QString());
    }
    void insertText(int offset, const QString& text) override {
        field()->replaceRange(position_of(offset), position_of(offset), text);
    }
    void replaceText(int start, int end, const QString& text) override {
        field()->replaceRange(position_of(start), position_of(end), text);
    }

private:
    LineField* field() const { return static_cast<LineField*>(object()); }
    bool masked() const { return field()->isMasked(); }
    QString masks(qsizetype count) const { return QString(count, field()->maskCharacter()); }
    // The offset told for a position of the text, and the position an offset stands for.
    int offset_of(qsizetype position) const {
        return int(masked() ? character_count(field()->text(), 0, position) : position);
    }
    qsizetype position_of(int offset) const {
        return masked() ? character_position(field()->text(), 0, offset) : offset;
    }
    // The masks of the whole text where boundary is a line, a paragraph or none and offset is in
    // the text (or -1 or -2, its end and the cursor); nothing otherwise, as for an empty text.
    QString masked_line_at(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const {
        const int count = characterCount();
        if (unit_of(boundary) || count == 0 || offset < -2 || offset > count) {
            return nothing(start, end);
        }
        *start = 0;
        *end = count;
        return masks(count);
    }
    static QString nothing(int* start, int* end) {
        *start = -1;
        *end = -1;
        return {};
    }

    // The unit of text that holds offset, as [start, end); -1 stands for the text's end and -2
    // for the cursor. At the very end there is an empty item; outside the text, none.
    std::optional<std::pair<int, int>> item_at(int offset,
                                               QAccessible::TextBoundaryType boundary) const {
        const QString& whole = field()->text();
        const int size = int(whole.size());
        if (offset == -1) {
            offset = size;
        } else if (offset == -2) {
            offset = int(field()->cursorPosition());
        }
        if (whole.isEmpty() || offset < 0 || offset > size) {
            return std::nullopt;
        }
        const auto unit = unit_of(boundary);
        if (!unit) {
            return std::pair(0, size);
        }
        if (offset == size) {
            return std::pair(size, size);
        }
        return std::pair(int(previous_boundary(whole, offset + 1, *unit)),
                         int(next_boundary(whole, offset, *unit)));
    }
};

QAccessibleInterface* line_field_interface(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(LineField::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new LineFieldAccessible(static_cast<LineField*>(object));
    }
    return nullptr;
}

} // namespace

void install_line_field_accessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(line_field_interface); });
}

void set_quiet_description(LineField& field, const QString& description) {
    field.setProperty(quiet_description_property, description);
}

void tell_selection_later(LineField& field) {
    const auto tell = [field = QPointer<LineField>(&field)] {
        if (field == nullptr || !QAccessible::isActive()) {
            return;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field.data());
        QAccessibleTextInterface* text =
            accessible != nullptr ? accessible->textInterface() : nullptr;
        if (text == nullptr) {
            return;
        }
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QAccessibleTextSelectionEvent selection(field.data(), start == end ? -1 : start,
                                                start == end ? -1 : end);
        selection.setCursorPosition(text->cursorPosition());
        QAccessible::updateAccessibility(&selection);
    };
    QMetaObject::invokeMethod(&field, tell, Qt::QueuedConnection);
}

void tell_description_changed(LineField& field) {
    QAccessibleEvent event(&field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace fields
