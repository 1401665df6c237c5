// The smallest Qt Widgets program that shows text in its first frame: one titled window with a
// label and a one-line field. Unlike bare_window, it has to start the font system before its
// window is mapped, as every window with text does; the start-up benchmark shows it beside
// bare_window so that the part of Sealwright's ratio that any text costs can be told apart.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    window.resize(640, 480);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Enter some text in the text field below.")));
    layout->addWidget(new QLineEdit);
    window.show();
    return QApplication::exec();
}
