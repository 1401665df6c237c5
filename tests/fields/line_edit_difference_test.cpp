// The field beside Qt's own line edit: the same keys and clicks, sent to both, must leave the
// same text, cursor and selection, so that the field behaves as every other Qt program on the
// desktop does. The differences that are on purpose are kept out of what is compared:
//   - Ctrl+Home and Ctrl+End go to the text's start and end in the field; the line edit
//     ignores them.
//   - Left and Right with a selection go to the selection's end on that side of the screen in
//     the field, as on every Linux desktop; the line edit does so by the platform's key scheme
//     (not on the offscreen platform's, which is Windows'), and at the logical end or start in
//     a right-to-left text.
//   - Ctrl+Backspace and Ctrl+Delete with a selection delete the selection, as Backspace and
//     Delete do, and as the line edit of later Qt versions does; Qt 6.4's first extends the
//     selection from the cursor by a word, and so deletes more than was selected, or nothing.
//     The same holds for Ctrl+Shift+Backspace and Ctrl+Alt+Backspace, which at the text's
//     start delete nothing; there Qt 6.4's line edit deletes the character after the cursor.
//   - Ctrl+U and Ctrl+K clear the field and delete to its end, copying what they delete, on
//     every platform; the line edit does so where the platform's key scheme binds them (X11,
//     KDE, GNOME), not on the offscreen platform these tests run on.
//   - A double click on a letter or punctuation mark selects the word (or punctuation) that
//     holds the character whose glyph is under the pointer; the line edit takes the position
//     after the character, and so selects the punctuation after a word, or the word after a
//     punctuation mark, and next to a change of direction it may select the word on the
//     change's other side.
//   - Undo and redo go by the field's own steps (a run of typing, of Backspaces or of Deletes,
//     a paste, a cut, each other edit; a move of the cursor ends a step), and bring back the
//     cursor and selection from before the step. The line edit groups its steps by kinds of
//     change, so that one undo after typing over a selection also undoes the typing before it.
//   - A text that would grow beyond the limit is refused as a whole, never cut: the line edit
//     keeps what fits, and may cut a surrogate pair in half.
//   - The field scrolls as its cursor moves; a line edit scrolls when it is next painted.
//   - Screen readers reading by word or sentence at the text's end get an answer from the
//     field; the line edit's accessible interface can hang there.
//   - The selection's ends, and a cursor that moved, stand only between whole characters:
//     where the line edit's would stand inside one (a word stop at a blank that carries a
//     joiner, a joiner typed between two emoji, a deletion that leaves an accent after a
//     letter), the field's go on to the character's edge in the direction moved. Right after
//     text typed or pasted before an accent or joiner that then joins it, the cursor stays
//     after that text, inside the character, as the line edit's does, so that what is typed
//     next follows it in order.
//   - A masked field lays its masks out left to right whatever the script; a password line
//     edit follows the text's direction, and so tells an onlooker that the text is written
//     right to left, and moves its caret the other way.
//   - An input method composing over a selection leaves it be until its commit replaces it: a
//     composition that ends in nothing, or whose commit is refused as too long, keeps the
//     selected text; the line edit deletes the selection as the composition starts.
//   - A middle click that pastes nothing (a read-only field, an empty primary selection, a
//     paste refused as too long) leaves the cursor and the selection where they were: the
//     line edit moves the cursor to the click and drops the selection, which the person may
//     have made to copy or to type over.
//   - The keys that edit or move in the field (Ctrl+Backspace and Ctrl+Delete, and where the
//     platform binds them Ctrl+D and Ctrl+Shift+A) go to the field ahead of the window's
//     shortcuts while it has the focus, as every other key that types or moves does; the line
//     edit leaves them to a window shortcut of the same keys.
#include "tests/fields/field_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBoundaryFinder>

class LineEditDifferenceTest : public FieldFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clicks_land_alike_data();
    void clicks_land_alike();
    void double_clicks_select_alike_data();
    void double_clicks_select_alike();
    void key_runs_edit_alike_data();
    void key_runs_edit_alike();
    void keys_edit_alike_data();
    void keys_edit_alike();
    void masked_shows_as_password_mode_data();
    void masked_shows_as_password_mode();
    void typed_text_keeps_its_order_data();
    void typed_text_keeps_its_order();
    void middle_click_that_pastes_nothing_data();
    void middle_click_that_pastes_nothing();
    void keys_claimed_ahead_of_the_window_data();
    void keys_claimed_ahead_of_the_window();

