#include "window/main_window.h"

#include "fields/line_field.h"
#include "window/about.h"
#include "window/app_info.h"
#include "window/bridge_start.h"
#include "window/fonts.h"
#include "window/images/sharp_image_label.h"
#include "window/keygen.h"
#include "window/message_box_dialogs.h"
#include "window/messages/field_limit.h"
#include "window/messages/spoken_note.h"
#include "window/page_change_focus.h"
#include "window/secret_copies.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>
#include <limits>
#include <utility>

namespace sealwright {

namespace {

constexpr int instruction_point_size = 12;
constexpr int field_point_size = 14;
constexpr int button_point_size = 16;
constexpr int field_width_in_chars = 30;

// The names and texts that tell the two pages apart: the object names of the page and its items,
// by which tests and assistive technology find them, and the texts, in English, translated where
// the page is built.
struct PageDesign {
    const char* page;
    // The tab's caption, told apart from the button's verb for languages that word them apart.
    struct {
        const char* source;
        const char* comment;
    } caption;
    const char* instruction_label;
    const char* instruction;
    const char* input;
    const char* input_accessible_name;
    const char* action_button;
    const char* action_caption;
    const char* result_label;
    const char* output;
    const char* output_accessible_name;
    const char* copy_button;
    const char* clear_button;
};

const PageDesign decrypt_design{
    .page = "tab1",
    .caption = QT_TRANSLATE_NOOP3("MainWindow", "Decrypt", "notebook page"),
    .instruction_label = "tablbl1",
    .instruction =
        QT_TRANSLATE_NOOP("MainWindow", "Enter the encrypted string that you have\n in the text "
                                        "field below, and press \"DeCrypt\""),
    .input = "decrypt_input_txt",
    .input_accessible_name = QT_TRANSLATE_NOOP("MainWindow", "Token to decrypt"),
    .action_button = "decrypt_input_btn",
    .action_caption = QT_TRANSLATE_NOOP("MainWindow", "Decrypt"),
    .result_label = "decrypt_lbl",
    .output = "decrypt_output_txt",
    .output_accessible_name = QT_TRANSLATE_NOOP("MainWindow", "Decrypted text"),
    .copy_button = "copy_decoded_clipboard_btn",
    .clear_button = "clear_btn",
};

const PageDesign encrypt_design{
    .page = "tab2",
    .caption = QT_TRANSLATE_NOOP3("MainWindow", "Encrypt", "notebook page"),
    .instruction_label = "tablbl2",
    .instruction =
        QT_TRANSLATE_NOOP("MainWindow", "Enter some text in the text field below.\nPress "
                                        "\"EnCrypt\" to encrypt the text."),
    .input = "encrypt_input_txt",
    .input_accessible_name = QT_TRANSLATE_NOOP("MainWindow", "Text to encrypt"),
    .action_button = "encrypt_input_btn",
    .action_caption = QT_TRANSLATE_NOOP("MainWindow", "Encrypt"),
    .result_label = "encrypt_lbl",
    .output = "encrypt_output_txt",
    .output_accessible_name = QT_TRANSLATE_NOOP("MainWindow", "Encrypted token"),
    .copy_button = "copy_encoded_clipboard_btn",
    .clear_button = "clear_btn2",
};

// A layout cell that holds item with margins of horizontal pixels left and right and vertical
// pixels above and below. It is no widget of its own, so that the items of a page stay siblings:
// a field's label is found among its siblings by screen readers.
QLayout* with_margins(QWidget* item, int horizontal, int vertical) {
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(horizontal, vertical, horizontal, vertical);
    cell->setSpacing(0);
    cell->addWidget(item, 0, Qt::AlignCenter);
    return cell;
}

QLabel* make_label(const char* name, const QString& text, int point_size) {
    auto* label = new QLabel(text);
    // Shown as written, whatever a translation holds: a label would otherwise take a text with
    // markup as rich text, and load the images it names.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(name));
    label->setFont(window_font(point_size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* make_button(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setFont(window_font(button_point_size));
    return button;
}

// A one-line field as wide as 30 average characters of its font, which takes texts of up to
// max_field_length characters and stays quick to answer with any of them.
fields::LineField* make_field(const char* name, const QString& accessible_name) {
    auto* field = new fields::LineField(max_field_length);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessible_name);
    field->setFont(window_font(field_point_size));

    // The same sums as a line edit's size hint, with 30 average characters in place of its
    // 17 "x".
    constexpr int text_margin = 2;
    const QFontMetrics metrics(field->font());
    const QMargins text_margins = field->contentsMargins();
    const QSize text_size(field_width_in_chars * metrics.averageCharWidth() + 2 * text_margin +
                              text_margins.left() + text_margins.right(),
                          field->sizeHint().height());
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    field->setFixedWidth(
        field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text_size, field).width());
    return field;
}

// A page in a frameless area that scrolls it where the window is smaller than the page's grid,
// as on a small screen; otherwise it looks and behaves like the page alone.
class PageArea final : public QScrollArea {
public:
    explicit PageArea(QWidget* page) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // no stop of its own when tabbing through the page
        setWidgetResizable(true);
        setWidget(page);
        // The notebook's page background shows through, as it does behind a page of its own.
        viewport()->setAutoFillBackground(false);
        page->setAutoFillBackground(false);
    }

protected:
    // The notebook hides the page it leaves while the focus is still in it, and then gives the
    // focus to the page it shows. The toolkit would pass the focus on at the hiding, to the next
    // item still shown (the Exit button), and screen readers would name that item on the way:
    // the focus stays where it was until the new page takes it.
    bool focusNextPrevChild(bool next) override {
        if (!isVisible()) {
            return true;
        }
        return QScrollArea::focusNextPrevChild(next);
    }
};

// The size of window's frame, as far as it is known yet: nothing before the window manager has
// told it. At a scale that is no whole number, each side's margin is known rounded down to whole
// pixels: up to one pixel more per side is counted, so that the frame is never too small.
QSize frame_size(const QWidget& window) {
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins margins = handle->frameMargins();
        frame = frame.expandedTo(
            QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
    }
    const qreal ratio = window.devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        frame += QSize(frame.width() > 0 ? 2 : 0, frame.height() > 0 ? 2 : 0);
    }
    return frame;
}

// wanted, made smaller where the screen's available area (less the window's frame, as far as it
// is known yet) is smaller, so that the whole window, its bottom strip included, is on the
// screen. The layout's minimum size still holds.
QSize first_size(const QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return wanted;
    }
    return wanted.boundedTo(screen->availableGeometry().size() - frame_size(window));
}

} // namespace

