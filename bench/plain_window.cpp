// Sealwright's window written the plain Qt way, for the start-up benchmark: the same title, File
// menu, two pages with their labels, fields and buttons, bottom strip with the logo, the small
// icon, the name and Exit, the same window icon, fonts and size, and the program's translation
// for the user's language when there is one. It does none of the program's start-up work: the
// images are read by Qt's image plugins (QIcon and QPixmap from the files), the icon is set
// before the window is shown, the style is the default one and the fields are plain QLineEdits.
// Nothing happens when a page's buttons are pressed.
//
// As the program, it looks for its images in res/ under the working directory (bench/startup.py
// starts it in a folder holding a copy of them), and for its translations where the build puts
// them (SEALWRIGHT_TRANSLATIONS_DIR).
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

QFont window_font(int point_size) {
    QFont font(QStringList{QStringLiteral("Corbel Bold"), QStringLiteral("Corbel"),
                           QStringLiteral("DejaVu Sans")},
               point_size, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString tr(const char* source, const char* comment = nullptr) {
    return QCoreApplication::translate("MainWindow", source, comment);
}

// A layout cell that holds item with margins of horizontal pixels left and right and vertical
// pixels above and below.
QLayout* with_margins(QWidget* item, int horizontal, int vertical) {
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(horizontal, vertical, horizontal, vertical);
    cell->setSpacing(0);
    cell->addWidget(item, 0, Qt::AlignCenter);
    return cell;
}

QLabel* label(const QString& text, int point_size) {
    auto* item = new QLabel(text);
    item->setTextFormat(Qt::PlainText);
    item->setFont(window_font(point_size));
    item->setAlignment(Qt::AlignCenter);
    return item;
}

QPushButton* button(const QString& caption) {
    auto* item = new QPushButton(caption);
    item->setFont(window_font(16));
    return item;
}

// A one-line field about 30 average characters wide.
QLineEdit* field(const QString& accessible_name) {
    auto* item = new QLineEdit;
    item->setAccessibleName(accessible_name);
    item->setFont(window_font(14));
    item->setFixedWidth(30 * QFontMetrics(item->font()).averageCharWidth() + 6);
    return item;
}

struct Page {
    const char* instruction;
    const char* input_name;
    const char* action;
    const char* output_name;
};

QWidget* page(const Page& texts) {
    auto* grid_page = new QWidget;
    auto* grid = new QGridLayout(grid_page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* instruction = label(tr(texts.instruction), 12);
    auto* result = label(tr("\nResult:"), 16);
    auto* input = field(tr(texts.input_name));
    auto* output = field(tr(texts.output_name));
    output->setReadOnly(true);
    output->setEnabled(false);
    result->setBuddy(output);
    const auto place = [grid](QWidget* item, int row, int column, int horizontal, int vertical) {
        grid->addLayout(with_margins(item, horizontal, vertical), row, column, Qt::AlignCenter);
    };
    place(instruction, 0, 0, 1, 15);
    place(input, 2, 0, 20, 0);
    place(button(tr(texts.action)), 2, 1, 0, 0);
    place(result, 3, 0, 20, 0);
    place(output, 4, 0, 20, 0);
    place(button(tr("Copy to Clipboard")), 4, 1, 0, 0);
    place(button(tr("Clear")), 5, 0, 0, 10);

    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(grid_page);
    area->viewport()->setAutoFillBackground(false);
    grid_page->setAutoFillBackground(false);
    return area;
}

QLabel* image(const QString& path, int reduced_by, const QString& accessible_name) {
    const QPixmap pixmap(path);
    auto* item = new QLabel;
    item->setPixmap(
        pixmap.scaled(pixmap.size() / reduced_by, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    item->setAccessibleName(accessible_name);
    return item;
}

QWidget* bottom_strip(QMainWindow& window) {
    auto* strip = new QWidget;
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(
        with_margins(image(QStringLiteral("res/logo.png"), 2,
                           tr("Sealwright logo: an envelope closed with a red wax seal")),
                     30, 0));
    layout->addLayout(with_margins(image(QStringLiteral("res/icon.png"), 3,
                                         tr("Sealwright icon: a red wax seal with a keyhole")),
                                   10, 0));
    layout->addStretch(1);
    layout->addLayout(with_margins(
        label(tr("%1\nVersion %2").arg(QStringLiteral("Sealwright"), QStringLiteral("0.1")), 16), 0,
        10));
    auto* exit = button(tr("Exit"));
    QObject::connect(exit, &QPushButton::clicked, &window, &QWidget::close);
    layout->addLayout(with_margins(exit, 30, 20));
    return strip;
}

void build_menu(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(tr("&File", "menu bar"));
    QAction* generate = file->addAction(tr("&Generate New Key", "File menu"));
    file->addSeparator();
    file->addAction(tr("&About..", "File menu"));
    QAction* exit = file->addAction(tr("E&xit", "File menu"));
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
    auto* menu_key = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(menu_key, &QShortcut::activated, &window, [&window, file, generate] {
        window.menuBar()->setActiveAction(file->menuAction());
        file->setActiveAction(generate);
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sealwright"));
    QApplication::setApplicationVersion(QStringLiteral("0.1"));

    QTranslator own;
    QTranslator qt;
    if (own.load(QLocale(), QStringLiteral("sealwright"), QStringLiteral("_"),
                 QStringLiteral(SEALWRIGHT_TRANSLATIONS_DIR))) {
        QApplication::installTranslator(&own);
        if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(&qt);
        }
    }

    QMainWindow window;
    window.setWindowTitle(tr("Sealwright - Tarnvale"));
    window.setWindowIcon(QIcon(QStringLiteral("res/icon.ico")));
    window.resize(640, 480);
    build_menu(window);

    auto* notebook = new QTabWidget;
    notebook->addTab(page({"Enter the encrypted string that you have\n in the text field below, "
                           "and press \"DeCrypt\"",
                           "Token to decrypt", "Decrypt", "Decrypted text"}),
                     tr("Decrypt", "notebook page"));
    notebook->addTab(page({"Enter some text in the text field below.\nPress \"EnCrypt\" to "
                           "encrypt the text.",
                           "Text to encrypt", "Encrypt", "Encrypted token"}),
                     tr("Encrypt", "notebook page"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(notebook, 1);
    layout->addWidget(bottom_strip(window), 0);
    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
