// A one-line text field whose cost doesn't grow with its text. It holds texts of any length up to
// a maximum that its owner gives, and lays out and paints only the stretch of it around the
// cursor (LineView). Editing, selection, the clipboard, drag and drop, input methods, undo and
// redo, the read-only and disabled states and the accessible text interface work on the whole
// text, as a line edit's do; what a line edit lays out and paints whole, on every change and
// every blink of its cursor, this field never does.
//
// A paste, a typed text, a drop or an input method's text that would make the text longer than
// maxLength() is refused as a whole: the field keeps what it had and emits tooLong(), which its
// owner answers as it sees fit; the field itself shows no message.
//
// Every field wipes the buffers its text leaves behind: the old block when the text moves to a
// larger one, what a shorter text leaves at its end, the texts of the undo steps it drops, what
// it lays out for the screen, and its clipboard copies once the clipboard lets go of them. A
// field's wipe() empties it for good. The undo history keeps at most 100 steps and, of removed
// and inserted texts, twice maxLength() characters; the oldest steps go first.
//
// A masked field (setMasked) is for a secret: it shows one mask character per user-perceived
// character, gives nothing to the clipboard or the primary selection (a cut only removes),
// keeps no undo history, hides where its words begin and end, tells input methods and assistive
// technology no character of its text (assistive technology gets one mask per character, its
// offsets counting masks), and keeps its text in a buffer of its own, which no other string
// shares, until it is taken (takeText).
//
// A read-only field takes only the keys it uses (moving, selecting, copying): the others reach
// the window's shortcuts.
#pragma once

#include "fields/line_control.h"
#include "fields/line_view.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QMenu;
class QMimeData;
class QStyleOptionFrame;

namespace fields {

// The text, its cursor, selection, undo history and masking live in a LineControl, which knows
// no widget; the field turns the user's input into the control's calls, and paints through a
// LineView.
//
// The field's public names are camelCase: they mirror QLineEdit's, so that the window and the
// tests use the field as they would use a line edit. Its private names, like the rest of the
// project's, are snake_case.
class LineField : public QWidget {
    Q_OBJECT

public:
    // A field that takes at most max_length characters (UTF-16 code units, as QString counts).
    explicit LineField(qsizetype max_length, QWidget* parent = nullptr);
    ~LineField() override;
    LineField(const LineField&) = delete;
    LineField& operator=(const LineField&) = delete;

    [[nodiscard]] const QString& text() const noexcept { return control_.text(); }
    [[nodiscard]] qsizetype maxLength() const noexcept { return control_.max_length(); }

    [[nodiscard]] bool isMasked() const noexcept { return control_.is_masked(); }
    // Masks the field or shows its text; either way the undo history is cleared.
    void setMasked(bool masked);
    // The character a masked field shows for each character of its text: the style's password
    // character.
    [[nodiscard]] QChar maskCharacter() const;
    // Gives the whole text and empties the field, keeping no copy of it. The undo history is
    // cleared.
    [[nodiscard]] QString takeText() { return control_.take_text(); }

    [[nodiscard]] bool isReadOnly() const noexcept { return control_.is_read_only(); }
    void setReadOnly(bool read_only);

    // The cursor and the selection's ends stand only between whole characters (grapheme
    // clusters): a position inside one goes to its start, and a selection grows to the whole
    // characters it touches. The one exception: right after text typed or inserted before an
    // accent or joiner that joins it, the cursor stays after that text, so that what comes
    // next keeps the order typed.
    [[nodiscard]] qsizetype cursorPosition() const noexcept { return control_.cursor(); }
    void setCursorPosition(qsizetype position);

    [[nodiscard]] bool hasSelectedText() const noexcept { return control_.has_selection(); }
    [[nodiscard]] QString selectedText() const { return control_.selected_text(); }
    // The selection's first position, or -1 when nothing is selected.
    [[nodiscard]] qsizetype selectionStart() const noexcept { return control_.selection_start(); }
    [[nodiscard]] qsizetype selectionEnd() const noexcept { return control_.selection_end(); }
    // Selects length characters from start; the cursor goes to the selection's end.
    void setSelection(qsizetype start, qsizetype length) { control_.set_selection(start, length); }

    // What a copy or cut puts on the clipboard is a QMimeData with the selected text; its
    // owner may add formats to it (a mark that tells clipboard managers to keep no copy, say)
    // through decorate, which is called with each one before it is handed over. An empty
    // function adds nothing. A copy that assistive technology makes through the toolkit's
    // accessibility bridge, which puts the text on the clipboard itself, is decorated as well:
    // the field puts it back on the clipboard with the decorator's formats at once.
    void setMimeDataDecorator(std::function<void(QMimeData&)> decorate);
    // Called by the field's accessible text interface with each part of the text it gives, so
    // that a copy of that part by the accessibility bridge is known as one.
    void noteTextTold(const QString& part);

    // Whether a selection is offered as the primary selection, which X11 programs paste with
    // the middle mouse button (on by default, where the platform has one). Off, selecting
    // offers nothing, and the selection can only be copied to the clipboard.
    void setOffersPrimarySelection(bool offers) noexcept { offers_primary_selection_ = offers; }
    [[nodiscard]] bool offersPrimarySelection() const noexcept { return offers_primary_selection_; }

