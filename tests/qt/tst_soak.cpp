/*
 * Drives the real main window with seeded random events and, after each one, compares what it
 * shows with a two-number model (presses made and score earned). The loop in eventosAleatorios
 * creates a window whenever none exists, runs one event through EventoPrincipal, waits out any
 * rating dialog, flushes deferred deletions, then checks Invariantes. Events call ContarPulsacion
 * just before any input that will press the button, so the model moves in step with the window.
 * Fallar keeps only the first error, and the run stops there.
 */
#include "tst_soak.h"

#include "banco_preguntas.h"
#include "diseno_pruebas.h"
#include "sesion.h"

#include <QRadioButton>

using namespace ayuda;

namespace {

const int EventosMinimos = 10000;

} // namespace

void TestSoak::Fallar(const QString& mensaje)
{
    // Only the first failure is kept, and empty messages are ignored, so Fallar(Invariantes())
    // does nothing while the invariants hold.
    if (m_error.isEmpty() && !mensaje.isEmpty())
        m_error = QString("evento %1 (ventana %2): %3").arg(m_eventos).arg(m_ventanas).arg(mensaje);
}

void TestSoak::NuevaVentana()
{
    // m_principal is a QPointer, so it turns null once a closed window is deleted; the main loop
    // then calls this again with a fresh model.
    m_principal = new Principal();
    m_principal->show();
    m_modelo = {};
    ++m_ventanas;
    if (!QTest::qWaitForWindowExposed(m_principal))
        Fallar("la ventana no se mostró");
}

QPoint TestSoak::PuntoAleatorio(const QWidget* ventana, const QRect& zona)
{
    // After a resize the target may be partly or wholly outside the window. Then only its visible
    // part is used, or any point of the window if none is visible. For example, the button at
    // (248,360) in a 100×100 window falls back to anywhere in that window.
    const QRect dentro = zona & ventana->rect();
    if (dentro.isEmpty())
        return QPoint(Azar(ventana->width()), Azar(ventana->height()));
    return dentro.topLeft() + QPoint(Azar(dentro.width()), Azar(dentro.height()));
}

void TestSoak::ContarPulsacion()
{
    // This is the count before this press: press 0 is the start, presses 1 to 40 score question
    // paso, and later presses score nothing.
    const int paso = m_modelo.pulsaciones;
    ++m_modelo.pulsaciones;
    if (paso < 1 || paso > 40)
        return;
    const EntradaPregunta& e = Entrada(paso);
    // Scoring reads the selection before the event is delivered, so this must run before the click
    // or key reaches the window.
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

    // Step 0 is the start screen, steps 1 to 40 show a question with its answers, and 41 on is the
    // closing screen.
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
    // At step 1 no answer has been scored yet, so the label still shows the initial text.
    const QString puntos
        = c <= 1 ? QString("Puntuación Actual: 0") : Q(TextoPuntuacion(static_cast<std::int16_t>(m_modelo.puntuacion)));
    error += Esperado("LbPuntuacion", Texto(p, "LbPuntuacion"), puntos);
    // The button keeps this fixed box whatever size the random resizes give the window.
    if (Control(p, "Boton")->geometry() != QRect(248, 360, 81, 23))
        error += "el botón se movió";
    return error;
}

void TestSoak::eventosAleatorios()
{
    const QByteArray dada = qgetenv("ZUMBA_SEMILLA");
    // A seed given in the environment replays an earlier run event for event.
    const quint32 semilla = dada.isEmpty() ? QRandomGenerator::system()->generate() : dada.toUInt();
    m_azar.seed(semilla);
    // FaseDialogo compares against this level to know when the rating dialog's own event loop is
    // running.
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
            // Closing a window deletes it later; flushing here lets m_principal become null before
            // the checks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (m_principal && m_error.isEmpty())
            Fallar(Invariantes());
        else if (!m_principal && m_modelo.pulsaciones >= 42)
            m_modelo = {};
    }
    delete m_principal;
    qInfo("%d eventos, %d ventanas, %d valoraciones", m_eventos, m_ventanas, m_dialogos);
    // The seed is repeated in the failure message so the run can be reproduced.
    QVERIFY2(m_error.isEmpty(), qPrintable(QString("%1 (semilla %2)").arg(m_error).arg(semilla)));
}

QTEST_MAIN(TestSoak)
#include "moc_tst_soak.cpp"
