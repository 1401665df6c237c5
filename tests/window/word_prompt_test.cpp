// The word prompt's masked field and strength hint: what it shows, what it gives to assistive
// technology and the clipboard, and the words it takes.
#include "fields/line_field.h"
#include "tests/window/window_fixture.h"
#include "window/messages/field_limit.h"
#include "window/word_prompt/word_prompt.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

class WordPromptTest : public WindowFixture {
    Q_OBJECT

private slots:
    void shows_one_mask_per_character_data();
    void shows_one_mask_per_character();
    void assistive_technology_gets_no_character();
    void clipboard_and_selection_get_nothing();
    void word_up_to_the_limit_data();
    void word_up_to_the_limit();
    void hint_follows_the_word_data();
    void hint_follows_the_word();
    void word_is_taken_whole_and_the_field_left_empty();
};

namespace {

using fields::LineField;

const QString pasted_word = QStringLiteral("Tr4nsit-Gl4cier-Oboe-Muffin-Lantern-Sway");

// What a field of 300 x its height shows of text, masked or not, without the focus (so without
// the cursor).
QImage shown(const QString& text, bool masked) {
    LineField field(100);
    field.setMasked(masked);
    field.resize(300, field.sizeHint().height());
    field.setText(text);
    return field.grab().toImage();
}

// A prompt of its own, not shown modally, with its parts.
struct Prompt {
    explicit Prompt(sealwright::Dialogs& dialogs)
        : prompt(std::make_unique<sealwright::WordPrompt>(
              QStringLiteral("Secret Key"), QStringLiteral("Enter a personal Key"), dialogs)),
          field(prompt->findChild<LineField*>(QStringLiteral("word_field"))),
          hint(prompt->findChild<QLabel*>(QStringLiteral("word_strength"))) {}

    std::unique_ptr<sealwright::WordPrompt> prompt;
    LineField* field;
    QLabel* hint;
};

// What assistive technology is told while the handler is installed: the texts of every text
// event, and every name and description that changed.
struct Heard {
    static inline std::vector<QString> changes;      // inserted, removed and replaced texts
    static inline std::vector<QString> descriptions; // names and descriptions

    static void handler(QAccessibleEvent* event) {
        switch (event->type()) {
        case QAccessible::TextInserted:
            changes.push_back(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
            break;
        case QAccessible::TextRemoved:
            changes.push_back(static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
            break;
        case QAccessible::TextUpdated: {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            changes.push_back(update->textRemoved());
            changes.push_back(update->textInserted());
            break;
        }
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
            if (QAccessibleInterface* changed = event->accessibleInterface()) {
                descriptions.push_back(changed->text(QAccessible::Name));
                descriptions.push_back(changed->text(QAccessible::Description));
            }
            break;
        default:
            break;
        }
    }
};

// Listens as a screen reader does for as long as it lives.
class Listening {
public:
    Listening() : previous_(QAccessible::installUpdateHandler(&Heard::handler)) {
        Heard::changes.clear();
        Heard::descriptions.clear();
        QAccessible::setActive(true);
    }
    ~Listening() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous_);
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

bool only_masks(const QString& text, QChar mask) {
    return std::all_of(text.begin(), text.end(), [mask](QChar c) { return c == mask; });
}

} // namespace

void WordPromptTest::shows_one_mask_per_character_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("alike");
    QTest::addColumn<QString>("unlike");
    QTest::newRow("letters") << QStringLiteral("abc") << QStringLiteral("xyz")
                             << QStringLiteral("xy");
    QTest::newRow("letter with an accent of its own")
        << QString::fromUtf8("e\u0301") << QStringLiteral("a") << QStringLiteral("ab");
    QTest::newRow("emoji with skin tone")
        << QString::fromUtf8("\U0001F44D\U0001F3FD") << QStringLiteral("a") << QStringLiteral("ab");
    QTest::newRow("flag") << QString::fromUtf8("\U0001F1E9\U0001F1EA") << QStringLiteral("a")
                          << QStringLiteral("ab");
    QTest::newRow("right-to-left")
        << QString::fromUtf8("שלום") << QStringLiteral("abcd") << QStringLiteral("abc");
}

void WordPromptTest::shows_one_mask_per_character() {
    QFETCH(QString, word);
    QFETCH(QString, alike);
    QFETCH(QString, unlike);
    QCOMPARE(shown(word, true), shown(alike, true));
    QVERIFY(shown(word, true) != shown(unlike, true));
    // Unmasked, the same field shows the characters themselves.
    QVERIFY(shown(word, false) != shown(alike, false));
}

void WordPromptTest::assistive_technology_gets_no_character() {
    QGuiApplication::clipboard()->setText(pasted_word);
    Prompt prompt(*dialogs_);
    prompt.prompt->show();
    QVERIFY(QTest::qWaitForWindowExposed(prompt.prompt.get()));
    const QChar mask = prompt.field->maskCharacter();
    {
        const Listening listening;
        // A platform with an accessibility bridge turns it on once the bus has answered. Qt's
        // offscreen platform has none, and tells assistive technology nothing: ctest runs this
        // test again on a virtual X display with an accessibility bus of its own.
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
            !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000)) {
            QSKIP("no accessibility bridge on this platform");
        }
        QTest::keyClicks(prompt.field, QStringLiteral("hunter2"));
        QTest::keyClick(prompt.field, Qt::Key_Backspace);
        QTest::keyClicks(prompt.field, QStringLiteral("2"));
        QTest::keySequence(prompt.field, QKeySequence::Paste);
        QTest::keySequence(prompt.field, QKeySequence::SelectAll);
        QTest::keyClicks(prompt.field, QStringLiteral("x")); // replaces the selection
        QTest::keySequence(prompt.field, QKeySequence::Paste);
        QCOMPARE(prompt.field->text(), QStringLiteral("x") + pasted_word);