void quit(QWidget& window) {
    window.close();
}

MainWindow::MainWindow(const Resources& resources, std::unique_ptr<Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<MessageBoxDialogs>(this)),
      window_icon_(resources.window_icon), logo_(resources.logo), logo_fit_(resources.logo_fit),
      icon_img_(resources.icon_img), icon_fit_(resources.icon_fit) {
    setObjectName(QStringLiteral("main_window"));
    //: The window's title: the program's name and its maker's.
    setWindowTitle(tr("Sealwright - Tarnvale"));
    resize(first_size(*this, QSize(640, 480)));

    build_menu();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(build_notebook(), 1);
    layout->addWidget(build_bottom_strip(), 0);
    setCentralWidget(central);
    tell_focus_when_bridge_starts(*this);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!std::exchange(shown_before_, true)) {
        resize(first_size(*this, size()));
        // A frame known by now is counted; one told later is counted when it is told.
        fitted_with_frame_ = !frame_size(*this).isNull();
        // The icon is set once the window's map request has gone out: on X11, where every size
        // is decoded for the window manager (9.3 M instructions), the window is mapped that much
        // sooner; its first paint still follows the decoding (docs/startup.md).
        const auto set_icon = [this] {
            setWindowIcon(window_icon_);
        };
        QMetaObject::invokeMethod(this, set_icon, Qt::QueuedConnection);
    }
    QMainWindow::showEvent(event);
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && shown_before_ &&
        !fitted_with_frame_ && !frame_size(*this).isNull()) {
        fitted_with_frame_ = true;
        const QSize fitted = first_size(*this, size()).expandedTo(minimumSize());
        if (fitted != size()) {
            resize(fitted);
        }
    }
    return handled;
}

