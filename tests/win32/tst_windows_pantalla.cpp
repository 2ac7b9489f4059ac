#include "tst_windows.h"

#include "contraste_qt.h"
#include "diseno_pruebas.h"
#include "vistas_windows.h"

#include <cmath>

namespace {

using namespace disenopruebas;

const QColor AzulOscuro = Color(diseno::Principal.fondo);

// A dark colour for selected text, as three of Windows 11's contrast themes have.
const QString ResaltadoOscuro = QStringLiteral("43 43 43");

void Guardar(const QImage& captura, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("ZUMBA_CAPTURAS");
    if (!carpeta.isEmpty() && QDir().mkpath(carpeta))
        captura.save(QDir(carpeta).filePath(nombre));
}

} // namespace

// The answers and the score in the system's colour for selected text, set dark in the prefix's
// registry as three of Windows 11's contrast themes set it: still readable on the dark blue,
// measured on the screen's pixels.
void TestWindows::legibleConResaltadoOscuro()
{
    Ajustar(m_escritorio, 96, ResaltadoOscuro);
    const QString ventana = Arrancar();
    QVERIFY(!ventana.isEmpty());
    const QRect ventanaX = m_escritorio.GeometriaCliente(ventana);
    QImage pantalla;
    QPoint origen;
    QVERIFY(EscritorioX::Esperar([&] {
        pantalla = m_escritorio.Captura();
        origen = OrigenCliente(pantalla, ventanaX, AzulOscuro);
        return ventanaX.contains(origen + EnVentana(diseno::Principal, "Boton").center());
    }));
    auto enPantalla = [&](const char* nombre) { return EnVentana(diseno::Principal, nombre).translated(origen); };

    // A click on "Empezar" shows the answers and the score; the picture goes. Wine now and then
    // loses a click made while it is still activating the window it has just shown: the click
    // waits for that, and where the start screen is still there after a while, the click was lost
    // and is made again (a second press would show the answers and the score all the same).
    EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == ventana; }, 5000);
    const auto sinImagen = [&] {
        pantalla = m_escritorio.Captura();
        return ContrasteDelTexto(pantalla, enPantalla("Imagen"), AzulOscuro) < 1.1;
    };
    const QPoint boton = enPantalla("Boton").center();
    m_escritorio.Clic(boton);
    if (!EscritorioX::Esperar(sinImagen, 5000)) {
        m_escritorio.Clic(boton);
        QVERIFY(EscritorioX::Esperar(sinImagen));
    }
    QTest::qWait(300);
    pantalla = m_escritorio.Captura();
    Guardar(pantalla.copy(ventanaX), "windows-resaltado-oscuro.png");

    const QString ilegibles = TextosIlegibles(pantalla, enPantalla, AzulOscuro);
    QVERIFY2(ilegibles.isEmpty(), qPrintable(ilegibles));
}

// The window's own icon, as Wine hands it to the window manager, and the picture on the screen: the
// design's files pixel for pixel.
void TestWindows::iconoEImagen()
{
    Ajustar(m_escritorio, 96, PrefijoWine::ResaltadoEstandar);
    const QString ventana = Arrancar();
    QVERIFY(!ventana.isEmpty());

    const QImage ico(QStringLiteral(CARPETA_DISENOS "/principal.ico"));
    QString diferencia;
    QVERIFY2(EscritorioX::Esperar([&] { return (diferencia = IconoDistinto(m_escritorio, ventana, ico)).isEmpty(); }),
        qPrintable(diferencia));

    const QImage gif(QStringLiteral(CARPETA_DISENOS "/imagen.gif"));
    const QRect ventanaX = m_escritorio.GeometriaCliente(ventana);
    QString distinto;
    QVERIFY2(EscritorioX::Esperar([&] {
        const QImage pantalla = m_escritorio.Captura();
        const QPoint imagen
            = EnVentana(diseno::Principal, "Imagen").topLeft() + OrigenCliente(pantalla, ventanaX, AzulOscuro);
        distinto = PixelesDistintos(pantalla, imagen, gif);
        return distinto.isEmpty();
    }),
        qPrintable(distinto));
}
