#include "arranque.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    ArrancarPrincipal();
    return QApplication::exec();
}
