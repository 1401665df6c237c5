// Copies of a decrypted text: every way of copying from the Decrypt page's result field marks
// what it puts on the clipboard, and selecting there offers nothing as the primary selection.
// The Encrypt page's token, made to be passed on, goes as usual. The primary selection exists
// on X11 alone: the class runs again on a private X server, where those cases are not skipped.
#include "tests/window/window_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>

class SecretCopiesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void copies_of_a_decrypted_text_are_marked_data();
    void copies_of_a_decrypted_text_are_marked();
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

QPoint centre_of(const fields::LineField& field, qsizetype position) {
    return field.characterRect(position).center();
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

void SecretCopiesTest::copies_of_a_decrypted_text_are_marked_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<Gesture>("copy");
    QTest::addColumn<bool>("marked");
    const Gesture ctrl_c = [](fields::LineField& field) {
        QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    };
    const Gesture ctrl_insert = [](fields::LineField& field) {
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ControlModifier);
    };
    const Gesture menu = copy_by_menu;
    for (const bool decrypt : {true, false}) {
        const char* page = decrypt ? "Decrypt page" : "Encrypt page";
        const char* output = decrypt ? "decrypt_output_txt" : "encrypt_output_txt";
        QTest::addRow("%s, Ctrl+C", page) << output << ctrl_c << decrypt;
        QTest::addRow("%s, Ctrl+Insert", page) << output << ctrl_insert << decrypt;
        QTest::addRow("%s, context menu", page) << output << menu << decrypt;
    }
}

void SecretCopiesTest::copies_of_a_decrypted_text_are_marked() {
    QFETCH(QString, output);
    QFETCH(Gesture, copy);
    QFETCH(bool, marked);
    fields::LineField* result = field(qPrintable(output));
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
    QTest::addColumn<QString>("output");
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
    for (const bool decrypt : {true, false}) {
        const char* page = decrypt ? "Decrypt page" : "Encrypt page";
        const char* output = decrypt ? "decrypt_output_txt" : "encrypt_output_txt";
        QTest::addRow("%s, Ctrl+A", page) << output << select_all << !decrypt;
        QTest::addRow("%s, double-click", page) << output << double_click << !decrypt;
        QTest::addRow("%s, mouse selection", page) << output << drag << !decrypt;
    }
}

void SecretCopiesTest::primary_selection() {
    QFETCH(QString, output);
    QFETCH(Gesture, select);
    QFETCH(bool, offered);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no primary selection");
    }
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    fields::LineField* result = field(qPrintable(output));
    result->setText(shown);
    result->setEnabled(true);
    result->setCursorPosition(0);
    clipboard->setText(QStringLiteral("before"), QClipboard::Selection);

    select(*result);
    QVERIFY(result->hasSelectedText());
    // The Decrypt page's result leaves the primary selection as it was.
    QCOMPARE(clipboard->text(QClipboard::Selection),
             offered ? result->selectedText() : QStringLiteral("before"));
}

SEALWRIGHT_TEST_CLASS(SecretCopiesTest)

#include "secret_copies_test.moc"
