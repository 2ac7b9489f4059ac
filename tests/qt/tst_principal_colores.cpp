#include "tst_principal.h"

#include "diseno_pruebas.h"

using namespace ayuda;

void TestPrincipal::coloresDelSistema_data()
{
    QTest::addColumn<QColor>("resaltado"); // the scheme's highlighted text
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("texto");
    QTest::addColumn<QColor>("seVeResaltado");
    QTest::addColumn<QColor>("seVeBase");
    QTest::addColumn<QColor>("seVeTexto");

    const QColor blanco(Qt::white), negro(Qt::black);
    QTest::newRow("claro, se sigue") << QColor(0xC0, 0xFF, 0xC0) << QColor(0xF0, 0xF0, 0xE0) << QColor(0x20, 0x20, 0x20)
                                     << QColor(0xC0, 0xFF, 0xC0) << QColor(0xF0, 0xF0, 0xE0)
                                     << QColor(0x20, 0x20, 0x20);
    // A dark KDE scheme: selected text 48,52,70 is 1.02:1 on dark blue; its dark base would hide
    // the circles, and its light text then the dot on the white circle.
    QTest::newRow("oscuro") << QColor(48, 52, 70) << QColor(35, 38, 41) << QColor(252, 252, 252) << blanco << blanco
                            << negro;
    // On either side of 4.5:1 for the text and 3:1 for the circle on dark blue and the dot on it.
    QTest::newRow("justo por debajo") << QColor(0x9A, 0x9A, 0x9A) << QColor(0x7B, 0x7B, 0x7B)
                                      << QColor(0x50, 0x50, 0x50) << blanco << blanco << QColor(0x50, 0x50, 0x50);
    QTest::newRow("justo por encima") << QColor(0x9B, 0x9B, 0x9B) << QColor(0x7C, 0x7C, 0x7C)
                                      << QColor(0x50, 0x50, 0x50) << QColor(0x9B, 0x9B, 0x9B)
                                      << QColor(0x7C, 0x7C, 0x7C) << negro;
}

// The highlighted-text colour and the option buttons' colours follow the user's colour scheme
// while the program runs, unless they would be hard to read on the dark blue.
void TestPrincipal::coloresDelSistema()
{
    QFETCH(QColor, resaltado);
    QFETCH(QColor, base);
    QFETCH(QColor, texto);
    QFETCH(QColor, seVeResaltado);
    QFETCH(QColor, seVeBase);
    QFETCH(QColor, seVeTexto);

    const QPalette original = QApplication::palette();
    QPalette cambiada = original;
    cambiada.setColor(QPalette::HighlightedText, resaltado);
    cambiada.setColor(QPalette::Base, base);
    cambiada.setColor(QPalette::Text, texto);
    QApplication::setPalette(cambiada);
    // The change reaches the controls through the event loop.
    QCoreApplication::processEvents();
    MsgPuntuacion dialogo;
    for (QWidget* control : {Control(m_principal, "Option1"), Control(m_principal, "LbPuntuacion"),
             Control(static_cast<QWidget*>(&dialogo), "LbPuntuac")})
        QCOMPARE(control->palette().color(QPalette::WindowText), seVeResaltado);
    for (const char* opcion : {"Option1", "Option2", "Option3"}) {
        QCOMPARE(Control(m_principal, opcion)->palette().color(QPalette::Base), seVeBase);
        QCOMPARE(Control(m_principal, opcion)->palette().color(QPalette::Text), seVeTexto);
    }
    QCOMPARE(Control(m_principal, "Etiqueta")->palette().color(QPalette::WindowText),
        disenopruebas::Color(diseno::Buscar(diseno::Principal, "Etiqueta").colorTexto));
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    QCOMPARE(Control(m_principal, "Option2")->palette().color(QPalette::WindowText),
        original.color(QPalette::HighlightedText));
}
