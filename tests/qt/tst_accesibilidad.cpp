/*
 * Keyboard tests of the main window, each run on a fresh `Principal` that `init` shows and waits
 * to become active, and that `cleanup` deletes. `Empezar` presses Enter on the focused widget, the
 * start button, to leave the start screen. `teclado` replays a row of key names and checks where
 * the focus lands and which single answer is checked. `testPorTeclado` answers all 40 questions by
 * keys alone and adds up the expected score from each entry's points.
 */
#include "tst_accesibilidad.h"

#include "banco_preguntas.h"
#include "sesion.h"

#include <QRadioButton>

using namespace ayuda;

void TestAccesibilidad::init()
{
    m_principal = new Principal();
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowActive(m_principal));
}

void TestAccesibilidad::cleanup()
{
    delete m_principal;
    // Runs pending `deleteLater` deletions now, so nothing from this window outlives the test into
    // the next `init`.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAccesibilidad::Empezar()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A count of 1 after one Enter shows the press reached the button, which must hold the focus
    // right after `init`.
    QCOMPARE(m_principal->Sesion().Contador(), 1);
}

// Real keys on the real window, from the button after the first press. The answers are one stop
// for Tab, entered at the selected one; the arrows move focus and selection together.
void TestAccesibilidad::teclado_data()
{
    QTest::addColumn<QStringList>("teclas");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("marcada");

    QTest::newRow("Tab entra por la marcada") << QStringList{"Tab"} << "Option1" << 1;
    QTest::newRow("Tab vuelve al botón") << QStringList{"Tab", "Tab"} << "Boton" << 1;
    QTest::newRow("Mayús+Tab entra por la marcada") << QStringList{"Backtab"} << "Option1" << 1;
    QTest::newRow("Abajo elige la siguiente") << QStringList{"Tab", "Down"} << "Option2" << 2;
    QTest::newRow("Abajo hasta la tercera") << QStringList{"Tab", "Down", "Down"} << "Option3" << 3;
    QTest::newRow("Arriba vuelve") << QStringList{"Tab", "Down", "Down", "Up"} << "Option2" << 2;
    QTest::newRow("Tab entra por la nueva") << QStringList{"Tab", "Down", "Down", "Tab", "Tab"} << "Option3" << 3;
    QTest::newRow("Mayús+Tab también") << QStringList{"Tab", "Down", "Backtab", "Backtab"} << "Option2" << 2;
    QTest::newRow("tras un clic, por la pulsada") << QStringList{"Clic3", "Tab", "Tab"} << "Option3" << 3;
}

void TestAccesibilidad::teclado()
{
    QFETCH(QStringList, teclas);
    QFETCH(QString, foco);
    QFETCH(int, marcada);
    Empezar();
    for (const QString& tecla : teclas) {
        // "Clic3" is a mouse click on the third answer. Every other name that is not Tab, Backtab
        // or Down falls through to Up.
        if (tecla == "Clic3")
            QTest::mouseClick(Opcion(3), Qt::LeftButton);
        else if (tecla == "Backtab")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(),
                tecla == "Tab"        ? Qt::Key_Tab
                    : tecla == "Down" ? Qt::Key_Down
                                      : Qt::Key_Up);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    // Exactly one answer may be checked: the one numbered `marcada`.
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(static_cast<QRadioButton*>(Opcion(n))->isChecked(), n == marcada);
}

// A whole test by keyboard alone, each answer chosen in turn: Tab to the answers, arrows to the
// one wanted, Tab back to the button, Enter. The score is exactly what the choices give.
void TestAccesibilidad::testPorTeclado()
{
    QTest::keyClick(m_principal, Qt::Key_E, Qt::AltModifier);
    // `marcada` is never reset between questions, so the checked answer is expected to carry over
    // from one question to the next.
    int marcada = 1;
    int esperada = 0;
    for (int k = 1; k <= 40; ++k) {
        // Cycles 1, 2, 3, 1…: for example k=4 gives 1, so the loop presses Up twice from answer 3.
        const int elegida = (k - 1) % 3 + 1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (; marcada < elegida; ++marcada)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (; marcada > elegida; --marcada)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control(m_principal, "Boton"));
        const EntradaPregunta& entrada = Entrada(k);
        esperada += elegida == 1 ? entrada.Puntos1 : elegida == 2 ? entrada.Puntos2 : entrada.Puntos3;
        // The 40th Enter opens a modal dialog and blocks `keyClick`. The timer then runs inside
        // the dialog's loop: it presses Enter on OK if OK holds the focus, or otherwise closes the
        // dialog, so the test cannot hang.
        if (k == 40)
            // The rating: Enter on its button, which has the focus.
            QTimer::singleShot(0, [] {
                MsgPuntuacion* dialogo = DialogoModal();
                if (dialogo && QTest::qWaitForWindowActive(dialogo)
                    && QApplication::focusWidget() == Control(dialogo, "OKButton"))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                if (DialogoModal())
                    DialogoModal()->close();
            });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_principal->Sesion().Puntuacion(), esperada);
    }
    // Forty answered presses after the start leave the counter at 41.
    QCOMPARE(m_principal->Sesion().Contador(), 41);
    QCOMPARE(Texto(m_principal, "Boton"), "Salir");
}

QTEST_MAIN(TestAccesibilidad)
#include "moc_tst_accesibilidad.cpp"
