// The window as it first shows: its state, menu, fonts and layout, and the ways to end the program.
#include "tests/window/window_fixture.h"
#include "window/messages/field_limit.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

// Compares the freshly built window with literal expectations: texts, captions, sizes in pixels,
// font sizes and menu entries. Widgets are looked up by object name through the fixture, and most
// tests show the window and wait for its exposure before they measure, since geometry is settled
// by then. The layout tests turn widget positions into one ancestor's coordinates with rect_in,
// then recompute the expected rows, columns and margins from the measured sizes, so they don't
// depend on the font's exact metrics. Slots ending in _data fill the table that Qt Test runs the
// slot of the same name with, row by row. The last test runs the event loop itself to see that it
// ends.
class FirstStateTest : public WindowFixture {
    Q_OBJECT

private slots:
    void first_state();
    void menu_items();
    void fonts_data();
    void fonts();
    void page_grid_layout_data();
    void page_grid_layout();
    void only_the_notebook_grows();
    void bottom_strip_layout();
    void images_are_shown_reduced();
    void exit_routes_data();
    void exit_routes();
};

namespace {

// A widget's rectangle in the coordinates of one of its ancestors; an empty one at the origin
// when the widget isn't inside ancestor (a stand-in for a missing item).
QRect rect_in(const QWidget* ancestor, const QWidget* widget) {
    // mapTo needs a real ancestor, so the relation is checked first. A widget doesn't count as its
    // own ancestor, so passing the same widget twice gives the empty rectangle too.
    if (!ancestor->isAncestorOf(widget)) {
        return {};
    }
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

// Whether an item from start, size long, is centred in a cell from cell_start, cell_size long
// (half a pixel off where the spare room is odd).
bool centred(int start, int size, int cell_start, int cell_size) {
    // Both sides are doubled to stay in whole numbers. An item 4 long in a cell 11 long from 0 has
    // 7 to spare: starts 3 and 4 give -1 and 1 and pass, while start 5 gives 3 and fails.
    return std::abs(2 * (start - cell_start) + size - cell_size) <= 1;
}

} // namespace

// Goes through the window from the outside in: frame, notebook, fields, labels, buttons, images,
// and last the side effects of starting. The size check needs a screen with room for 640 x 480 and
// the window's frame.
void FirstStateTest::first_state() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    QCOMPARE(window_->objectName(), QStringLiteral("main_window"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Sealwright - Tarnvale"));
    QCOMPARE(window_->size(), QSize(640, 480));
    QVERIFY(!window_->windowIcon().isNull());

    auto* notebook = item<QTabWidget>("tab_control");
    QCOMPARE(notebook->count(), 2);
    QCOMPARE(notebook->tabText(0), QStringLiteral("Decrypt"));
    QCOMPARE(notebook->tabText(1), QStringLiteral("Encrypt"));
    // Each page in the area that scrolls it on a small screen.
    QVERIFY(notebook->widget(0)->isAncestorOf(item<QWidget>("tab1")));
    // isAncestorOf is false for the widget itself, so this also demands that the notebook holds a
    // wrapper around the page and not the page directly.
    QVERIFY(notebook->widget(1)->isAncestorOf(item<QWidget>("tab2")));
    QCOMPARE(notebook->currentIndex(), 0);

    for (const char* name : {"decrypt_input_txt", "encrypt_input_txt"}) {
        fields::LineField* input = field(name);
        QVERIFY2(input->text().isEmpty(), name);
        QVERIFY2(input->isEnabled() && !input->isReadOnly(), name);
        QCOMPARE(input->maxLength(), sealwright::max_field_length);
    }
    // The result fields start disabled and empty, but their limit is the same as that of the
    // inputs.
    for (const char* name : {"decrypt_output_txt", "encrypt_output_txt"}) {
        fields::LineField* output = field(name);
        QVERIFY2(output->text().isEmpty(), name);
        QVERIFY2(!output->isEnabled(), name);
        QCOMPARE(output->maxLength(), sealwright::max_field_length);
    }
    QCOMPARE(field("decrypt_input_txt")->accessibleName(), QStringLiteral("Token to decrypt"));
    QCOMPARE(field("decrypt_output_txt")->accessibleName(), QStringLiteral("Decrypted text"));
    QCOMPARE(field("encrypt_input_txt")->accessibleName(), QStringLiteral("Text to encrypt"));
    QCOMPARE(field("encrypt_output_txt")->accessibleName(), QStringLiteral("Encrypted token"));

    // The line breaks and the space after the first one belong to the expected text; the
    // comparison is exact.
    const std::pair<const char*, const char*> label_texts[] = {
        {"tablbl1", "Enter the encrypted string that you have\n in the text field below, and "
                    "press \"DeCrypt\""},
        {"tablbl2", "Enter some text in the text field below.\nPress \"EnCrypt\" to encrypt the "
                    "text."},
        {"decrypt_lbl", "\nResult:"},
        {"encrypt_lbl", "\nResult:"},
        {"lbl", "Sealwright\nVersion 0.1"},
    };
    for (const auto& [name, text] : label_texts) {
        auto* label = item<QLabel>(name);
        QCOMPARE(label->text(), QString::fromUtf8(text));
        // Tests the horizontal flag alone; a label may have whatever vertical alignment it likes.
        QVERIFY2(label->alignment() & Qt::AlignHCenter, name);
    }
    const std::pair<const char*, const char*> button_captions[] = {
        {"decrypt_input_btn", "Decrypt"},
        {"encrypt_input_btn", "Encrypt"},
        {"copy_decoded_clipboard_btn", "Copy to Clipboard"},
        {"copy_encoded_clipboard_btn", "Copy to Clipboard"},
        {"clear_btn", "Clear"},
        {"clear_btn2", "Clear"},
        {"btnExit", "Exit"},
    };
    for (const auto& [name, caption] : button_captions) {
        auto* button = item<QPushButton>(name);
        QCOMPARE(button->text(), QString::fromUtf8(caption));
        // Qt derives a button's shortcut from an ampersand in its caption, so an empty shortcut
        // also shows that the caption brought in no mnemonic.
        QVERIFY2(button->shortcut().isEmpty(), name);
    }

    QCOMPARE(item<QLabel>("logo_lbl")->pixmap().size(), QSize(21, 12));
    QCOMPARE(item<QLabel>("icon_lbl")->pixmap().size(), QSize(7, 6));

    // Start-up neither reads nor makes a key file, and says nothing.
    QVERIFY(!QFile::exists(QStringLiteral("crypter.key")));
    QVERIFY(dialogs_->shown.empty());
}

// Checks the menu by identity as well as by text: the actions found by object name must be the
// very ones in the menu, in this order. A new entry changes the count and the indexes below.
void FirstStateTest::menu_items() {
    auto* bar = item<QMenuBar>("menu");
    QCOMPARE(window_->menuBar(), bar);
    auto* menu = item<QMenu>("new_item");
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions().constFirst()->menu(), menu);
    QCOMPARE(menu->title(), QStringLiteral("&File"));
    QVERIFY(!menu->isTearOffEnabled());

    const QList<QAction*> actions = menu->actions();
    // The separator is an action too, so three commands and one separator make four.
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0], item<QAction>("keygen"));
    QCOMPARE(actions[0]->text(), QStringLiteral("&Generate New Key"));
    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2], item<QAction>("about"));
    QCOMPARE(actions[2]->text(), QStringLiteral("&About.."));
    QCOMPARE(actions[3], item<QAction>("quit"));
    QCOMPARE(actions[3]->text(), QStringLiteral("E&xit"));
    // The ampersands in the texts are menu mnemonics, which don't appear among an action's
    // shortcuts; what is ruled out here are key combinations such as Ctrl+Q.
    for (QAction* action : actions) {
        QVERIFY(action->shortcuts().isEmpty());
    }
}