    [[nodiscard]] bool isUndoAvailable() const noexcept { return control_.can_undo(); }
    [[nodiscard]] bool isRedoAvailable() const noexcept { return control_.can_redo(); }

    // Replaces [start, end) of the text with text as the user's own edit (used by assistive
    // technology): refused as a whole, and false, when the field is read-only or the text would
    // grow beyond maxLength().
    bool replaceRange(qsizetype start, qsizetype end, const QString& text);

    // Geometry, in the field's coordinates: the cursor's rectangle, the rectangle of the
    // character at position where its glyphs show, also next to a change of direction (empty
    // when it isn't in view), and the position at point.
    [[nodiscard]] QRect cursorRect() const;
    [[nodiscard]] QRect characterRect(qsizetype position) const;
    [[nodiscard]] qsizetype positionAt(const QPoint& point) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // For tests and benchmarks: the stretch of the text that is laid out, as [start, end).
    [[nodiscard]] std::pair<qsizetype, qsizetype> laidOutStretch() const noexcept;

public slots:
    // Replaces the whole text, as a program does: the cursor goes to its end and the undo
    // history is cleared. A text longer than maxLength() is not taken; the field keeps what it
    // had (the program checks the length first).
    void setText(const QString& text) { control_.set_text(text); }
    // Empties the field; an undo brings the text back.
    void clear() { control_.clear(); }
    // Empties the field for good: the text and the whole undo history go, and what the field
    // alone held of them is overwritten, so that no undo or redo brings anything back.
    void wipe() { control_.wipe(); }
    void selectAll() { control_.select_all(); }
    void deselect() { control_.deselect(); }
    void undo() { control_.undo(); }
    void redo() { control_.redo(); }
    void cut();
    void copy() const;
    void paste();
    // Inserts text at the cursor, in place of the selection, as the user's edit.
    void insert(const QString& text) { control_.insert(text); }

signals:
    // The text changed, by the user or the program.
    void textChanged(const QString& text);
    // The user changed the text.
    void textEdited(const QString& text);
    void cursorPositionChanged(qsizetype old_position, qsizetype new_position);
    void selectionChanged();
    void returnPressed();
    // A paste, typed text, drop or input method text was refused as a whole, since with it the
    // field would hold would_hold characters, more than maxLength().
    void tooLong(qsizetype would_hold);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

public:
    // What the field's keys do (see the table of keys in line_keys.cpp).
    using KeyAction = fields::KeyAction;

private:
    // Follow the control: a change of the text (told to assistive technology, found before it
    // and given after it), and the cursor and anchor set.
    void prepare_told_change(qsizetype at, qsizetype removed_size);
    void show_change(qsizetype at, qsizetype removed_size, const QString& inserted,
                     qsizetype cursor_after);
    void show_cursor_set(qsizetype old_cursor, bool selection_changed);
    // tooLong, once the event loop has finished the call that made the change.
    void tell_too_long_later(qsizetype would_hold);
    void paste_from(QClipboard::Mode mode);
    // Moves the cursor, as the user does it, and restarts its blinking.
    void move_cursor(qsizetype position, bool select);
    void copy_selection_to(QClipboard::Mode mode) const;
    // Whether the key is one of the field's own, and runs it; the check for keys the field
    // takes before the window's shortcuts reads the same table of keys (line_keys.h).
    [[nodiscard]] bool handle_shortcut_key(QKeyEvent* event);
    void run_key_action(KeyAction action);
    // Ctrl+U and Ctrl+K: cuts from from to the text's end.
    void cut_to_end_from(qsizetype from);
    // Gives a copy that the accessibility bridge has just put on the clipboard the
    // decorator's formats.
    void decorate_copy_by_assistive_technology(QClipboard::Mode mode);

    void init_style_option(QStyleOptionFrame& option) const;
    [[nodiscard]] QRect line_rect() const;
    void follow_cursor();
    void restart_blinking();
    void update_cursor_area();
    [[nodiscard]] QMenu* make_context_menu();
    [[nodiscard]] qsizetype position_at_x(int x) const;

    LineControl control_;
    // What assistive technology is to be told of the change being made, found before it: the
    // removed text, or a masked text's change in masks.
    struct ToldChange {
        QString removed;
        LineControl::MaskedChange masked;
    };
    std::optional<ToldChange> told_change_;
    LineView view_;

    QBasicTimer blink_timer_;
    bool cursor_shown_ = false;
    QBasicTimer triple_click_timer_;
    QPoint triple_click_point_;
    bool selecting_with_mouse_ = false;
    qsizetype drop_at_ = -1; // where a text dragged over the field would go, or -1
    std::function<void(QMimeData&)> decorate_mime_data_;
    bool offers_primary_selection_ = true;
    // While the focus comes in: the selection it makes is told after the focus (focusInEvent).
    bool focus_coming_in_ = false;
    // The part of the text last given to assistive technology, for as long as the event
    // loop's turn in which it was given.
    QString told_text_;
    bool forgetting_told_text_ = false;
};

} // namespace fields
