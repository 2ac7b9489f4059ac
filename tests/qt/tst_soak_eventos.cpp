#include "tst_soak.h"

#include "diseno_pruebas.h"
#include "sesion.h"
#include "veredicto.h"

#include <QPushButton>
#include <QWindow>

using namespace ayuda;

// The random events: on the main window, and on the rating dialog while it is shown.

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
