// Copies of a plaintext: every way of copying from the fields that hold one, the Decrypt page's
// result and the Encrypt page's input, marks what it puts on the clipboard (keys, context menu,
// and assistive technology through the toolkit's accessibility bridge), and selecting there
// offers nothing as the primary selection. Tokens, made to be passed on, go as usual. The
// primary selection exists on X11 alone: the class runs again on a private X server, where
// those cases are not skipped.
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>

class SecretCopiesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void copies_of_a_plaintext_are_marked_data();
    void copies_of_a_plaintext_are_marked();
    void primary_selection_data();
    void primary_selection();
};

namespace {

const QString secret_mark = QStringLiteral("x-kde-passwordManagerHint");
const QString shown = QStringLiteral("Meet at the old mill");

// A way to copy from a field, or to select in it.
using Gesture = std::function<void(fields::LineField&)>;

void copy_by_menu(fields::LineField& field) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, field.rect().center(),
                           field.mapToGlobal(field.rect().center()));
    QCoreApplication::sendEvent(&field, &open);
    auto* menu = field.findChild<QMenu*>(QStringLiteral("line_field_menu"));
    QVERIFY(menu != nullptr);
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-copy")) {
            copy = action;
        }
    }
    QVERIFY(copy != nullptr && copy->isEnabled());
    copy->trigger();
    menu->close();
}

// What the toolkit's accessibility bridge does when assistive technology copies or cuts: it takes
// the range from the field's text interface, deletes it for a cut, and puts it on the clipboard
// itself, as plain text.
void copy_as_the_bridge_does(fields::LineField& field, int start, int end, bool cut) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(accessible != nullptr && accessible->textInterface() != nullptr);
    const QString part = accessible->textInterface()->text(start, end);
    if (cut) {
        accessible->editableTextInterface()->deleteText(start, end);
    }
    QGuiApplication::clipboard()->setText(part);
}

// The page's fields: whether each holds a plaintext, and whether it can be edited.
struct PageField {
    const char* name;
    const char* shown_name;
    bool plaintext;
    bool editable;
};
constexpr PageField page_fields[] = {
    {"decrypt_input_txt", "Decrypt input", false, true},
    {"decrypt_output_txt", "Decrypt result", true, false},
    {"encrypt_input_txt", "Encrypt input", true, true},
    {"encrypt_output_txt", "Encrypt result", false, false},
};

QPoint centre_of(const fields::LineField& field, qsizetype position) {
    return field.characterRect(position).center();
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

void SecretCopiesTest::copies_of_a_plaintext_are_marked_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Gesture>("copy");
    QTest::addColumn<bool>("marked");
    const Gesture ctrl_c = [](fields::LineField& field) {
        QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    };
    const Gesture ctrl_insert = [](fields::LineField& field) {
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ControlModifier);
    };
    const Gesture ctrl_x = [](fields::LineField& field) {
        QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    };
    const Gesture menu = copy_by_menu;
    const Gesture bridge_copy = [](fields::LineField& field) {
        copy_as_the_bridge_does(field, 8, 11, false);
    };
    const Gesture bridge_cut = [](fields::LineField& field) {
        copy_as_the_bridge_does(field, 8, 11, true);
    };
    for (const PageField& page_field : page_fields) {
        const char* name = page_field.shown_name;
        const bool marked = page_field.plaintext;
        QTest::addRow("%s, Ctrl+C", name) << page_field.name << ctrl_c << marked;
        QTest::addRow("%s, Ctrl+Insert", name) << page_field.name << ctrl_insert << marked;
        QTest::addRow("%s, context menu", name) << page_field.name << menu << marked;
        QTest::addRow("%s, assistive technology's copy", name)
            << page_field.name << bridge_copy << marked;
        if (page_field.editable) {
            QTest::addRow("%s, Ctrl+X", name) << page_field.name << ctrl_x << marked;
            QTest::addRow("%s, assistive technology's cut", name)
                << page_field.name << bridge_cut << marked;
        }
    }
}

void SecretCopiesTest::copies_of_a_plaintext_are_marked() {
    QFETCH(QString, name);
    QFETCH(Gesture, copy);
    QFETCH(bool, marked);
    fields::LineField* result = field(qPrintable(name));
    result->setText(shown);
    result->setEnabled(true);
    result->setSelection(8, 3); // "the"
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));

    copy(*result);
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied != nullptr);
    QCOMPARE(copied->text(), QStringLiteral("the"));
    QCOMPARE(copied->hasFormat(secret_mark), marked);
    QCOMPARE(copied->data(secret_mark), marked ? QByteArray("secret") : QByteArray());
}

void SecretCopiesTest::primary_selection_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Gesture>("select");
    // Whether the selection is offered as the primary selection.
    QTest::addColumn<bool>("offered");
    const Gesture select_all = [](fields::LineField& field) {
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    };
    const Gesture double_click = [](fields::LineField& field) {
        QTest::mouseDClick(&field, Qt::LeftButton, {}, centre_of(field, 14));
    };
    const Gesture drag = [](fields::LineField& field) {
        const int y = centre_of(field, 0).y();
        QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(field.characterRect(0).left(), y));
        QTest::mouseMove(&field, centre_of(field, 2));
        QTest::mouseRelease(&field, Qt::LeftButton, {}, centre_of(field, 4));
    };
    for (const PageField& page_field : page_fields) {
        const char* name = page_field.shown_name;
        const bool offered = !page_field.plaintext;
        QTest::addRow("%s, Ctrl+A", name) << page_field.name << select_all << offered;
        QTest::addRow("%s, double-click", name) << page_field.name << double_click << offered;
        QTest::addRow("%s, mouse selection", name) << page_field.name << drag << offered;
    }
}

void SecretCopiesTest::primary_selection() {
    QFETCH(QString, name);
    QFETCH(Gesture, select);
    QFETCH(bool, offered);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    fields::LineField* result = field(qPrintable(name));
    result->setText(shown);
    result->setEnabled(true);
    result->setCursorPosition(0);
    clipboard->setText(QStringLiteral("before"), QClipboard::Selection);

    select(*result);
    QVERIFY(result->hasSelectedText());
    // A plaintext's field leaves the primary selection as it was.
    QCOMPARE(clipboard->text(QClipboard::Selection),
             offered ? result->selectedText() : QStringLiteral("before"));
}

SEALWRIGHT_TEST_CLASS(SecretCopiesTest)

#include "secret_copies_test.moc"
