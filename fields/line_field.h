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

#include "fields/edit_history.h"
#include "fields/line_view.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <tuple>

class QMenu;
class QMimeData;
class QStyleOptionFrame;

namespace fields {

class LineField : public QWidget {
    Q_OBJECT

public:
    // A field that takes at most max_length characters (UTF-16 code units, as QString counts).
    explicit LineField(qsizetype max_length, QWidget* parent = nullptr);
    ~LineField() override;
    LineField(const LineField&) = delete;
    LineField& operator=(const LineField&) = delete;

    [[nodiscard]] const QString& text() const noexcept { return text_; }
    [[nodiscard]] qsizetype maxLength() const noexcept { return max_length_; }

    [[nodiscard]] bool isMasked() const noexcept { return masked_; }
    // Masks the field or shows its text; either way the undo history is cleared.
    void setMasked(bool masked);
    // The character a masked field shows for each character of its text: the style's password
    // character.
    [[nodiscard]] QChar maskCharacter() const;
    // Gives the whole text and empties the field, keeping no copy of it. The undo history is
    // cleared.
    [[nodiscard]] QString takeText();

    [[nodiscard]] bool isReadOnly() const noexcept { return read_only_; }
    void setReadOnly(bool read_only);

    // The cursor and the selection's ends stand only between whole characters (grapheme
    // clusters): a position inside one goes to its start, and a selection grows to the whole
    // characters it touches.
    [[nodiscard]] qsizetype cursorPosition() const noexcept { return cursor_; }
    void setCursorPosition(qsizetype position);

    [[nodiscard]] bool hasSelectedText() const noexcept { return cursor_ != anchor_; }
    [[nodiscard]] QString selectedText() const;
    // The selection's first position, or -1 when nothing is selected.
    [[nodiscard]] qsizetype selectionStart() const noexcept;
    [[nodiscard]] qsizetype selectionEnd() const noexcept;
    // Selects length characters from start; the cursor goes to the selection's end.
    void setSelection(qsizetype start, qsizetype length);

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

    [[nodiscard]] bool isUndoAvailable() const noexcept { return history_.can_undo(); }
    [[nodiscard]] bool isRedoAvailable() const noexcept { return history_.can_redo(); }

    // Replaces [start, end) of the text with text as the user's own edit (used by assistive
    // technology): refused as a whole, and false, when the field is read-only or the text would
    // grow beyond maxLength().
    bool replaceRange(qsizetype start, qsizetype end, const QString& text);

    // Geometry, in the field's coordinates: the cursor's rectangle, the rectangle of the
    // character at position (empty when it isn't in view), and the position at point.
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
    void setText(const QString& text);
    // Empties the field; an undo brings the text back.
    void clear();
    // Empties the field for good: the text and the whole undo history go, and what the field
    // alone held of them is overwritten, so that no undo or redo brings anything back.
    void wipe();
    void selectAll();
    void deselect();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    // Inserts text at the cursor, in place of the selection, as the user's edit.
    void insert(const QString& text);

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
    // What the field's keys do (see the table of keys in the source).
    enum class KeyAction {
        undo,
        redo,
        select_all,
        deselect,
        copy,
        cut,
        paste,
        paste_primary,
        to_start,
        to_end,
        select_to_start,
        select_to_end,
        right,
        left,
        select_right,
        select_left,
        word_right,
        word_left,
        select_word_right,
        select_word_left,
        delete_next_character,
        delete_previous_code_point,
        delete_next_word,
        delete_previous_word,
        delete_line,
        delete_to_end,
    };

private:
    // Who makes a change: the program's own changes emit no textEdited.
    enum class By { user, program };

    // Replaces [from, to) with inserted and leaves the cursor after it. A change that would
    // make the text longer than maxLength() is refused as a whole (tooLong, false).
    bool replace(qsizetype from, qsizetype to, const QString& inserted, TextEdit::Kind kind, By by);
    // The whole of a change, also for undo and redo: text, cursor, signals, screen readers.
    void apply(qsizetype at, qsizetype removed_size, const QString& inserted, qsizetype cursor,
               qsizetype anchor, By by);
    [[nodiscard]] bool refuse_if_too_long(qsizetype would_hold);
    void insert_typed(const QString& typed);
    void paste_from(QClipboard::Mode mode);
    void remove_selection_or(qsizetype from, qsizetype to, TextEdit::Kind kind);
    // Moves the cursor; with select, the selection's other end stays where it was.
    void move_cursor(qsizetype position, bool select);
    void set_cursor_and_anchor(qsizetype cursor, qsizetype anchor);
    // position when it stands between whole characters, else the nearest place that does,
    // towards the text's end (forward) or its start.
    [[nodiscard]] qsizetype whole(qsizetype position, bool forward) const;
    // Sets the cursor and anchor on whole characters: a selection grows to the whole
    // characters it touches; a cursor alone goes forward, or back, to the nearest place.
    void set_whole_cursor_and_anchor(qsizetype cursor, qsizetype anchor, bool forward);
    void copy_selection_to(QClipboard::Mode mode) const;
    // Whether the key is one of the field's own, and runs it: both read one table of keys.
    [[nodiscard]] bool handle_shortcut_key(QKeyEvent* event);
    [[nodiscard]] bool is_editing_key(QKeyEvent* event) const;
    void run_key_action(KeyAction action);
    // Deletes from the cursor to to, or the selection if there is one.
    void delete_selecting_to(qsizetype to);
    void clear_preedit();
    // Gives a copy that the accessibility bridge has just put on the clipboard the
    // decorator's formats.
    void decorate_copy_by_assistive_technology(QClipboard::Mode mode);
    // What assistive technology is told of a part of the text, and of a position: a masked
    // field is told as one mask per character, and positions count masks.
    [[nodiscard]] QString told(const QString& part) const;
    [[nodiscard]] qsizetype told_position(qsizetype position) const;
    // A masked field's change as assistive technology is told it: found before the change,
    // and given after it as the masks' position, and the masks removed and inserted.
    struct MaskedChange {
        qsizetype start = 0;          // the start of the character at the change
        qsizetype previous_start = 0; // the start of the character before it
        qsizetype masks_before = 0;   // the masks before start
        qsizetype masks_from_start = 0;
    };
    [[nodiscard]] MaskedChange masked_change_before(qsizetype at) const;
    [[nodiscard]] std::tuple<qsizetype, qsizetype, qsizetype>
    masked_change_after(MaskedChange change, qsizetype inserted_end) const;

    void init_style_option(QStyleOptionFrame& option) const;
    [[nodiscard]] QRect line_rect() const;
    void follow_cursor();
    void restart_blinking();
    void update_cursor_area();
    [[nodiscard]] QMenu* make_context_menu();
    [[nodiscard]] qsizetype position_at_x(int x) const;

    qsizetype max_length_;
    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    bool read_only_ = false;
    bool masked_ = false;
    Preedit preedit_;
    EditHistory history_;
    LineView view_;

    QBasicTimer blink_timer_;
    bool cursor_shown_ = false;
    QBasicTimer triple_click_timer_;
    QPoint triple_click_point_;
    bool selecting_with_mouse_ = false;
    qsizetype drop_at_ = -1; // where a text dragged over the field would go, or -1
    std::function<void(QMimeData&)> decorate_mime_data_;
    bool offers_primary_selection_ = true;
    // The part of the text last given to assistive technology, for as long as the event
    // loop's turn in which it was given.
    QString told_text_;
    bool forgetting_told_text_ = false;
};

} // namespace fields