// The widget's object name doubles as the row's name, so a failing row tells which widget has the
// wrong font.
void FirstStateTest::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("point_size");
    for (const char* name : {"tablbl1", "tablbl2"}) {
        QTest::newRow(name) << name << 12;
    }
    for (const char* name :
         {"decrypt_input_txt", "encrypt_input_txt", "decrypt_output_txt", "encrypt_output_txt"}) {
        QTest::newRow(name) << name << 14;
    }
    for (const char* name : {"decrypt_input_btn", "encrypt_input_btn", "copy_decoded_clipboard_btn",
                             "copy_encoded_clipboard_btn", "clear_btn", "clear_btn2", "btnExit",
                             "decrypt_lbl", "encrypt_lbl", "lbl"}) {
        QTest::newRow(name) << name << 16;
    }
}

// Looks at the font twice: first the size the widget asks for, then, through QFontInfo, what the
// system matched to it. The first can be right while the second isn't.
void FirstStateTest::fonts() {
    QFETCH(QString, name);
    QFETCH(int, point_size);
    auto* widget = item<QWidget>(qPrintable(name));
    QCOMPARE(widget->font().pointSize(), point_size);
    // The font that is really used, whichever family stood in, is bold at that size.
    const QFontInfo used(widget->font());
    QVERIFY2(used.bold(), qPrintable(used.family()));
    QCOMPARE(used.pointSize(), point_size);
}