private:
    // Shows the field and the line edit at the same width, with the same text, both painted.
    [[nodiscard]] bool show_both(const QString& text);
    std::unique_ptr<QLineEdit> line_edit_;
};

namespace {

constexpr int width = 300;

// What both hold now, for a comparison that names what differs.
QString state_of(const QString& text, qsizetype cursor, qsizetype selection_start,
                 qsizetype selection_length) {
    return QStringLiteral("\"%1\" cursor %2 selection %3+%4")
        .arg(text)
        .arg(cursor)
        .arg(selection_start)
        .arg(selection_length);
}

// What a masked field shows: one mask per character; where the caret stands and what is
// selected, counted in masks.
QString seen_masked(const fields::LineField& field) {
    const QString& text = field.text();
    const auto masks_before = [&text](qsizetype position) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        qsizetype masks = 0;
        for (qsizetype at = 0; at >= 0 && at < position; at = characters.toNextBoundary()) {
            ++masks;
        }
        return masks;
    };
    const qsizetype start = field.hasSelectedText() ? masks_before(field.selectionStart()) : -1;
    const qsizetype length =
        field.hasSelectedText() ? masks_before(field.selectionEnd()) - start : 0;
    return QStringLiteral("%1 masks, caret at %2, selection %3+%4")
        .arg(masks_before(text.size()))
        .arg(masks_before(field.cursorPosition()))
        .arg(start)
        .arg(length);
}

// What a line edit in password mode shows: one mask per code unit.
QString seen_password(const QLineEdit& line_edit) {
    return QStringLiteral("%1 masks, caret at %2, selection %3+%4")
        .arg(line_edit.displayText().size())
        .arg(line_edit.cursorPosition())
        .arg(line_edit.selectionStart())
        .arg(line_edit.selectedText().size());
}

} // namespace

void LineEditDifferenceTest::init() {
    FieldFixture::init();
    line_edit_ = std::make_unique<QLineEdit>();
}

void LineEditDifferenceTest::cleanup() {
    line_edit_.reset();
    FieldFixture::cleanup();
}

bool LineEditDifferenceTest::show_both(const QString& text) {
    fields::LineField* field = field_.get();
    for (QWidget* widget :
         {static_cast<QWidget*>(field), static_cast<QWidget*>(line_edit_.get())}) {
        widget->resize(width, field->sizeHint().height());
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget)) {
            QTest::qFail("a window was not shown", __FILE__, __LINE__);
            return false;
        }
    }
    field->setText(text);
    line_edit_->setText(text);
    field->repaint();
    line_edit_->repaint(); // a line edit scrolls when it paints
    return true;
}

void LineEditDifferenceTest::clicks_land_alike_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Key>("key"); // pressed before the clicks
    // Texts that change direction several times, so that the clicks fall on both sides of
    // every change.
    const QString ltr_first = text_of(u"abc \u05E9\u05DC\u05D5\u05DD def 123 "
                                      u"\u05E2\u05D1\u05E8\u05D9\u05EA xyz");
    const QString rtl_first = text_of(u"\u05E9\u05DC\u05D5\u05DD abc \u05E2\u05D5\u05DC\u05DD "
                                      u"42 ok");
    const QString arabic = text_of(u"\u0645\u0631\u062D\u0628\u0627 (hello) "
                                   u"\u0661\u0662\u0663 world!");
    QTest::newRow("left to right, Home") << ltr_first << Qt::Key_Home;
    QTest::newRow("right to left, Home") << rtl_first << Qt::Key_Home;
    QTest::newRow("right to left, End") << rtl_first << Qt::Key_End;
    QTest::newRow("Arabic with brackets and digits, Home") << arabic << Qt::Key_Home;
    QTest::newRow("trailing blanks, right to left")
        << text_of(u"\u05E9\u05DC\u05D5\u05DD   ") << Qt::Key_Home;
    QTest::newRow("direction marks") << text_of(u"x\u200F\u05D0\u05D1\u200Ecd") << Qt::Key_Home;
    QTest::newRow("longer than the field, left to right, End")
        << QString(ltr_first + u' ').repeated(6) << Qt::Key_End;
    QTest::newRow("longer than the field, right to left, Home")
        << QString(rtl_first + u' ').repeated(6) << Qt::Key_Home;
    QTest::newRow("longer than the field, right to left, End")
        << QString(rtl_first + u' ').repeated(6) << Qt::Key_End;
}

