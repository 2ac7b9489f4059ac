#pragma once

#include "diseno_pruebas.h"
#include "escritorio_x.h"

#include <QtTest>

#include <memory>

// The finished program on a real X server with a real window manager, driven as a person
// would: keyboard, mouse, the window manager's close, what ends up on the screen. This header
// holds the suite's fixture and helpers (prueba_e2e.cpp); tst_e2e.cpp holds the tests.
namespace e2e {

using namespace disenopruebas;

inline const QColor AzulOscuro = Color(diseno::Principal.fondo);
inline const QColor Ambar = Color(diseno::Buscar(diseno::Principal, "Etiqueta").colorTexto);

// Where the controls sit in the main window's client area, and the dialog's button in its own.
inline const QRect Boton = EnVentana(diseno::Principal, "Boton");
inline const QRect Option2 = EnVentana(diseno::Principal, "Option2");
inline const QRect Etiqueta = EnVentana(diseno::Principal, "Etiqueta");
inline const QRect Imagen = EnVentana(diseno::Principal, "Imagen");
inline const QRect OKButton = EnVentana(diseno::MsgPuntuacion, "OKButton");

inline const QString PatronPrincipal = PatronTitulo(diseno::Principal);
inline const QString PatronDialogo = PatronTitulo(diseno::MsgPuntuacion);

inline QPoint Centro(const QRect& cliente, const QRect& control, int escala = 1)
{
    return cliente.topLeft() + escala * control.center();
}

// Pixel by pixel: the captures carry a colour space that the drawings do not.
inline bool MismosPixeles(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// The same colour to the eye: the style's frames tint their inside by a unit or so.
inline bool Parecido(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

inline int Contar(const QImage& imagen, const QRect& zona, const QColor& color)
{
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += Parecido(imagen.pixelColor(x, y), color);
    return n;
}

} // namespace e2e

// CTest runs this suite twice: on a desktop with a session bus, and on a minimal system with none.
EscritorioX::Bus BusPedido();

// The built program, or another build of it (the one the Debian package installs).
QString Programa();

// The window class that the desktop entry beside that program names, which an X11 dock matches.
QString ClaseDeLaEntrada();

class TestE2E : public QObject {
    Q_OBJECT

public:
    TestE2E()
        : m_escritorio(BusPedido())
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void ventanaPrincipal();
    void pantallaInicial();
    void testPorTeclado();
    void testPorRaton();
    void cerrarConAltF4();
    void opcionesHostiles();
    void altaDensidad();

private:
    // Starts the program and waits for its main window; returns that window's id.
    QString Arrancar(const QStringList& argumentos = {}, const QProcessEnvironment& extra = {});
    // The program must end by itself, with status 0 and nothing written.
    void EsperarFin();
    // The screen once it has stayed the same for half a second, so that nothing is still being drawn.
    QImage CapturaEstable();
    // Waits until the picture is no longer on the screen.
    bool EsperarSinImagen(const QRect& cliente);
    // Waits for the dialog and checks it as the window manager sees it; returns its id.
    QString RevisarDialogo();

    EscritorioX m_escritorio;
    std::unique_ptr<QProcess> m_programa;
};
