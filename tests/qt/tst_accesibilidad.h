#pragma once

#include "ayuda_ventanas.h"
#include "estilo.h"

#include <QPointer>
#include <QtTest>

// Every user can take the test: by keyboard alone, with a screen reader, with a magnifier that
// follows the focus; and what a sighted user needs to see (the selection, the focus) can be seen.
// The keyboard in tst_accesibilidad.cpp, what a screen reader or a magnifier is told in
// tst_accesibilidad_lector.cpp, what can be seen in tst_accesibilidad_vista.cpp.
class TestAccesibilidad : public QObject {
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

    void teclado_data();
    void teclado();
    void testPorTeclado();

    void rolesYNombres();
    void lugarDeLasOpciones();
    void anuncios();

    void seVeLaSeleccion();
    void seVeElFoco();

private:
    void Empezar();
    QWidget* Opcion(int n) const { return ayuda::Control(m_principal, qPrintable(QString("Option%1").arg(n))); }

    QPointer<Principal> m_principal;
};
