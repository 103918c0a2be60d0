// A main window with one label: what any Qt Widgets program costs to start.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Arranque minimo"));
    ventana.setCentralWidget(new QLabel(QStringLiteral("Hola"), &ventana));
    ventana.resize(320, 120);
    ventana.show();
    return QApplication::exec();
}
