#include "tst_lector.h"

#include "diseno_pruebas.h"
#include "sesion.h"
#include "veredicto.h"

using lector::Q;

// Typed fast, a few milliseconds a key: every key acts in its turn, so the score is exactly what
// the choices give. Read through AT-SPI, as assistive technology sees the windows; so are the
// roles and places it is told.
void TestLector::tecleoRapido()
{
    const QString principal = Arrancar();
    QVERIFY(!principal.isEmpty());
    int total = 0;
    QList<int> totales;
    QStringList teclas;
    for (const QStringList& pulsacion : TeclasDelTest(&total, &totales))
        teclas << pulsacion;
    m_escritorio.Herramienta("xdotool", QStringList{"key", "--delay", "5"} + teclas, 60000);
    QVERIFY(!m_escritorio.EsperarVentana(disenopruebas::PatronTitulo(diseno::MsgPuntuacion), 60000).isEmpty());

    const QString puntuacion = Q(TextoPuntuacion(static_cast<std::int16_t>(total)));
    QList<QStringList> objetos;
    auto buscar = [&](const QString& rol, const QString& nombre) {
        for (const QStringList& objeto : std::as_const(objetos))
            if (objeto.value(0) == rol && objeto.value(1) == nombre)
                return objeto;
        return QStringList();
    };
    QVERIFY2(EscritorioX::Esperar(
                 [&] {
                     objetos = ObjetosAtspi();
                     return !buscar("label", puntuacion).isEmpty()
                         && !buscar("dialog", disenopruebas::Titulo(diseno::MsgPuntuacion)).isEmpty();
                 },
                 90000),
        qPrintable("AT-SPI no muestra «" + puntuacion + "» ni el diálogo; muestra: " + [&] {
            QStringList etiquetas;
            for (const QStringList& objeto : std::as_const(objetos))
                if (objeto.value(0) == "label" || objeto.value(0) == "dialog")
                    etiquetas << objeto.value(0) + " «" + objeto.value(1) + "»";
            return etiquetas.join(", ");
        }()));
    // The main window is a frame with its title; the dialog carries the rating as its description.
    QVERIFY(!buscar("frame", disenopruebas::Titulo(diseno::Principal)).isEmpty());
    QCOMPARE(buscar("dialog", disenopruebas::Titulo(diseno::MsgPuntuacion)).value(2),
        Q(TextoVeredicto(ElegirVeredicto(static_cast<std::int16_t>(total)))));
    Terminar(principal, false);
}
