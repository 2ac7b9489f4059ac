#include "prueba_e2e.h"

#include <QTemporaryFile>

using namespace e2e;

void TestE2E::ventanaPrincipal()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    QCOMPARE(m_escritorio.Propiedad(id, "_NET_WM_NAME"),
        QString("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(Titulo(diseno::Principal)));
    QVERIFY(m_escritorio.Propiedad(id, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_UTILITY"));
    QVERIFY(m_escritorio.Propiedad(id, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(m_escritorio.Propiedad(id, "_NET_WM_ICON").contains("Icon (16 x 16)"));
    QCOMPARE(m_escritorio.GeometriaCliente(id), Rect(diseno::Principal.cliente));
    // WM_CLASS(STRING) = "instance", "class": a dock files the window under the entry of its class.
    const QString clase = m_escritorio.Propiedad(id, "WM_CLASS").section('"', -2, -2);
    QCOMPARE(clase, QStringLiteral("ridevavezuruvov"));
    QCOMPARE(clase, ClaseDeLaEntrada());
    // On a desktop with a session bus the program finds it (for accessibility, among others).
    if (m_escritorio.TipoDeBus() == EscritorioX::Bus::Sesion)
        QVERIFY(EscritorioX::Esperar([&] { return m_escritorio.ProcesosEnElBus().contains(m_programa->processId()); }));
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// Dark blue background, amber introduction, the picture exactly as drawn; after the first
// press the picture is gone for good.
void TestE2E::pantallaInicial()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    const QRect cliente = m_escritorio.GeometriaCliente(id);
    QImage pantalla = CapturaEstable();
    QVERIFY(Parecido(pantalla.pixelColor(cliente.topLeft() + QPoint(3, 3)), AzulOscuro));
    QVERIFY(Parecido(pantalla.pixelColor(cliente.bottomRight() - QPoint(3, 3)), AzulOscuro));
    QVERIFY(Contar(pantalla, Etiqueta.translated(cliente.topLeft()), Ambar) > 100);

    const QImage dibujo = QImage(QStringLiteral(IMAGEN)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(dibujo.size(), Imagen.size());
    QVERIFY(MismosPixeles(pantalla.copy(Imagen.translated(cliente.topLeft())), dibujo));

    for (int pulsacion = 1; pulsacion <= 3; ++pulsacion) {
        m_escritorio.Teclas({"Return"});
        QVERIFY(EsperarSinImagen(cliente));
    }
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// A whole test by keyboard: Alt+E starts it, Space and Enter move on, Alt+A closes the rating,
// Enter on "Salir" ends the program.
void TestE2E::testPorTeclado()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    m_escritorio.Teclas({"alt+e"});
    // An access key shows the button pressed for a moment before pressing it: let it finish.
    QVERIFY(EsperarSinImagen(m_escritorio.GeometriaCliente(id)));
    QStringList teclas;
    for (int i = 0; i < 40; ++i)
        teclas << (i % 2 ? "space" : "Return");
    m_escritorio.Teclas(teclas);

    const QString dialogo = RevisarDialogo();
    QVERIFY(!dialogo.isEmpty());
    m_escritorio.Teclas({"alt+a"});
    QVERIFY(EscritorioX::Esperar([&] { return !m_escritorio.HayVentana(PatronDialogo); }));
    // Closing the rating does not end the program: the main window waits with "Salir".
    QTest::qWait(300);
    QCOMPARE(m_programa->state(), QProcess::Running);
    QVERIFY(EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == id; }));
    m_escritorio.Teclas({"Return"});
    EsperarFin();
}

// A whole test by mouse, the second answer chosen once; while the rating is up, clicks on the
// main window do nothing.
void TestE2E::testPorRaton()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    const QRect cliente = m_escritorio.GeometriaCliente(id);
    QList<QPoint> clics{Centro(cliente, Boton), Centro(cliente, Option2)};
    for (int i = 0; i < 40; ++i)
        clics << Centro(cliente, Boton);
    m_escritorio.Clics(clics);

    const QString dialogo = RevisarDialogo();
    QVERIFY(!dialogo.isEmpty());
    // Had this press reached the main window, "Salir" would have closed it under the dialog.
    m_escritorio.Clic(Centro(cliente, Boton));
    QTest::qWait(300);
    QVERIFY(m_escritorio.HayVentana(PatronDialogo));
    QVERIFY(m_escritorio.HayVentana(PatronPrincipal));

    m_escritorio.Clic(Centro(m_escritorio.GeometriaCliente(dialogo), OKButton));
    QVERIFY(EscritorioX::Esperar([&] { return !m_escritorio.HayVentana(PatronDialogo); }));
    QTest::qWait(300);
    QCOMPARE(m_programa->state(), QProcess::Running);
    m_escritorio.Clic(Centro(cliente, Boton));
    EsperarFin();
}

void TestE2E::cerrarConAltF4()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    m_escritorio.Teclas({"Return", "Return", "Return", "Return", "Return"});
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// Qt's own command-line options and a style asked for in the environment reach nothing: the
// start screen is the same to the pixel.
void TestE2E::opcionesHostiles()
{
    QTemporaryFile estilo;
    QVERIFY(estilo.open());
    estilo.write("* { background: red; color: red; font-size: 30px; }");
    estilo.flush();

    QVERIFY(!Arrancar().isEmpty());
    const QImage normal = CapturaEstable();
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();

    // Nor does a style asked for from outside.
    QProcessEnvironment estiloDeFuera;
    estiloDeFuera.insert("QT_STYLE_OVERRIDE", "Windows");
    const QString id = Arrancar({"-reverse", "-style", "Windows", "-stylesheet", estilo.fileName(), "-geometry",
                                    "200x100+0+0", "-qwindowgeometry", "200x100+0+0", "-qwindowtitle", "Hostil",
                                    "-platform", "offscreen", "-session", "x", "--", "hola"},
        estiloDeFuera);
    QVERIFY(!id.isEmpty());
    const QImage hostil = CapturaEstable();
    QVERIFY(MismosPixeles(normal, hostil));
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// At twice the scale every control is twice as large and in twice the place.
void TestE2E::altaDensidad()
{
    QProcessEnvironment doble;
    doble.insert("QT_SCALE_FACTOR", "2");
    const QString id = Arrancar({}, doble);
    QVERIFY(!id.isEmpty());
    const QRect cliente = m_escritorio.GeometriaCliente(id);
    QCOMPARE(cliente.size(), QSize(1182, 788));
    const QImage pantalla = CapturaEstable();

    QVERIFY(Contar(pantalla, QRect(cliente.topLeft() + 2 * Etiqueta.topLeft(), 2 * Etiqueta.size()), Ambar) > 400);
    // The picture's lamps, each at twice its place.
    const QImage dibujo(QStringLiteral(IMAGEN));
    for (const QPoint lampara : {QPoint(34, 30), QPoint(34, 58), QPoint(34, 86)}) {
        const QColor esperado = dibujo.pixelColor(lampara);
        const QColor visto = pantalla.pixelColor(cliente.topLeft() + 2 * (Imagen.topLeft() + lampara));
        QVERIFY2(qAbs(esperado.red() - visto.red()) < 40 && qAbs(esperado.green() - visto.green()) < 40,
            qPrintable(esperado.name() + " " + visto.name()));
    }
    // The button's face, not the background, at twice its place; and dark blue just outside.
    QVERIFY(!Parecido(pantalla.pixelColor(Centro(cliente, Boton, 2) + QPoint(0, 10)), AzulOscuro));
    QVERIFY(Parecido(pantalla.pixelColor(cliente.topLeft() + 2 * Boton.topLeft() - QPoint(4, 4)), AzulOscuro));
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

QTEST_GUILESS_MAIN(TestE2E)