        // Typing, Backspace, the pastes and the replaced selection were all told, in masks.
        QVERIFY2(Heard::changes.size() >= 10, qPrintable(QString::number(Heard::changes.size())));
        for (const QString& change : Heard::changes) {
            QVERIFY2(!change.isEmpty() && only_masks(change, mask), qPrintable(change));
        }
        // The hint changed the description with each key: never with a part of the word.
        QVERIFY(!Heard::descriptions.empty());
        for (const QString& description : Heard::descriptions) {
            for (const QString& part :
                 {QStringLiteral("hunter"), QStringLiteral("Gl4cier"), QStringLiteral("Lantern")}) {
                QVERIFY2(!description.contains(part, Qt::CaseInsensitive), qPrintable(description));
            }
        }
    }

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(prompt.field);
    QVERIFY(accessible->state().passwordEdit);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Enter a personal Key"));
    QCOMPARE(accessible->text(QAccessible::Description), prompt.hint->text());
    const QString value = accessible->text(QAccessible::Value);
    QCOMPARE(value.size(), prompt.field->text().size());
    QVERIFY(only_masks(value, mask));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QVERIFY(only_masks(text->text(0, text->characterCount()), mask));
    // Its one line is its masks, read for the count when the focus comes back; no smaller unit
    // is told.
    int line_start = -1;
    int line_end = -1;
    const QString line = text->textAtOffset(3, QAccessible::LineBoundary, &line_start, &line_end);
    QCOMPARE(line.size(), value.size());
    QVERIFY(only_masks(line, mask));
    for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        int start = 0;
        int end = 0;
        if (boundary != QAccessible::LineBoundary) {
            QVERIFY(text->textAtOffset(3, boundary, &start, &end).isEmpty());
        }
        QVERIFY(text->textBeforeOffset(3, boundary, &start, &end).isEmpty());
        QVERIFY(text->textAfterOffset(3, boundary, &start, &end).isEmpty());
    }
    // Nor does an input method learn of it.
    QVERIFY(prompt.field->inputMethodQuery(Qt::ImSurroundingText).toString().isEmpty());
    QVERIFY(prompt.field->inputMethodHints().testFlag(Qt::ImhHiddenText));
}

void WordPromptTest::clipboard_and_selection_get_nothing() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString before = QStringLiteral("held before");
    clipboard->setText(before);
    if (clipboard->supportsSelection()) {
        clipboard->setText(before, QClipboard::Selection);
    }
    Prompt prompt(*dialogs_);
    prompt.prompt->show();
    QVERIFY(QTest::qWaitForWindowExposed(prompt.prompt.get()));
    QTest::keyClicks(prompt.field, QStringLiteral("hunter2"));

    QTest::keySequence(prompt.field, QKeySequence::SelectAll);
    QTest::keySequence(prompt.field, QKeySequence::Copy);
    prompt.field->copy();
    // Cut takes the selection away, as in a password field, and copies nothing.
    QTest::keySequence(prompt.field, QKeySequence::Cut);
    QCOMPARE(prompt.field->text(), QString());
    QCOMPARE(clipboard->text(), before);
    QTest::keyClicks(prompt.field, QStringLiteral("hunter2"));
    // Selecting with the mouse, by double click or dragging across it.
    const QPoint middle = prompt.field->rect().center();
    QTest::mouseDClick(prompt.field, Qt::LeftButton, {}, middle);
    QTest::mousePress(prompt.field, Qt::LeftButton, {}, QPoint(2, middle.y()));
    QTest::mouseMove(prompt.field, QPoint(prompt.field->width() - 2, middle.y()));
    QTest::mouseRelease(prompt.field, Qt::LeftButton, {},
                        QPoint(prompt.field->width() - 2, middle.y()));
    QCOMPARE(clipboard->text(), before);
    if (clipboard->supportsSelection()) {
        QCOMPARE(clipboard->text(QClipboard::Selection), before);
    }
    // A double click selects the whole word: where its words end is not shown.
    QTest::mouseDClick(prompt.field, Qt::LeftButton, {}, QPoint(4, middle.y()));
    QCOMPARE(prompt.field->selectedText().size(), prompt.field->text().size());

    // The context menu offers neither Cut nor Copy.
    prompt.field->selectAll();
    QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, middle,
                                 prompt.field->mapToGlobal(middle));
    QApplication::sendEvent(prompt.field, &menu_event);
    auto* menu = prompt.field->findChild<QMenu*>(QStringLiteral("line_field_menu"));
    QVERIFY(menu != nullptr);
    for (const char* name : {"edit-cut", "edit-copy"}) {
        auto* action = menu->findChild<QAction*>(QLatin1String(name));
        QVERIFY(action != nullptr);
        QVERIFY(!action->isEnabled());
    }
    menu->close();
}