void LineEditDifferenceTest::clicks_land_alike() {
    QFETCH(QString, text);
    QFETCH(Qt::Key, key);
    QVERIFY(show_both(text));
    fields::LineField* field = field_.get();
    QTest::keyClick(field, key);
    QTest::keyClick(line_edit_.get(), key);
    field->repaint();
    line_edit_->repaint();
    const int y = field->height() / 2;
    // Every pixel across: both sides of every change of direction, and of every character.
    QStringList differences;
    for (int x = 0; x < width; ++x) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseClick(line_edit_.get(), Qt::LeftButton, {}, QPoint(x, y));
        field->repaint();
        line_edit_->repaint();
        if (field->cursorPosition() != line_edit_->cursorPosition()) {
            differences.append(QStringLiteral("x %1: %2, line edit %3")
                                   .arg(x)
                                   .arg(field->cursorPosition())
                                   .arg(line_edit_->cursorPosition()));
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u"; ")));
}

void LineEditDifferenceTest::double_clicks_select_alike_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << "hello world  ";
    QTest::newRow("punctuation") << "foo.bar, (baz) don't";
    QTest::newRow("emoji and accents")
        << text_of(u"caf\u00E9 e\u0301t\u00E9 \U0001F44D\U0001F3FD ok");
    // Right to left, in one direction throughout: where the direction changes, a character's
    // box (between the cursor's places before and after it) isn't where its glyph is.
    QTest::newRow("right to left") << text_of(u"\u05E9\u05DC\u05D5\u05DD, "
                                              u"\u05E2\u05D5\u05DC\u05DD.\u05DE\u05D4");
    // Both directions: a character's box is where its glyph shows (characterRect), which next
    // to a change of direction isn't between the places before and after it.
    QTest::newRow("right to left, a word and a smiley") << text_of(u"\u05D0 ab \u263A");
    QTest::newRow("left to right, a Hebrew word")
        << text_of(u"abc \u05E9\u05DC\u05D5\u05DD, def 12");
    QTest::newRow("right to left, digits and brackets")
        << text_of(u"\u05E9\u05DC\u05D5\u05DD (ok) 42.");
}

void LineEditDifferenceTest::double_clicks_select_alike() {
    QFETCH(QString, text);
    QVERIFY(show_both(text));
    fields::LineField* field = field_.get();
    const int y = field->height() / 2;
    QStringList differences;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QRect box = field->characterRect(at);
        if (box.isEmpty() || text[at].isLowSurrogate()) {
            continue;
        }
        for (const int x : {box.left() + box.width() / 4, box.right() - box.width() / 4}) {
            QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(x, y));
            QTest::mouseDClick(line_edit_.get(), Qt::LeftButton, {}, QPoint(x, y));
            const qsizetype start = field->selectionStart();
            const qsizetype end = field->selectionEnd();
            const qsizetype qt_start = line_edit_->selectionStart();
            const qsizetype qt_end = qt_start + line_edit_->selectedText().size();
            // Click again after the triple-click time, so that no click makes a triple one.
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(width - 1, y), 1000);
            QTest::mouseClick(line_edit_.get(), Qt::LeftButton, {}, QPoint(width - 1, y), 1000);
            if (start == qt_start && end == qt_end) {
                continue;
            }
            // On purpose: the field selects what holds the character clicked, which the line
            // edit's selection then lacks.
            const bool on_purpose =
                !text[at].isSpace() && start <= at && at < end && !(qt_start <= at && at < qt_end);
            if (!on_purpose) {
                differences.append(QStringLiteral("character %1 at x %2: %3 to %4, line edit %5 "
                                                  "to %6")
                                       .arg(at)
                                       .arg(x)
                                       .arg(start)
                                       .arg(end)
                                       .arg(qt_start)
                                       .arg(qt_end));
            }
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u"; ")));
}