void MainWindow::build_menu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menu"));
    // Each text marks its mnemonic with "&": Alt and the letter open the menu, and the letter
    // alone chooses an item of the open menu. The letters of one menu differ in every language.
    //: The menu's mnemonic follows "&".
    QMenu* file = bar->addMenu(tr("&File", "menu bar"));
    file->setObjectName(QStringLiteral("new_item"));
    file->setTearOffEnabled(false);

    //: The item's mnemonic follows "&"; it differs from the other items' in the File menu.
    QAction* generate = file->addAction(tr("&Generate New Key", "File menu"));
    generate->setObjectName(QStringLiteral("keygen"));
    wire(generate, &QAction::triggered, [this] { keygen(*dialogs_); });
    file->addSeparator();
    //: Two dots, not three. The item's mnemonic follows "&"; it differs from the other items' in
    //: the File menu.
    QAction* show_about = file->addAction(tr("&About..", "File menu"));
    show_about->setObjectName(QStringLiteral("about"));
    wire(show_about, &QAction::triggered, [this] { about(*dialogs_); });
    //: The item's mnemonic follows "&"; it differs from the other items' in the File menu.
    QAction* exit = file->addAction(tr("E&xit", "File menu"));
    exit->setObjectName(QStringLiteral("quit"));
    wire(exit, &QAction::triggered, [this] { quit(*this); });

    // F10 opens the menu with its first item chosen, as on GNOME and KDE. It is the toolkit's way
    // to the menu bar, not a shortcut to an action.
    auto* menu_key = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menu_key->setObjectName(QStringLiteral("menu_key"));
    connect(menu_key, &QShortcut::activated, bar, [bar, file, generate] {
        bar->setActiveAction(file->menuAction());
        file->setActiveAction(generate);
    });
}

// One page as built: its area in the notebook, its caption, its fields and its buttons.
struct MainWindow::BuiltPage {
    QWidget* area;
    QString caption;
    PageFields fields;
    QPushButton* action;
    QPushButton* copy;
    QPushButton* clear;
};

namespace {

// A page's items, placed in its grid row by row.
MainWindow::BuiltPage build_page(const PageDesign& design) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(design.page));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The grid keeps its natural size in the page's top left corner.
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* instruction = make_label(design.instruction_label, MainWindow::tr(design.instruction),
                                   instruction_point_size);
    //: The empty first line sets the label off from the field above.
    auto* result_label =
        make_label(design.result_label, MainWindow::tr("\nResult:"), button_point_size);
    auto* input = make_field(design.input, MainWindow::tr(design.input_accessible_name));
    // The instruction tells what to put in the field and what to press.
    input->setAccessibleDescription(instruction->text().simplified());
    // The result field is labelled by "Result:" and named for what it holds. The label is spoken
    // without its empty first line and followed by the field's name, since some screen readers
    // read a labelled field by its label alone; those that read the label and the name take the
    // name as said by the label, and say it once.
    auto* output = make_field(design.output, MainWindow::tr(design.output_accessible_name));
    result_label->setAccessibleName(result_label->text().trimmed() + QLatin1Char(' ') +
                                    output->accessibleName());
    result_label->setBuddy(output);
    output->setReadOnly(true);
    output->setEnabled(false);
    auto* action = make_button(design.action_button, MainWindow::tr(design.action_caption));
    auto* copy = make_button(design.copy_button, MainWindow::tr("Copy to Clipboard"));
    auto* clear = make_button(design.clear_button, MainWindow::tr("Clear"));

    // The rows are numbered as the page was first laid out, where row 1, between the
    // instruction and the input, was left free; an empty row of a grid takes no height, so it
    // shows nothing, and the numbers stay those of that layout (and of the tests that check
    // it).
    const auto place = [grid](QWidget* item, int row, int column, int horizontal, int vertical) {
        grid->addLayout(with_margins(item, horizontal, vertical), row, column, Qt::AlignCenter);
    };
    place(instruction, 0, 0, 1, 15);
    place(input, 2, 0, 20, 0);
    place(action, 2, 1, 0, 0);
    place(result_label, 3, 0, 20, 0);
    place(output, 4, 0, 20, 0);
    place(copy, 4, 1, 0, 0);
    place(clear, 5, 0, 0, 10);

    return {new PageArea(page),
            MainWindow::tr(design.caption.source, design.caption.comment),
            {input, output},
            action,
            copy,
            clear};
}

} // namespace

