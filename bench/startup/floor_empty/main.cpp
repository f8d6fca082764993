// The lower floor for start-up: Qt's cost of one empty top-level window of the program's size and title.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Prüfen einer Zahl auf Prim"));
    window.move(192, 114);
    window.resize(390, 300);
    window.show();
    return QApplication::exec();
}