void LineEditDifferenceTest::key_runs_edit_alike_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("masked");
    // A few runs with each ctest; a long run takes its seeds from the environment, as
    // SEALWRIGHT_DIFFERENCE_SEEDS=FIRST-LAST (each seed a plain and a masked run of 300 steps).
    quint32 first = 1;
    quint32 last = 8;
    const QByteArray seeds = qgetenv("SEALWRIGHT_DIFFERENCE_SEEDS");
    if (!seeds.isEmpty()) {
        const QList<QByteArray> ends = seeds.split('-');
        bool first_read = false;
        bool last_read = false;
        first = ends.value(0).toUInt(&first_read);
        last = ends.value(ends.size() - 1).toUInt(&last_read);
        if (!first_read || !last_read || last < first) {
            QTest::qFail("SEALWRIGHT_DIFFERENCE_SEEDS is FIRST-LAST", __FILE__, __LINE__);
            return;
        }
    }
    for (quint32 seed = first; seed <= last; ++seed) {
        QTest::addRow("run %u", seed) << seed << false;
        QTest::addRow("masked run %u", seed) << seed << true;
    }
}

void LineEditDifferenceTest::key_runs_edit_alike() {
    QFETCH(quint32, seed);
    QFETCH(bool, masked);
    fields::LineField* field = field_.get();
    QLineEdit* line_edit = line_edit_.get();
    // A masked field beside a password line edit: they show the same as long as each character
    // is one code unit (the line edit shows a mask per code unit, on purpose; see above).
    field->setMasked(masked);
    line_edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    QVERIFY(show_both(QString()));
    // A run's pastes don't depend on what the runs before it copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

    // Typed pieces: letters, blanks, punctuation, another script, emoji with joiners and skin
    // tones, a letter with its accent, an accent alone, a zero-width non-joiner, a Hebrew
    // letter. A masked run types characters of one code unit each, and none written right to
    // left (on purpose; see above).
    QStringList pieces{"a", "b", "z", " ", " ", ".", "'", "-", ",", text_of(u"\u4E16")};
    if (!masked) {
        pieces << text_of(u"\u05D0") << text_of(u"\U0001F44D\U0001F3FD")
               << text_of(u"\U0001F469\u200D\U0001F467") << text_of(u"e\u0301")
               << text_of(u"\u200C") << text_of(u"\u0301");
    }
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    std::vector<Key> keys{
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Left, shift},
        {Qt::Key_Right, shift},
        {Qt::Key_Left, control},
        {Qt::Key_Right, control},
        {Qt::Key_Left, control | shift},
        {Qt::Key_Right, control | shift},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Home, shift},
        {Qt::Key_End, shift},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Backspace, control},
        {Qt::Key_Delete, control},
        {Qt::Key_A, control},
        {Qt::Key_C, control},
        {Qt::Key_X, control},
        {Qt::Key_V, control},
        // Backspace with other modifiers, as a line edit has them; Alt+Backspace is left out
        // where the platform makes it Undo, whose steps differ on purpose.
        {Qt::Key_Backspace, Qt::MetaModifier},
        {Qt::Key_Backspace, Qt::ShiftModifier},
        {Qt::Key_Backspace, control | shift},
        {Qt::Key_Backspace, control | Qt::AltModifier},
        {Qt::Key_Insert, control | shift},
        {Qt::Key_Insert, shift},
    };
    const bool alt_backspace_undoes = QKeySequence::keyBindings(QKeySequence::Undo)
                                          .contains(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    if (!alt_backspace_undoes) {
        keys.push_back({Qt::Key_Backspace, Qt::AltModifier});
    }
    QRandomGenerator random(seed);
    QStringList steps;
    for (int step = 0; step < 300; ++step) {
        const bool typing = random.bounded(5) < 2;
        if (typing) {
            const QString typed = pieces[random.bounded(int(pieces.size()))];
            steps.append(QStringLiteral("type %1").arg(typed));
            for (QWidget* widget :
                 {static_cast<QWidget*>(field), static_cast<QWidget*>(line_edit)}) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
                QCoreApplication::sendEvent(widget, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
                QCoreApplication::sendEvent(widget, &release);
            }
        } else {
            const Key key = keys[random.bounded(int(keys.size()))];
            // On purpose: Left and Right with a selection, and Ctrl+Backspace and Ctrl+Delete
            // with a selection (see above).
            const bool arrow = (key.key == Qt::Key_Left || key.key == Qt::Key_Right) &&
                               key.modifiers == Qt::NoModifier;
            const bool word_delete = (key.key == Qt::Key_Backspace || key.key == Qt::Key_Delete) &&
                                     key.modifiers.testFlag(Qt::ControlModifier);
            const bool added_word_delete = word_delete && key.modifiers != control;
            if ((field->hasSelectedText() && (arrow || word_delete)) ||
                (added_word_delete && field->cursorPosition() == 0)) {
                continue;
            }
            steps.append(QKeySequence(key.key | key.modifiers).toString());
            QTest::keyClick(field, key.key, key.modifiers);
            QTest::keyClick(line_edit, key.key, key.modifiers);
        }
        const QString ours = state_of(field->text(), field->cursorPosition(),
                                      field->selectionStart(), field->selectedText().size());
        const QString theirs =
            state_of(line_edit->text(), line_edit->cursorPosition(), line_edit->selectionStart(),
                     line_edit->selectedText().size());
        const qsizetype anchor = field->cursorPosition() == field->selectionStart()
                                     ? field->selectionEnd()
                                     : field->selectionStart();
        // The cursor stands inside a character only where the line edit's does too: right
        // after text typed before an accent or joiner that joined it, so that what is typed
        // next keeps its order. A selection's ends never do.
        const bool split_alike = ours == theirs && !field->hasSelectedText();
        if ((!is_whole(field->text(), field->cursorPosition()) && !split_alike) ||
            (field->hasSelectedText() && !is_whole(field->text(), anchor))) {
            QFAIL(qPrintable(
                QStringLiteral("after %1: a character is split: %2").arg(steps.join(u", "), ours)));
        }
        // On purpose: the line edit's cursor or selection lies inside a character, the field's
        // at that character's edge. The line edit is given the field's, and the run goes on.
        const qsizetype qt_anchor =
            !line_edit->hasSelectedText() ? line_edit->cursorPosition()
            : line_edit->cursorPosition() == line_edit->selectionStart()
                ? line_edit->selectionStart() + line_edit->selectedText().size()
                : line_edit->selectionStart();
        if (ours != theirs && field->text() == line_edit->text() &&
            (!is_whole(line_edit->text(), line_edit->cursorPosition()) ||
             !is_whole(line_edit->text(), qt_anchor))) {
            if (field->hasSelectedText()) {
                const bool cursor_first = field->cursorPosition() == field->selectionStart();
                const qsizetype length = field->selectionEnd() - field->selectionStart();
                line_edit->setSelection(cursor_first ? field->selectionEnd()
                                                     : field->selectionStart(),
                                        cursor_first ? -length : length);
            } else {
                line_edit->setCursorPosition(int(field->cursorPosition()));
            }
            continue;
        }
        if (ours != theirs) {
            QFAIL(
                qPrintable(QStringLiteral("after %1:\n  field     %2\n  line edit %3")
                               .arg(steps.mid(std::max<qsizetype>(0, steps.size() - 8)).join(u", "),
                                    ours, theirs)));
        }
    }
}

