// The smallest Qt Widgets program that shows one titled window: the floor that the start-up
// benchmark compares Sealwright with.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
