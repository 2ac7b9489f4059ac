#pragma once

#include "ayuda_ventanas.h"
#include "estilo.h"

#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The Qt program's main window and rating dialog, as a player meets them. The slots live by
// concern: the windows as their designs make them (tst_principal.cpp), a test played through
// (tst_principal_partida.cpp), the system's colours followed (tst_principal_colores.cpp).
class TestPrincipal : public QObject {
    Q_OBJECT

private slots:
    // The program's style, as its application framework sets it.
    void initTestCase()
    {
        EstiloZumbalandia::Usar();
        ayuda::SinAvisosDeRaise();
    }
    void init();
    void cleanup();

    void diseno_data();
    void diseno();
    void ventanas();
    void textosPropios();
    void ordenTabulacion();
    void pantallaInicial();
    void primeraPulsacion_data();
    void primeraPulsacion();
    void testCompleto_data();
    void testCompleto();
    void redimensionar();
    void cerrarEnMitad();
    void coloresDelSistema_data();
    void coloresDelSistema();

private:
    void RevisarDialogoAbierto(MsgPuntuacion* dialogo);

    // Performs one press of the button, as a mouse click.
    void Pulsar() { QTest::mouseClick(ayuda::Control<QPushButton>(m_principal, "Boton"), Qt::LeftButton); }

    QPointer<Principal> m_principal;
};

// Deletes what was closed: windows that unload themselves do it once back in the event loop.
inline void ProcesarBorrados()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