void LineEditDifferenceTest::keys_edit_alike_data() {
    QTest::addColumn<int>("selection_start"); // -1: the cursor at the end, nothing selected
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<QKeySequence>("keys");
    const QKeySequence undo(QKeySequence::Undo);
    const QKeySequence no_selection;
    QTest::newRow("Alt+Backspace") << -1 << 0 << QKeySequence(Qt::ALT | Qt::Key_Backspace);
    QTest::newRow("Meta+Backspace") << -1 << 0 << QKeySequence(Qt::META | Qt::Key_Backspace);
    QTest::newRow("Meta+Backspace over a selection")
        << 4 << 3 << QKeySequence(Qt::META | Qt::Key_Backspace);
    QTest::newRow("Ctrl+Shift+Backspace")
        << -1 << 0 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace);
    QTest::newRow("Ctrl+Alt+Backspace")
        << -1 << 0 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Backspace);
    QTest::newRow("Ctrl+Shift+Insert")
        << -1 << 0 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert);
    QTest::newRow("Ctrl+Shift+Insert over a selection")
        << 0 << 3 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert);
    // An undo of a word's deletion selects the word brought back.
    QTest::newRow("Ctrl+Backspace, undo")
        << -1 << 0 << QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_Backspace), undo[0]);
    QTest::newRow("Home, Ctrl+Delete, undo")
        << -1 << 0
        << QKeySequence(QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::CTRL | Qt::Key_Delete),
                        undo[0]);
    QTest::newRow("Backspace, undo")
        << -1 << 0 << QKeySequence(QKeyCombination(Qt::Key_Backspace), undo[0]);
    QTest::newRow("Delete over a selection, undo")
        << 4 << 3 << QKeySequence(QKeyCombination(Qt::Key_Delete), undo[0]);
}