QWidget* MainWindow::build_notebook() {
    auto* notebook = new QTabWidget;
    notebook->setObjectName(QStringLiteral("tab_control"));
    const BuiltPage decrypt = build_page(decrypt_design);
    const BuiltPage encrypt = build_page(encrypt_design);
    notebook->addTab(decrypt.area, decrypt.caption);
    notebook->addTab(encrypt.area, encrypt.caption);
    notebook->setCurrentIndex(0);
    decrypt_page_ = decrypt.fields;
    encrypt_page_ = encrypt.fields;

    keep_plaintexts_secret(decrypt_page_, encrypt_page_);
    tell_refused_texts();
    SpokenNote* note = add_spoken_note();
    wire_page(decrypt, decrypt_page_, decrypter, copy_decrypted_text_to_clipboard, *note);
    wire_page(encrypt, encrypt_page_, encrypter, copy_encrypted_text_to_clipboard, *note);
    retell_focus_after_page_change(*notebook);
    return notebook;
}

void MainWindow::tell_refused_texts() {
    // A paste or typed text that a field refuses as too long is told, as every message is.
    for (fields::LineField* field :
         {decrypt_page_.input, decrypt_page_.output, encrypt_page_.input, encrypt_page_.output}) {
        connect(field, &fields::LineField::tooLong, this, [this](qsizetype would_hold) {
            run_action(*dialogs_,
                       [this, would_hold] { show_too_long_input(*dialogs_, would_hold); });
        });
    }
}

SpokenNote* MainWindow::add_spoken_note() {
    // A copy shows nothing; a screen reader is told of it by a note of no size.
    auto* note = new SpokenNote(this);
    note->setObjectName(QStringLiteral("spoken_note"));
    note->setGeometry(0, 0, 0, 0);
    note->hide();
    return note;
}

void MainWindow::wire_page(const BuiltPage& built, const PageFields& fields, PageAction action,
                           PageCopy copy, SpokenNote& note) {
    // Return in the input field presses the page's action button.
    connect(built.fields.input, &fields::LineField::returnPressed, built.action,
            &QPushButton::click);
    wire(built.action, &QPushButton::clicked,
         [this, &fields, action] { action(*dialogs_, fields); });
    wire(built.copy, &QPushButton::clicked, [&fields, copy, &note] {
        copy(fields);
        //: Read out by screen readers after Copy to Clipboard; never shown.
        note.say(tr("Copied to the clipboard."));
    });
    wire(built.clear, &QPushButton::clicked, [&fields] { clear_page(fields); });
}

QWidget* MainWindow::build_bottom_strip() {
    auto* exit = make_button("btnExit", tr("Exit"));
    wire(exit, &QPushButton::clicked, [this] { quit(*this); });
    //: %1 is the program's name, %2 its version.
    auto* name =
        make_label("lbl", tr("%1\nVersion %2").arg(app_name, app_version), button_point_size);
    auto* logo = new SharpImageLabel(logo_, logo_fit_);
    logo->setObjectName(QStringLiteral("logo_lbl"));
    logo->setAccessibleName(tr("Sealwright logo: an envelope closed with a red wax seal"));
    auto* icon = new SharpImageLabel(icon_img_, icon_fit_);
    icon->setObjectName(QStringLiteral("icon_lbl"));
    icon->setAccessibleName(tr("Sealwright icon: a red wax seal with a keyhole"));

    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("bottom_strip"));
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(with_margins(logo, 30, 0));
    layout->addLayout(with_margins(icon, 10, 0));
    layout->addStretch(1);
    layout->addLayout(with_margins(name, 0, 10));
    layout->addLayout(with_margins(exit, 30, 20));
    return strip;
}

} // namespace sealwright