// The order of the names is a contract with page_grid_layout, which reads them by position: 0 is
// the page, 1 its label, 2 the input, 3 the action button, 4 the result label, 5 the output, 6
// Copy and 7 Clear. Both rows must keep it.
void FirstStateTest::page_grid_layout_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Decrypt") << 0
                             << QStringList{"tab1",
                                            "tablbl1",
                                            "decrypt_input_txt",
                                            "decrypt_input_btn",
                                            "decrypt_lbl",
                                            "decrypt_output_txt",
                                            "copy_decoded_clipboard_btn",
                                            "clear_btn"};
    QTest::newRow("Encrypt") << 1
                             << QStringList{"tab2",
                                            "tablbl2",
                                            "encrypt_input_txt",
                                            "encrypt_input_btn",
                                            "encrypt_lbl",
                                            "encrypt_output_txt",
                                            "copy_encoded_clipboard_btn",
                                            "clear_btn2"};
}

void FirstStateTest::page_grid_layout() {
    QFETCH(int, index);
    QFETCH(QStringList, names);
    // The page under test is made current before the window is shown, since a notebook hides its
    // other pages and a hidden page's geometry isn't settled.
    item<QTabWidget>("tab_control")->setCurrentIndex(index);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    auto* page = item<QWidget>(qPrintable(names[0]));
    const auto at = [&](int i) {
        return rect_in(page, item<QWidget>(qPrintable(names[i])));
    };
    const QRect label = at(1), input = at(2), action = at(3), result_label = at(4), output = at(5),
                copy = at(6), clear = at(7);

    // Each item's cell carries the item's margins: horizontal, vertical.
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    QVERIFY(grid != nullptr);
    const struct {
        int row, column;
        QRect rect;
        int horizontal, vertical;
    } cells[] = {{0, 0, label, 1, 15},        {2, 0, input, 20, 0},  {2, 1, action, 0, 0},
                 {3, 0, result_label, 20, 0}, {4, 0, output, 20, 0}, {4, 1, copy, 0, 0},
                 {5, 0, clear, 0, 10}};
    for (const auto& cell : cells) {
        QLayoutItem* in_grid = grid->itemAtPosition(cell.row, cell.column);
        QVERIFY(in_grid != nullptr);
        // The hint of the cell's item must be the widget's real size plus its margin on both
        // sides. For the page's label, with margins 1 and 15, that is 2 wider and 30 taller than
        // the widget. It also shows that the widget was neither stretched nor squeezed.
        QCOMPARE(in_grid->sizeHint(),
                 cell.rect.size() + QSize(2 * cell.horizontal, 2 * cell.vertical));
    }
    for (int column = 0; column < 2; ++column) {
        QCOMPARE(grid->itemAtPosition(1, column), nullptr); // row 1 is empty
    }

    // Columns as wide as their widest item with its margins, starting at the page's left edge.
    const int column0 = std::max({label.width() + 2, input.width() + 40, result_label.width() + 40,
                                  output.width() + 40, clear.width()});
    // The buttons in this column have no horizontal margins, so their bare widths decide.
    const int column1 = std::max(action.width(), copy.width());
    // Margins are equal on both sides, so a widget centred with its margins is centred without
    // them too, and the bare rectangles can be tested.
    for (const QRect& rect : {label, input, result_label, output, clear}) {
        QVERIFY(centred(rect.left(), rect.width(), 0, column0));
    }
    // The second column's cell starts exactly at column0, so spacing between the columns would
    // fail here.
    for (const QRect& rect : {action, copy}) {
        QVERIFY(centred(rect.left(), rect.width(), column0, column1));
    }
    // Rows as tall as their tallest item with its margins, from the page's top edge; row 1 is
    // empty and takes no height.
    const int row0 = label.height() + 30;
    const int row2 = std::max(input.height(), action.height());
    const int row3 = result_label.height();
    const int row4 = std::max(output.height(), copy.height());
    // The label is the sole item of its row, so its top is just its upper margin; the 30 in row0
    // is that margin twice.
    QCOMPARE(label.top(), 15);
    // With a label 40 high, row0 is 70. If the button is 36 high and the input 30, row2 is 36 and
    // the input's top is expected at 70 + 3 = 73.
    for (const QRect& rect : {input, action}) {
        QVERIFY(centred(rect.top(), rect.height(), row0, row2));
    }
    QCOMPARE(result_label.top(), row0 + row2);
    for (const QRect& rect : {output, copy}) {
        QVERIFY(centred(rect.top(), rect.height(), row0 + row2 + row3, row4));
    }
    // The row tops add up without gaps, so this last check also catches vertical spacing anywhere
    // above; the 10 is Clear's own upper margin.
    QCOMPARE(clear.top(), row0 + row2 + row3 + row4 + 10);

    // The fields are 30 average characters of their font wide, plus their frame.
    const int characters =
        30 * QFontMetrics(field(qPrintable(names[2]))->font()).averageCharWidth();
    // The frame may take up to 16 pixels: at an average character width of 12, a field from 360 to
    // 376 wide passes.
    for (const QRect& rect : {input, output}) {
        QVERIFY2(rect.width() >= characters && rect.width() <= characters + 16,
                 qPrintable(QStringLiteral("%1 for %2").arg(rect.width()).arg(characters)));
    }
}

