// The yardstick for the start-up benchmark: a bare Qt Widgets window with a title, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana vacía"));
    ventana.show();
    return QApplication::exec();
}
