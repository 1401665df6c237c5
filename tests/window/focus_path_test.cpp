// Where the focus goes, and what a screen reader is told of it, when the notebook changes its page
// from the keyboard, and when the toolkit's bridge to screen readers comes up after the window
// was shown.
#include "tests/window/heard_events.h"
#include "tests/window/window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <vector>

class FocusPathTest : public WindowFixture {
    Q_OBJECT

private slots:
    void page_change_passes_no_other_item_data();
    void page_change_passes_no_other_item();
    void page_change_tells_the_focus_again_data();
    void page_change_tells_the_focus_again();
    void selection_is_told_after_the_focus_data();
    void selection_is_told_after_the_focus();
    void bridge_start_tells_the_focus_data();
    void bridge_start_tells_the_focus();

private:
    bool show_active();
};

bool FocusPathTest::show_active() {
    window_->show();
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
}

void FocusPathTest::page_change_passes_no_other_item_data() {
    QTest::addColumn<int>("from_page");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<QString>("to");
    const auto forward = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto back = Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    // The page's last item before Exit in the focus chain, and its first.
    QTest::newRow("Encrypt's Copy, Ctrl+Tab")
        << 1 << "copy_encoded_clipboard_btn" << forward << "decrypt_input_txt";
    QTest::newRow("Encrypt's Clear, Ctrl+Tab")
        << 1 << "clear_btn2" << forward << "decrypt_input_txt";
    QTest::newRow("Decrypt's Clear, Ctrl+Shift+Tab")
        << 0 << "clear_btn" << back << "encrypt_input_txt";
    QTest::newRow("Decrypt's input, Ctrl+Tab")
        << 0 << "decrypt_input_txt" << forward << "encrypt_input_txt";
}

// Ctrl+Tab from an item of one page: the focus goes straight to the other page's input field and
// passes through no item on the way (the Exit button, next in the focus chain, least of all), and
// the last focus a screen reader is told of, once the change is done, is that field's.
void FocusPathTest::page_change_passes_no_other_item() {
    QFETCH(int, from_page);
    QFETCH(QString, from);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(QString, to);
    QVERIFY(show_active());
    auto* notebook = item<QTabWidget>("tab_control");
    notebook->setCurrentIndex(from_page);
    QWidget* start = item<QWidget>(qPrintable(from));
    start->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(start->hasFocus());

    std::vector<QWidget*> focused;
    const auto connection = connect(qApp, &QApplication::focusChanged,
                                    [&focused](QWidget*, QWidget* now) { focused.push_back(now); });
    const HeardEvents heard;
    QTest::keyClick(start, Qt::Key_Tab, keys);
    QApplication::processEvents();
    disconnect(connection);

    QCOMPARE(notebook->currentIndex(), 1 - from_page);
    QWidget* target = field(qPrintable(to));
    QVERIFY(target->hasFocus());
    for (QWidget* now : focused) {
        QVERIFY2(now == nullptr || now == target, qPrintable(now->objectName()));
    }
    if (!HeardEvents::hearing()) {
        return; // the focus told is checked where a bridge tells it
    }
    const HeardEvent* last_focus = nullptr;
    for (const HeardEvent& event : heard.events()) {
        if (event.type == QAccessible::Focus) {
            last_focus = &event;
        }
    }
    QVERIFY(last_focus != nullptr);
    QCOMPARE(last_focus->object.data(), target);
}

void FocusPathTest::page_change_tells_the_focus_again_data() {
    QTest::addColumn<QString>("moved_to");
    QTest::newRow("the focus stays in the field") << "";
    QTest::newRow("the focus moves on at once to the page's button") << "decrypt_input_btn";
}