void LineEditDifferenceTest::keys_edit_alike() {
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(QKeySequence, keys);
    QVERIFY(show_both(QStringLiteral("one two three")));
    fields::LineField* field = field_.get();
    QLineEdit* line_edit = line_edit_.get();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        clipboard->setText(QStringLiteral("primary"), QClipboard::Selection);
    }
    if (selection_start >= 0) {
        field->setSelection(selection_start, selection_length);
        line_edit->setSelection(selection_start, selection_length);
    }
    for (int i = 0; i < keys.count(); ++i) {
        QTest::keyClick(field, keys[i].key(), keys[i].keyboardModifiers());
        QTest::keyClick(line_edit, keys[i].key(), keys[i].keyboardModifiers());
    }
    QCOMPARE(state_of(field->text(), field->cursorPosition(), field->selectionStart(),
                      field->selectedText().size()),
             state_of(line_edit->text(), line_edit->cursorPosition(), line_edit->selectionStart(),
                      line_edit->selectedText().size()));
}

void LineEditDifferenceTest::masked_shows_as_password_mode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("seen"); // what the masked field shows
    QTest::addColumn<bool>("alike");   // and whether a password field shows the same
    const QKeySequence left(Qt::Key_Left);
    const QKeySequence select_left(Qt::SHIFT | Qt::Key_Left);
    QTest::newRow("letters, Left") << "secret" << QKeySequence(left[0], left[0])
                                   << "6 masks, caret at 4, selection -1+0" << true;
    QTest::newRow("letters, Shift+Left") << "secret" << QKeySequence(select_left[0], select_left[0])
                                         << "6 masks, caret at 4, selection 4+2" << true;
    QTest::newRow("letters, Ctrl+Left goes to the start")
        << "two words" << QKeySequence(Qt::CTRL | Qt::Key_Left)
        << "9 masks, caret at 0, selection -1+0" << true;
    QTest::newRow("letters, Ctrl+Shift+Left selects to the start")
        << "two words" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)
        << "9 masks, caret at 0, selection 0+9" << true;
    QTest::newRow("letters, Ctrl+Backspace takes everything before")
        << "two words"
        << QKeySequence(QKeyCombination(Qt::Key_Left),
                        QKeyCombination(Qt::CTRL | Qt::Key_Backspace))
        << "1 masks, caret at 0, selection -1+0" << true;
    QTest::newRow("letters, cut takes the selection")
        << "secret"
        << QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_A),
                        QKeyCombination(Qt::CTRL | Qt::Key_X))
        << "0 masks, caret at 0, selection -1+0" << true;
    QTest::newRow("letters, Shift+Delete takes the selection")
        << "secret" << QKeySequence(select_left[0], QKeyCombination(Qt::SHIFT | Qt::Key_Delete))
        << "5 masks, caret at 5, selection -1+0" << true;
    // On purpose: a password field shows a mask per code unit, and its caret steps into
    // characters; the masked field shows one a character, and its caret steps over them.
    const QString family = text_of(u"a\U0001F469\u200D\U0001F469\u200D\U0001F467e\u0301");
    QTest::newRow("emoji and accents, Left") << family << QKeySequence(left[0], left[0])
                                             << "3 masks, caret at 1, selection -1+0" << false;
    QTest::newRow("emoji and accents, Shift+Left")
        << family << QKeySequence(select_left[0]) << "3 masks, caret at 2, selection 2+1" << false;
    QTest::newRow("emoji and accents, Backspace takes the accent")
        << family << QKeySequence(Qt::Key_Backspace) << "3 masks, caret at 3, selection -1+0"
        << false;
    QTest::newRow("flags and skin tones, Left, Delete")
        << text_of(u"\U0001F1EB\U0001F1F7\U0001F44D\U0001F3FDx")
        << QKeySequence(left[0], left[0], QKeyCombination(Qt::Key_Delete))
        << "2 masks, caret at 1, selection -1+0" << false;
}

