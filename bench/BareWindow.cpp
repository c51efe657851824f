// The least Qt program with typed amounts, the yardstick for the program's start-up and memory:
// one window of the main window's size holding one edit field and one label.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(755, 559);
    QLineEdit amount(QStringLiteral("0"), &window);
    amount.setGeometry(208, 160, 145, 24);
    QLabel words(QStringLiteral("."), &window);
    words.setGeometry(211, 192, 206, 41);
    window.show();
    return QApplication::exec();
}