// After Ctrl+Tab, the page tab's selection is told before the focus in the new page; a screen
// reader that handles focus events first hears the selection last. The field that has the focus
// is told again, late enough for such a screen reader to have come to the selection, and only
// while the field keeps the focus: once it has moved on, the field is never told again.
void FocusPathTest::page_change_tells_the_focus_again() {
    QFETCH(QString, moved_to);
    QVERIFY(show_active());
    auto* notebook = item<QTabWidget>("tab_control");
    notebook->setCurrentIndex(1);
    QWidget* start = item<QWidget>("copy_encoded_clipboard_btn");
    start->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(start->hasFocus());
    HeardEvents heard;
    if (!HeardEvents::hearing()) {
        QSKIP("no accessibility bridge on this platform: run on X11 with an accessibility bus");
    }
    QWidget* target = field("decrypt_input_txt");
    QTest::keyClick(start, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(target->hasFocus());
    // The tab's selection is told, and the field's focus after it.
    const auto selection = std::find_if(
        heard.events().begin(), heard.events().end(), [notebook](const HeardEvent& event) {
            return event.type == QAccessible::Selection && event.object != nullptr &&
                   notebook->isAncestorOf(qobject_cast<QWidget*>(event.object.data()));
        });
    QVERIFY(selection != heard.events().end());
    QVERIFY(std::any_of(selection, heard.events().end(), [target](const HeardEvent& event) {
        return event.type == QAccessible::Focus && event.object == target;
    }));

    QWidget* focus = target;
    if (!moved_to.isEmpty()) {
        focus = item<QWidget>(qPrintable(moved_to));
        QTest::keyClick(target, Qt::Key_Tab);
        QVERIFY(focus->hasFocus());
    }
    // What is told from a moment after the change on: a screen reader has handled the selection
    // by then.
    QTest::qWait(300);
    heard.clear();
    QTest::qWait(3000);
    int told_again = 0;
    for (const HeardEvent& event : heard.events()) {
        if (event.type == QAccessible::Focus) {
            QCOMPARE(event.object.data(), focus);
            ++told_again;
        }
    }
    QCOMPARE(told_again > 0, moved_to.isEmpty());
}

void FocusPathTest::selection_is_told_after_the_focus_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<QString>("to");
    QTest::newRow("Shift+Tab back to the input")
        << "encrypt_input_btn" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "encrypt_input_txt";
    QTest::newRow("Tab on to the result")
        << "encrypt_input_btn" << Qt::KeyboardModifiers() << "encrypt_output_txt";
}

// A field that takes the focus from the keyboard selects its text: screen readers are told the
// focus first and the selection after it, so that one that reads the field with its selection
// reads it once, not the selection before the field.
void FocusPathTest::selection_is_told_after_the_focus() {
    QFETCH(QString, from);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(QString, to);
    QVERIFY(show_active());
    item<QTabWidget>("tab_control")->setCurrentIndex(1);
    auto* target = field(qPrintable(to));
    target->setText(QStringLiteral("hello world"));
    target->setEnabled(true);
    QWidget* start = item<QWidget>(qPrintable(from));
    start->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(start->hasFocus());
    HeardEvents heard;
    if (!HeardEvents::hearing()) {
        QSKIP("no accessibility bridge on this platform: run on X11 with an accessibility bus");
    }
    QTest::keyClick(start, Qt::Key_Tab, keys);
    QVERIFY(target->hasFocus());
    QVERIFY(target->hasSelectedText());
    QApplication::processEvents();
    const auto& events = heard.events();
    const auto is = [target](QAccessible::Event type) {
        return [target, type](const HeardEvent& event) {
            return event.type == type && event.object == target;
        };
    };
    const auto focus = std::find_if(events.begin(), events.end(), is(QAccessible::Focus));
    const auto selection =
        std::find_if(events.begin(), events.end(), is(QAccessible::TextSelectionChanged));
    QVERIFY(focus != events.end());
    QVERIFY(selection != events.end());
    QVERIFY(focus < selection);
}

void FocusPathTest::bridge_start_tells_the_focus_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("a field") << "encrypt_input_txt";
    QTest::newRow("a button") << "btnExit";
    QTest::newRow("nothing") << "";
}

// The bridge comes up while the window is shown and active: the screen reader is told the focus,
// on the focused item or, where nothing has the focus, on the window, and on nothing else.
void FocusPathTest::bridge_start_tells_the_focus() {
    QFETCH(QString, focused);
    QVERIFY(show_active());
    QObject* told = window_.get();
    if (!focused.isEmpty()) {
        QWidget* widget = item<QWidget>(qPrintable(focused));
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(widget->hasFocus());
        told = widget;
    } else if (QWidget* focus = QApplication::focusWidget()) {
        focus->clearFocus();
        QVERIFY(QApplication::focusWidget() == nullptr);
    }
    const HeardEvents heard; // the bridge comes up
    if (!HeardEvents::hearing()) {
        QSKIP("no accessibility bridge on this platform: run on X11 with an accessibility bus");
    }
    QApplication::processEvents();
    int focus_events = 0;
    for (const HeardEvent& event : heard.events()) {
        if (event.type == QAccessible::Focus) {
            QCOMPARE(event.object.data(), told);
            ++focus_events;
        }
    }
    QVERIFY(focus_events >= 1);
}

SEALWRIGHT_TEST_CLASS(FocusPathTest)

#include "focus_path_test.moc"
