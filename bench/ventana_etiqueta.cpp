// The second yardstick for the start-up benchmark: the least that a window showing text costs.
// One wrapped label in "Comic Sans MS" 9 pt, as large as the program's main window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QLabel ventana(QStringLiteral("Este es el test de Zumbalandia: una ventana con una sola etiqueta, con su texto "
                                  "partido en varias líneas, y nada más."));
    ventana.setWindowTitle(QStringLiteral("Ventana con etiqueta"));
    ventana.setWordWrap(true);
    QFont fuente(QStringLiteral("Comic Sans MS"));
    fuente.setPointSizeF(9);
    ventana.setFont(fuente);
    ventana.resize(591, 394);
    ventana.show();
    return QApplication::exec();
}