void LineEditDifferenceTest::masked_shows_as_password_mode() {
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, seen);
    QFETCH(bool, alike);
    fields::LineField* field = field_.get();
    QLineEdit* line_edit = line_edit_.get();
    field->setMasked(true);
    line_edit->setEchoMode(QLineEdit::Password);
    QVERIFY(show_both(text));
    for (int i = 0; i < keys.count(); ++i) {
        QTest::keyClick(field, keys[i].key(), keys[i].keyboardModifiers());
        QTest::keyClick(line_edit, keys[i].key(), keys[i].keyboardModifiers());
    }
    QCOMPARE(seen_masked(*field), seen);
    if (alike) {
        QCOMPARE(seen_password(*line_edit), seen);
    } else {
        QVERIFY(seen_password(*line_edit) != seen);
    }
}

namespace {

// How text reaches the field: typed on keys, composed by an input method and committed one
// character at a time, or typed and then replaced by an input method's commit.
enum class Entry { typed, composed, replacing };

// Enters text into widget as entry says.
void enter(QWidget* widget, Entry entry, const QString& text) {
    switch (entry) {
    case Entry::typed:
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
        }
        break;
    case Entry::composed:
        for (const QChar c : text) {
            QInputMethodEvent compose(QString(c), {});
            QCoreApplication::sendEvent(widget, &compose);
            QInputMethodEvent commit(QString(), {});
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &commit);
        }
        break;
    case Entry::replacing: {
        // A letter typed, then composed over and replaced by the text: the commit removes the
        // letter before the cursor.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        QCoreApplication::sendEvent(widget, &press);
        QInputMethodEvent compose(text, {});
        QCoreApplication::sendEvent(widget, &compose);
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(text, -1, 1);
        QCoreApplication::sendEvent(widget, &commit);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Entry)

void LineEditDifferenceTest::typed_text_keeps_its_order_data() {
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("text"); // the cursor at its start
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qsizetype>("cursor");
    // The first letter typed takes the accent or joiner after it; the cursor stays after the
    // letter, and the next one goes after it, before the accent.
    const QString accent_first = text_of(u"\u0301abc");
    for (const bool masked : {false, true}) {
        const char* mode = masked ? "masked" : "plain";
        QTest::addRow("%s: typed before an accent", mode)
            << masked << accent_first << Entry::typed << "xy" << text_of(u"xy\u0301abc")
            << qsizetype(2);
        QTest::addRow("%s: composed before an accent", mode)
            << masked << accent_first << Entry::composed << "xy" << text_of(u"xy\u0301abc")
            << qsizetype(2);
        QTest::addRow("%s: a commit that removes the letter before it", mode)
            << masked << accent_first << Entry::replacing << "xy" << text_of(u"xy\u0301abc")
            << qsizetype(2);
        QTest::addRow("%s: typed before a joiner", mode)
            << masked << text_of(u"\u200Dab") << Entry::typed << "xyz" << text_of(u"xyz\u200Dab")
            << qsizetype(3);
    }
}

void LineEditDifferenceTest::typed_text_keeps_its_order() {
    QFETCH(bool, masked);
    QFETCH(QString, text);
    QFETCH(Entry, entry);
    QFETCH(QString, entered);
    QFETCH(QString, expected);
    QFETCH(qsizetype, cursor);
    fields::LineField* field = field_.get();
    QLineEdit* line_edit = line_edit_.get();
    field->setMasked(masked);
    line_edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    QVERIFY(show_both(text));
    field->setCursorPosition(0);
    line_edit->setCursorPosition(0);
    enter(field, entry, entered);
    enter(line_edit, entry, entered);
    QCOMPARE(field->text(), expected);
    QCOMPARE(field->cursorPosition(), cursor);
    QCOMPARE(state_of(field->text(), field->cursorPosition(), field->selectionStart(),
                      field->selectedText().size()),
             state_of(line_edit->text(), line_edit->cursorPosition(), line_edit->selectionStart(),
                      line_edit->selectedText().size()));
}

namespace {

// Why a middle click pastes nothing.
enum class Nothing { read_only, empty_selection, too_long };

} // namespace

Q_DECLARE_METATYPE(Nothing)

void LineEditDifferenceTest::middle_click_that_pastes_nothing_data() {
    QTest::addColumn<Nothing>("nothing");
    QTest::newRow("read-only") << Nothing::read_only;
    QTest::newRow("empty primary selection") << Nothing::empty_selection;
    QTest::newRow("refused as too long") << Nothing::too_long;
}

// On purpose (see above): the field keeps its cursor and selection, the line edit moves the
// cursor to the click and drops the selection.
void LineEditDifferenceTest::middle_click_that_pastes_nothing() {
    QFETCH(Nothing, nothing);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("no primary selection on this platform");
    }
    fields::LineField* field = make_field(nothing == Nothing::too_long ? 8 : roomy);
    QLineEdit* line_edit = line_edit_.get();
    line_edit->setMaxLength(int(field->maxLength()));
    QVERIFY(show_both(QStringLiteral("one two")));
    field->setReadOnly(nothing == Nothing::read_only);
    line_edit->setReadOnly(nothing == Nothing::read_only);
    field->setSelection(4, 3);
    line_edit->setSelection(4, 3);
    if (nothing == Nothing::empty_selection) {
        clipboard->clear(QClipboard::Selection);
    } else {
        clipboard->setText(QStringLiteral("pasted"), QClipboard::Selection);
    }
    QVERIFY(QTest::qWaitFor([&] {
        return clipboard->text(QClipboard::Selection).isEmpty() ==
               (nothing == Nothing::empty_selection);
    }));
    const QPoint near_start(field->characterRect(1).center());
    QTest::mouseClick(field, Qt::MiddleButton, {}, near_start);
    QTest::mouseClick(line_edit, Qt::MiddleButton, {}, near_start);
    QCOMPARE(state_of(field->text(), field->cursorPosition(), field->selectionStart(),
                      field->selectedText().size()),
             state_of("one two", 7, 4, 3));
    QVERIFY(!line_edit->hasSelectedText());
    QVERIFY(line_edit->cursorPosition() != 7);
}

