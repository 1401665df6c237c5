// The text of a one-line field and everything done to it, apart from any widget: the text, the
// cursor and the selection, the undo history, the limit on the text's length, masking, the
// read-only state and the text an input method is composing. It knows where characters (grapheme
// clusters) and words begin, and keeps the cursor and both ends of a selection between whole
// characters (but for a cursor right after text inserted before an accent that joined it; see
// after_insertion). It knows no events, no painting and no clipboard: the widget that owns it
// (LineField) turns the user's input into its calls, and follows its signals to paint, to tell
// assistive technology and to tell its own owner.
//
// A masked text is for a secret: the control keeps no undo history for it, hides where its
// words begin and end (its word moves go to the text's ends), and keeps it in a buffer of its
// own, which no other string shares, until it is taken (take_text).
#pragma once

#include "fields/edit_history.h"
#include "fields/preedit.h"

#include <QObject>
#include <QString>
#include <optional>
#include <tuple>

namespace fields {

// What the field's keys do (see the table of keys in line_keys.cpp). The control runs those
// that only edit or move (run_key_action); the clipboard's are the widget's.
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

class LineControl : public QObject {
    Q_OBJECT

public:
    // A text of at most max_length characters (UTF-16 code units, as QString counts).
    explicit LineControl(qsizetype max_length);
    ~LineControl() override;
    LineControl(const LineControl&) = delete;
    LineControl& operator=(const LineControl&) = delete;

    [[nodiscard]] const QString& text() const noexcept { return text_; }
    [[nodiscard]] qsizetype max_length() const noexcept { return max_length_; }
    // What the text would hold with [from, to) replaced by inserted_size characters, when the
    // change adds characters and would take the text beyond max_length(): a change that is
    // refused. Nothing otherwise.
    [[nodiscard]] std::optional<qsizetype> too_long_with(qsizetype from, qsizetype to,
                                                         qsizetype inserted_size) const;

    [[nodiscard]] bool is_masked() const noexcept { return masked_; }
    // Masks the text or shows it; either way the undo history is cleared and the selection let
    // go. A masked text moves to a buffer of its own.
    void set_masked(bool masked);
    // A position as the screen shows it: in a masked text, counted in masks, one per character.
    [[nodiscard]] qsizetype shown_position(qsizetype position) const;
    // A masked text's change as it is shown, one mask per character: found before the change
    // (masked_change_before, with the change's position), and given after it
    // (masked_change_after, with the end of the inserted text) as the masks' position and the
    // counts of masks removed and inserted.
    struct MaskedChange {
        qsizetype start = 0;          // the start of the character at the change
        qsizetype previous_start = 0; // the start of the character before it
        qsizetype masks_before = 0;   // the masks before start
        qsizetype masks_from_start = 0;
    };
    [[nodiscard]] MaskedChange masked_change_before(qsizetype at) const;
    [[nodiscard]] std::tuple<qsizetype, qsizetype, qsizetype>
    masked_change_after(MaskedChange change, qsizetype inserted_end) const;
    // Gives the whole text and empties the control, keeping no copy of it. The undo history is
    // cleared.
    [[nodiscard]] QString take_text();

    [[nodiscard]] bool is_read_only() const noexcept { return read_only_; }
    void set_read_only(bool read_only);

    // The cursor and the selection's other end (the anchor): equal when nothing is selected.
    [[nodiscard]] qsizetype cursor() const noexcept { return cursor_; }
    [[nodiscard]] qsizetype anchor() const noexcept { return anchor_; }
    [[nodiscard]] bool has_selection() const noexcept { return cursor_ != anchor_; }
    [[nodiscard]] QString selected_text() const;
    // The selection's first and last positions, or -1 when nothing is selected.
    [[nodiscard]] qsizetype selection_start() const noexcept;
    [[nodiscard]] qsizetype selection_end() const noexcept;