void FirstStateTest::only_the_notebook_grows() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* page = item<QWidget>("tab1");
    auto* notebook = item<QWidget>("tab_control");
    auto* strip = item<QWidget>("bottom_strip");
    // Called before and after the resize. The rectangles are relative to the page, so they compare
    // the items' places on the page, not on the screen.
    const auto page_items = [&] {
        QList<QRect> rects;
        for (const char* name : {"tablbl1", "decrypt_input_txt", "decrypt_input_btn", "decrypt_lbl",
                                 "decrypt_output_txt", "copy_decoded_clipboard_btn", "clear_btn"}) {
            rects.append(rect_in(page, item<QWidget>(name)));
        }
        return rects;
    };
    const QList<QRect> before = page_items();
    const QSize notebook_before = notebook->size();
    const int strip_height = strip->height();

    window_->resize(1000, 800);
    // The window system may answer a resize later, so the new size is waited for before anything
    // is compared.
    QTRY_COMPARE(window_->size(), QSize(1000, 800));
    // The growth from 640 x 480 to 1000 x 800 is 360 x 320, and the notebook must take the whole
    // of it. This relies on the window's first size being 640 x 480.
    QTRY_COMPARE(notebook->size(), notebook_before + QSize(360, 320));
    QCOMPARE(strip->height(), strip_height);
    QCOMPARE(page_items(), before);
}