void LineEditDifferenceTest::keys_claimed_ahead_of_the_window_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("field_claims"); // where the platform binds it to an edit or move
    const auto bound = [](QKeySequence::StandardKey standard, QKeyCombination key) {
        return QKeySequence::keyBindings(standard).contains(QKeySequence(key));
    };
    QTest::newRow("Ctrl+Backspace") << (Qt::CTRL | Qt::Key_Backspace) << true;
    QTest::newRow("Ctrl+Delete") << (Qt::CTRL | Qt::Key_Delete) << true;
    QTest::newRow("Ctrl+D") << (Qt::CTRL | Qt::Key_D)
                            << bound(QKeySequence::Delete, Qt::CTRL | Qt::Key_D);
    QTest::newRow("Ctrl+Shift+A") << (Qt::CTRL | Qt::SHIFT | Qt::Key_A)
                                  << bound(QKeySequence::Deselect,
                                           Qt::CTRL | Qt::SHIFT | Qt::Key_A);
}

// On purpose (see above): the field claims its editing keys before a window shortcut of the
// same keys can take them; the line edit leaves them to the window.
void LineEditDifferenceTest::keys_claimed_ahead_of_the_window() {
    QFETCH(QKeyCombination, key);
    QFETCH(bool, field_claims);
    QVERIFY(show_both(QStringLiteral("one two")));
    QKeyEvent to_field(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
    to_field.ignore();
    QCoreApplication::sendEvent(field_.get(), &to_field);
    QKeyEvent to_line_edit(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
    to_line_edit.ignore();
    QCoreApplication::sendEvent(line_edit_.get(), &to_line_edit);
    QCOMPARE(to_field.isAccepted(), field_claims);
    QVERIFY(!to_line_edit.isAccepted());
}

SEALWRIGHT_TEST_CLASS(LineEditDifferenceTest)

#include "line_edit_difference_test.moc"
