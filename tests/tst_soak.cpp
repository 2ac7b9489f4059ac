#include "ayuda_ventanas.h"
#include "banco_preguntas.h"
#include "diseno_pruebas.h"
#include "estilo.h"
#include "sesion.h"
#include "veredicto.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QtTest>
#include <QWindow>

using namespace ayuda;

// Thousands of random user events on the real windows, over many fresh main windows: clicks
// anywhere, keys, option choices, resizes, closing at any moment, and the rating dialog when it
// comes. After every event the test checks the windows against its own small model of the
// test: how many presses there were, the score from the selection at each press, and what the
// windows must show at that step. Replay a run with ZUMBA_SEMILLA=<seed>.
namespace {

const int EventosMinimos = 10000;

struct Modelo {
    int pulsaciones = 0;
    int puntuacion = 0;
};

QString Esperado(const QString& que, const QString& visto, const QString& esperado)
{
    return visto == esperado ? QString() : QString("%1: «%2» en vez de «%3»").arg(que, visto, esperado);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    // The program's style, as its application framework sets it.
    void initTestCase() { EstiloZumbalandia::Usar(); }
    void eventosAleatorios();

private:
    void NuevaVentana();
    // One random event on the main window; may start the rating dialog.
    void EventoPrincipal();
    // Random events while the rating dialog is shown, until one of them closes it.
    void FaseDialogo();
    // The press that the event is about to cause, by the model: scores the question on show.
    void ContarPulsacion();
    QString Invariantes() const;
    void Fallar(const QString& mensaje);

    QPoint PuntoAleatorio(const QWidget* ventana, const QRect& zona);
    int Azar(int hasta) { return static_cast<int>(m_azar.bounded(hasta)); }

    QRandomGenerator m_azar;
    QPointer<Principal> m_principal;
    Modelo m_modelo;
    int m_eventos = 0;
    int m_ventanas = 0;
    int m_dialogos = 0;
    int m_nivelPrincipal = 0;
    int m_esperasDialogo = 0;
    QString m_error;
};

void TestSoak::Fallar(const QString& mensaje)
{
    if (m_error.isEmpty() && !mensaje.isEmpty())
        m_error = QString("evento %1 (ventana %2): %3").arg(m_eventos).arg(m_ventanas).arg(mensaje);
}

void TestSoak::NuevaVentana()
{
    m_principal = new Principal();
    m_principal->show();
    m_modelo = {};
    ++m_ventanas;
    if (!QTest::qWaitForWindowExposed(m_principal))
        Fallar("la ventana no se mostró");
}

QPoint TestSoak::PuntoAleatorio(const QWidget* ventana, const QRect& zona)
{
    const QRect dentro = zona & ventana->rect();
    if (dentro.isEmpty())
        return QPoint(Azar(ventana->width()), Azar(ventana->height()));
    return dentro.topLeft() + QPoint(Azar(dentro.width()), Azar(dentro.height()));
}

void TestSoak::ContarPulsacion()
{
    const int paso = m_modelo.pulsaciones;
    ++m_modelo.pulsaciones;
    if (paso < 1 || paso > 40)
        return;
    const EntradaPregunta& e = Entrada(paso);
    if (Control<QRadioButton>(m_principal, "Option1")->isChecked())
        m_modelo.puntuacion += e.Puntos1;
    else if (Control<QRadioButton>(m_principal, "Option2")->isChecked())
        m_modelo.puntuacion += e.Puntos2;
    else
        m_modelo.puntuacion += e.Puntos3;
}

QString TestSoak::Invariantes() const
{
    const Principal* p = m_principal;
    const int c = m_modelo.pulsaciones;
    if (p->Sesion().Contador() != c)
        return QString("Contador %1, se esperaban %2 pulsaciones").arg(p->Sesion().Contador()).arg(c);
    if (p->Sesion().Puntuacion() != m_modelo.puntuacion)
        return QString("Puntuacion %1, el modelo dice %2").arg(p->Sesion().Puntuacion()).arg(m_modelo.puntuacion);

    const bool opciones = c >= 1 && c <= 40;
    for (const char* nombre : {"Option1", "Option2", "Option3"})
        if (Control(p, nombre)->isVisible() != opciones)
            return QString("%1 visible: %2").arg(nombre).arg(!opciones);
    if (Control(p, "Imagen")->isVisible() != (c == 0))
        return "la imagen se ve donde no debe";
    if (Control(p, "LbPuntuacion")->isVisible() != (c >= 1))
        return "la puntuación se ve donde no debe";
    int marcadas = 0;
    for (const char* nombre : {"Option1", "Option2", "Option3"})
        marcadas += Control<QRadioButton>(p, nombre)->isChecked();
    if (marcadas != 1)
        return QString("%1 opciones marcadas").arg(marcadas);

    QString error;
    if (c == 0) {
        error = Esperado("Etiqueta", Texto(p, "Etiqueta"), Q(TextoIntroduccion));
        error += Esperado("Boton", Texto(p, "Boton"), disenopruebas::TextoDe(diseno::Principal, "Boton"));
    } else if (c <= 40) {
        const EntradaPregunta& e = Entrada(c);
        error = Esperado("Etiqueta", Texto(p, "Etiqueta"), Q(e.TextoPregunta));
        error += Esperado("Option1", Texto(p, "Option1"), Q(e.Respuesta1));
        error += Esperado("Option2", Texto(p, "Option2"), Q(e.Respuesta2));
        error += Esperado("Option3", Texto(p, "Option3"), Q(e.Respuesta3));
        error += Esperado("Boton", Texto(p, "Boton"), "Siguiente");
    } else {
        error = Esperado("Etiqueta", Texto(p, "Etiqueta"), Q(TextoCierre));
        error += Esperado("Boton", Texto(p, "Boton"), "Salir");
    }
    const QString puntos
        = c <= 1 ? QString("Puntuación Actual: 0") : Q(TextoPuntuacion(static_cast<std::int16_t>(m_modelo.puntuacion)));
    error += Esperado("LbPuntuacion", Texto(p, "LbPuntuacion"), puntos);
    if (Control(p, "Boton")->geometry() != QRect(248, 360, 81, 23))
        error += "el botón se movió";
    return error;
}

void TestSoak::EventoPrincipal()
{
    ++m_eventos;
    QWindow* ventana = m_principal->windowHandle();
    auto* boton = Control<QPushButton>(m_principal, "Boton");
    const QRect rectBoton = boton->geometry();
    const bool pulsaraLa41 = m_modelo.pulsaciones == 40;
    auto prepararDialogo = [&] {
        if (pulsaraLa41)
            QTimer::singleShot(0, this, &TestSoak::FaseDialogo);
    };
    // A click presses the button wherever it lands on it, whatever the control aimed at.
    auto clic = [&](QPoint punto) {
        if (rectBoton.contains(punto)) {
            ContarPulsacion();
            prepararDialogo();
        }
        QTest::mouseClick(ventana, Qt::LeftButton, {}, punto);
    };

    switch (Azar(12)) {
    case 0:
    case 1:
    case 2: // a click on the button
        clic(PuntoAleatorio(m_principal, rectBoton));
        break;
    case 3: { // a click on an answer, or anywhere else
        static const char* const zonas[] = {"Option1", "Option2", "Option3", "Etiqueta", "Imagen", "LbPuntuacion"};
        const QWidget* control = Control(m_principal, zonas[Azar(6)]);
        const QRect zona
            = Azar(4) ? QRect(control->mapTo(m_principal, QPoint()), control->size()) : m_principal->rect();
        clic(PuntoAleatorio(m_principal, zona));
        break;
    }
    case 4:
    case 5:
    case 6: { // Space or Enter: a press only where the button has the focus
        static const Qt::Key teclas[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
        if (m_principal->focusWidget() == boton) {
            ContarPulsacion();
            prepararDialogo();
        }
        QTest::keyClick(ventana, teclas[Azar(3)]);
        break;
    }
    case 7: { // moving the focus, or the selection with the arrows
        static const Qt::Key teclas[]
            = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape};
        QTest::keyClick(ventana, teclas[Azar(7)]);
        break;
    }
    case 8: { // access keys; Alt+E presses the button while it reads "&Empezar", a moment later
        const bool empezar = boton->text() == disenopruebas::TextoDe(diseno::Principal, "Boton");
        const Qt::Key tecla = Azar(2) ? Qt::Key_E : Qt::Key_A;
        QTest::keyClick(ventana, tecla, Qt::AltModifier);
        if (empezar && tecla == Qt::Key_E) {
            ContarPulsacion();
            if (!QTest::qWaitFor([&] { return m_principal->Sesion().Contador() == 1; }, 2000))
                Fallar("Alt+E no pulsó el botón");
        } else {
            QTest::qWait(0);
        }
        break;
    }
    case 9:
    case 10: { // a resize
        m_principal->resize(100 + Azar(800), 100 + Azar(600));
        QCoreApplication::processEvents();
        break;
    }
    case 11: { // now and then, the window is closed
        if (Azar(15) == 0) {
            ventana->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (m_principal)
                Fallar("la ventana cerrada no se descargó");
            return;
        }
        break;
    }
    }
}

void TestSoak::FaseDialogo()
{
    // Only once the dialog runs its own event loop: events sent while it is still being shown
    // (Qt Test processes events between a key's press and its release) would close it before
    // its loop starts.
    MsgPuntuacion* dialogo = DialogoModal();
    if (!dialogo || QThread::currentThread()->loopLevel() <= m_nivelPrincipal) {
        if (++m_esperasDialogo < 2000)
            QTimer::singleShot(1, this, &TestSoak::FaseDialogo);
        else
            Fallar("la pulsación 41 no mostró el diálogo");
        return;
    }
    m_esperasDialogo = 0;
    ++m_dialogos;
    // A person types into the dialog once it is there; and should it never close, the run
    // fails instead of waiting for ever.
    if (!QTest::qWaitForWindowActive(dialogo))
        Fallar("el diálogo no se activó");
    QPointer<MsgPuntuacion> vigilado = dialogo;
    QTimer::singleShot(5000, dialogo, [this, dialogo] {
        Fallar("el diálogo no se cerró");
        dialogo->close();
    });
    const QString veredicto = Q(TextoVeredicto(ElegirVeredicto(static_cast<std::int16_t>(m_modelo.puntuacion))));
    for (int intento = 0; intento < 200; ++intento) {
        ++m_eventos;
        const QString error = Invariantes() + Esperado("LbPuntuac", dialogo->TextoResultado(), veredicto);
        if (!error.isEmpty() || !m_error.isEmpty()) {
            Fallar(error);
            dialogo->close();
            return;
        }
        QWindow* principal = m_principal->windowHandle();
        switch (Azar(9)) {
        case 0: // Aceptar
            QTest::mouseClick(Control(dialogo, "OKButton"), Qt::LeftButton);
            break;
        case 1: // the close box
            dialogo->windowHandle()->close();
            break;
        case 2: { // keys that close it
            static const Qt::Key teclas[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
            QTest::keyClick(dialogo->windowHandle(), teclas[Azar(3)]);
            break;
        }
        case 3: // Alt+A closes it a moment later, once back in the dialog's event loop
            QTest::keyClick(dialogo->windowHandle(), Qt::Key_A, Qt::AltModifier);
            return;
        case 4: // keys that do nothing here
            QTest::keyClick(dialogo->windowHandle(), Azar(2) ? Qt::Key_Tab : Qt::Key_E, Qt::AltModifier);
            break;
        case 5:
        case 6: // the main window takes no input meanwhile
            QTest::mouseClick(principal, Qt::LeftButton, {}, PuntoAleatorio(m_principal, m_principal->rect()));
            break;
        case 7:
            QTest::keyClick(principal, Azar(2) ? Qt::Key_Space : Qt::Key_Return);
            break;
        case 8: // a click inside the dialog that is not its button
            QTest::mouseClick(
                dialogo->windowHandle(), Qt::LeftButton, {}, PuntoAleatorio(dialogo, QRect(40, 16, 321, 161)));
            break;
        }
        if (!vigilado || !vigilado->isVisible())
            return;
    }
    Fallar("el diálogo no se cerró");
    dialogo->close();
}

void TestSoak::eventosAleatorios()
{
    const QByteArray dada = qgetenv("ZUMBA_SEMILLA");
    const quint32 semilla = dada.isEmpty() ? QRandomGenerator::system()->generate() : dada.toUInt();
    m_azar.seed(semilla);
    m_nivelPrincipal = QThread::currentThread()->loopLevel();
    qInfo("semilla: %u (repetir con ZUMBA_SEMILLA=%u)", semilla, semilla);

    while (m_eventos < EventosMinimos && m_error.isEmpty()) {
        if (!m_principal)
            NuevaVentana();
        EventoPrincipal();
        if (m_principal && m_error.isEmpty()) {
            // Alt+A's delayed press may still be closing the dialog.
            if (DialogoModal() && !QTest::qWaitFor([] { return !DialogoModal(); }, 2000))
                Fallar("el diálogo sigue abierto");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (m_principal && m_error.isEmpty())
            Fallar(Invariantes());
        else if (!m_principal && m_modelo.pulsaciones >= 42)
            m_modelo = {};
    }
    delete m_principal;
    qInfo("%d eventos, %d ventanas, %d valoraciones", m_eventos, m_ventanas, m_dialogos);
    QVERIFY2(m_error.isEmpty(), qPrintable(QString("%1 (semilla %2)").arg(m_error).arg(semilla)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