void WordPromptTest::word_up_to_the_limit_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("just under the limit") << sealwright::max_field_length - 1 << true;
    QTest::newRow("at the limit") << sealwright::max_field_length << true;
    QTest::newRow("just over the limit") << sealwright::max_field_length + 1 << false;
}

void WordPromptTest::word_up_to_the_limit() {
    QFETCH(qsizetype, size);
    QFETCH(bool, taken);
    Prompt prompt(*dialogs_);
    QTest::keyClicks(prompt.field, QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QString(size, QLatin1Char('w')));
    QTest::keySequence(prompt.field, QKeySequence::SelectAll);
    QTest::keySequence(prompt.field, QKeySequence::Paste);

    if (taken) {
        QVERIFY(dialogs_->shown.empty());
        QCOMPARE(prompt.field->text().size(), size);
        const QString word = prompt.prompt->take_word();
        QCOMPARE(word.size(), size);
        QVERIFY(prompt.field->text().isEmpty());
    } else {
        QCOMPARE(dialogs_->shown.size(), 1u);
        QCOMPARE(dialogs_->shown[0].kind, DialogKind::error);
        QCOMPARE(dialogs_->shown[0].title, QStringLiteral("Too Long"));
        QCOMPARE(prompt.field->text(), QStringLiteral("ab")); // it keeps what it had
    }
}

void WordPromptTest::hint_follows_the_word_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("rating");
    QTest::newRow("password") << QStringLiteral("password") << QStringLiteral("very weak");
    QTest::newRow("six random words") << QStringLiteral("maybe mossy ascend gravity plural shine")
                                      << QStringLiteral("very strong");
}

void WordPromptTest::hint_follows_the_word() {
    QFETCH(QString, word);
    QFETCH(QString, rating);
    Prompt prompt(*dialogs_);
    QVERIFY(prompt.hint->text().isEmpty());
    QTest::keyClicks(prompt.field, word);
    QVERIFY2(prompt.hint->text().startsWith(QStringLiteral("Strength: ") + rating + u'\n'),
             qPrintable(prompt.hint->text()));
    QVERIFY(
        prompt.hint->text().contains(QStringLiteral("Time to guess it with one graphics card: ")));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(prompt.field);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Description), prompt.hint->text());
    // Emptied again, the hint goes.
    QTest::keySequence(prompt.field, QKeySequence::SelectAll);
    QTest::keyClick(prompt.field, Qt::Key_Backspace);
    QVERIFY(prompt.hint->text().isEmpty());
    QVERIFY(accessible->text(QAccessible::Description).isEmpty());
}

void WordPromptTest::word_is_taken_whole_and_the_field_left_empty() {
    Prompt prompt(*dialogs_);
    const QString word = QString::fromUtf8("  Grüße, 世界 🙂  ");
    QGuiApplication::clipboard()->setText(word);
    QTest::keySequence(prompt.field, QKeySequence::Paste);
    // No undo brings back a word in a masked field once it is gone.
    QTest::keySequence(prompt.field, QKeySequence::SelectAll);
    QTest::keyClick(prompt.field, Qt::Key_Backspace);
    QTest::keySequence(prompt.field, QKeySequence::Undo);
    QVERIFY(prompt.field->text().isEmpty());
    QTest::keySequence(prompt.field, QKeySequence::Paste);
    QCOMPARE(prompt.prompt->take_word(), word);
    QVERIFY(prompt.field->text().isEmpty());
    QCOMPARE(prompt.field->cursorPosition(), 0);
}

SEALWRIGHT_TEST_CLASS(WordPromptTest)

#include "word_prompt_test.moc"