    // position when it stands between whole characters, else the nearest place that does,
    // towards the text's end (forward) or its start.
    [[nodiscard]] qsizetype whole(qsizetype position, bool forward) const;
    // Where a cursor at position goes after [inserted_start, inserted_end) was inserted: where
    // it is when that is between whole characters, or when it stands right after the inserted
    // text inside a character that the inserted text starts (typed before an accent, which
    // joins it); else on to the next whole character.
    [[nodiscard]] qsizetype after_insertion(qsizetype position, qsizetype inserted_start,
                                            qsizetype inserted_end) const;
    // Sets the cursor and anchor on whole characters: a selection grows to the whole characters
    // it touches; a cursor alone goes forward, or back, to the nearest place.
    void select_whole(qsizetype cursor, qsizetype anchor, bool forward);
    // Moves the cursor, ending the undo step being typed; with select, the anchor stays.
    void move_cursor(qsizetype position, bool select);
    // Moves the cursor to position, or to the start of the character it lies inside.
    void set_cursor_position(qsizetype position);
    // Selects length characters from start, grown to whole characters; the cursor goes to the
    // selection's end.
    void set_selection(qsizetype start, qsizetype length);
    void select_all();
    void deselect();
    // Selects the word at position (see word_around); in a masked text, which doesn't show its
    // words, the whole text.
    void select_word_around(qsizetype position);
    // Selects from from to the text's end and true; false, with the selection let go, when
    // from is the end.
    [[nodiscard]] bool select_to_end_from(qsizetype from);

    [[nodiscard]] bool can_undo() const noexcept { return history_.can_undo(); }
    [[nodiscard]] bool can_redo() const noexcept { return history_.can_redo(); }

    // Replaces the whole text, as a program does: the cursor goes to its end and the undo
    // history is cleared. A text longer than max_length() is not taken.
    void set_text(const QString& text);
    // Empties the text; an undo brings it back.
    void clear();
    // Empties the text for good: the text and the whole undo history go, overwritten.
    void wipe();
    // Replaces [start, end) with text as the user's own edit, one undo step of its own; false
    // when it is refused as too long (too_long).
    bool replace_range(qsizetype start, qsizetype end, const QString& text);
    // Inserts text at the cursor, in place of the selection, as one undo step.
    void insert(const QString& text);
    // Typed text: in place of the selection, or joined to the typing before it in one undo step.
    void insert_typed(const QString& typed);
    void remove_selection();
    void undo();
    void redo();
    // Runs a key's action that only edits or moves; text_direction tells which way Left and
    // Right go. The clipboard's actions (copy, cut, paste, paste_primary, delete_line and
    // delete_to_end, which copy what they remove) are the widget's, and do nothing here.
    void run_key_action(KeyAction action, Qt::LayoutDirection text_direction);

    // What an input method gives: commit replaces the selection when the input method is
    // giving input (a commit, a changed preedit_text or a replacement), else the range named
    // relative to the cursor. False when it is refused as too long (too_long): the preedit
    // text then goes too.
    bool commit_input(const QString& commit, const QString& preedit_text,
                      qsizetype replacement_start, qsizetype replacement_length);
    [[nodiscard]] const Preedit& preedit() const noexcept { return preedit_; }
    // Shows preedit at the cursor: true when there was or is preedit text to show.
    bool set_preedit(Preedit preedit);
    void clear_preedit();

signals:
    // Before and after [at, at + removed_size) of the text is replaced by inserted, with the
    // cursor where the change leaves it; after it, the cursor is set there (cursor_set), then
    // text_changed tells of the new text.
    void text_changing(qsizetype at, qsizetype removed_size);
    void text_replaced(qsizetype at, qsizetype removed_size, const QString& inserted,
                       qsizetype cursor_after);
    // The cursor and the anchor were set, the cursor having been at old_cursor; whether the
    // selection changed with them.
    void cursor_set(qsizetype old_cursor, bool selection_changed);
    void text_changed(const QString& text);
    // The user changed the text (after text_changed).
    void text_edited(const QString& text);
    // A change was refused as a whole, since with it the text would hold would_hold
    // characters, more than max_length().
    void too_long(qsizetype would_hold);
    // The preedit text changed.
    void preedit_changed();

private:
    // Who makes a change: the program's own changes emit no text_edited.
    enum class By { user, program };

    // Replaces [from, to) with inserted and leaves the cursor after it. A change that would
    // make the text longer than max_length() is refused as a whole (too_long, false).
    bool replace(qsizetype from, qsizetype to, const QString& inserted, TextEdit::Kind kind, By by);
    // The whole of a change, also for undo and redo: text, cursor and signals.
    void apply(qsizetype at, qsizetype removed_size, const QString& inserted, qsizetype cursor,
               qsizetype anchor, By by);
    void remove_selection_or(qsizetype from, qsizetype to, TextEdit::Kind kind);
    // Deletes from the cursor to to, or the selection if there is one.
    void delete_selecting_to(qsizetype to);
    void set_cursor_and_anchor(qsizetype cursor, qsizetype anchor);

    qsizetype max_length_;
    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    bool read_only_ = false;
    bool masked_ = false;
    Preedit preedit_;
    EditHistory history_;
};

} // namespace fields
