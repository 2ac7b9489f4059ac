// The second yardstick for the start-up benchmark: the least that a window showing text costs.
// One wrapped label in the question label's family and size, as large as the program's main window.
//
// Qt lays a label's text out only when it paints it, so this window is mapped before it has
// touched a font. With --maquetar it asks for the label's size first, as a window whose size or
// layout depends on its text must, and so loads the font database before it is mapped.
#include "diseno_ventanas.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QLabel ventana(QStringLiteral("Este es el test de Zumbalandia: una ventana con una sola etiqueta, con su texto "
                                  "partido en varias líneas, y nada más."));
    ventana.setWindowTitle(QStringLiteral("Ventana con etiqueta"));
    ventana.setWordWrap(true);
    const diseno::Fuente& diseno = diseno::Buscar(diseno::Principal, "Etiqueta").fuente;
    QFont fuente(QString::fromUtf8(diseno.familia));
    fuente.setPointSizeF(diseno.puntos);
    ventana.setFont(fuente);
    if (QCoreApplication::arguments().contains(QStringLiteral("--maquetar")))
        (void)ventana.sizeHint();
    ventana.resize(diseno::Principal.cliente.ancho, diseno::Principal.cliente.alto);
    ventana.show();
    return QApplication::exec();
}