void FirstStateTest::bottom_strip_layout() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* strip = item<QWidget>("bottom_strip");
    const QRect exit = rect_in(strip, item<QWidget>("btnExit"));
    const QRect name = rect_in(strip, item<QWidget>("lbl"));
    const QRect logo = rect_in(strip, item<QWidget>("logo_lbl"));
    const QRect icon = rect_in(strip, item<QWidget>("icon_lbl"));

    // Along the window's lower edge, right below the notebook.
    const QRect in_window = rect_in(window_.get(), strip);
    // QRect's bottom() and right() name the last pixel inside, one less than the edge; hence the
    // -1 here and the + 1 in the checks below.
    QCOMPARE(in_window.bottom(), window_->height() - 1);
    QCOMPARE(in_window.width(), window_->width());
    QCOMPARE(rect_in(window_.get(), item<QWidget>("tab_control")).bottom() + 1, in_window.top());

    // From the right: Exit 30 px from the edge, the name 30 px to its left.
    QCOMPARE(exit.right() + 1 + 30, strip->width());
    QCOMPARE(name.right() + 1 + 30, exit.left());
    // From the left: the logo 30 px from the edge, the icon 30 + 10 px to its right.
    QCOMPARE(logo.left(), 30);
    QCOMPARE(icon.left(), logo.right() + 1 + 30 + 10);
    // As tall as its tallest item with its margins, everything centred vertically.
    QCOMPARE(strip->height(),
             std::max({exit.height() + 40, name.height() + 20, logo.height(), icon.height()}));
    // The strip's height comes from Exit with 20 above and below, or the name with 10, or a bare
    // image. With Exit 36 and the name 50 high, that is max(76, 70) = 76, and the name's top is
    // expected at 13.
    for (const QRect& rect : {exit, name, logo, icon}) {
        QVERIFY(centred(rect.top(), rect.height(), 0, strip->height()));
    }
}

void FirstStateTest::images_are_shown_reduced() {
    const sealwright::Resources resources = test_resources();
    // Pixmaps keep their pixels premultiplied.
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    // QImage's comparison also takes the format into account, so both sides are converted to the
    // same one; converting just one could fail on equal pictures.
    QCOMPARE(item<QLabel>("logo_lbl")->pixmap().toImage().convertToFormat(format),
             resources.logo_fit.convertToFormat(format));
    QCOMPARE(item<QLabel>("icon_lbl")->pixmap().toImage().convertToFormat(format),
             resources.icon_fit.convertToFormat(format));
}

// The values must match the strings that exit_routes compares with; one it doesn't know would run
// as the window frame's close.
void FirstStateTest::exit_routes_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("File menu, Exit") << "menu";
    QTest::newRow("Exit button") << "button";
    QTest::newRow("window frame's close") << "frame";
}

void FirstStateTest::exit_routes() {
    QFETCH(QString, route);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    // Queued with no delay so that it runs inside exec() below. Asking the application to quit
    // before its loop runs has no effect, and exec() would then go on waiting.
    QTimer::singleShot(0, window_.get(), [&] {
        if (route == QLatin1String("menu")) {
            item<QAction>("quit")->trigger();
        } else if (route == QLatin1String("button")) {
            press("btnExit");
        } else {
            window_->windowHandle()->close(); // as the window manager asks
        }
    });
    QTimer give_up;
    give_up.setSingleShot(true);
    // Turns a route that doesn't end the program into a failure rather than a hang: after ten
    // seconds the loop ends with 99, which the comparison with 0 reports. The timer is local, so
    // it's gone before the next row starts.
    connect(&give_up, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    give_up.start(10000);

    // Returns once the route has ended the loop; the exit code must be that of a normal end, and
    // the checks after it see the window hidden and no dialog shown on the way.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window_->isVisible());
    QVERIFY(dialogs_->shown.empty());
}

SEALWRIGHT_TEST_CLASS(FirstStateTest)

#include "first_state_test.moc"
