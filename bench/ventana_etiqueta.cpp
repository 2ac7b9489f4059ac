// The second yardstick for the start-up benchmark: the least that a window showing text costs.
// One wrapped label in "Comic Sans MS" 9 pt, as large as the program's main window.
//
// Qt lays a label's text out only when it paints it, so this window is mapped before it has
// touched a font. With --maquetar it asks for the label's size first, as a window whose size or
// layout depends on its text must, and so loads the font database before it is mapped.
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
    if (QCoreApplication::arguments().contains(QStringLiteral("--maquetar")))
        (void)ventana.sizeHint();
    ventana.resize(591, 394);
    ventana.show();
    return QApplication::exec();
}
