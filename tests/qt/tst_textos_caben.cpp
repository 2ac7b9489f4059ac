/*
 * Checks that every text the program can show fits inside its control's fixed box, measured with
 * the font the control really gets. One main window and one never-shown rating dialog are built
 * once for all rows. The data functions list each text (introduction, closing, every question and
 * answer, every reachable score, the button captions, the verdicts, the dialog's button) against
 * the name of the control that shows it. cabe lays the text out with that control's own flags in
 * its content box and requires the result to stay inside. fuentes checks that each control
 * resolves to one of its expected font families.
 */
#include "ayuda_ventanas.h"
#include "banco_preguntas.h"
#include "diseno_pruebas.h"
#include "estilo.h"
#include "opcion_respuesta.h"
#include "sesion.h"
#include "totales_banco.h"
#include "veredicto.h"

#include <QFontInfo>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

using namespace ayuda;

// Every text the program shows must fit whole in its control's fixed box with the font actually
// used: a line cut off at the bottom would lose part of a question or an answer.
class TestTextosCaben : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fuentes_data();
    void fuentes();
    void cabe_data();
    void cabe();

private:
    QWidget* ControlDe(const QString& nombre) const
    {
        // LbPuntuac is the only name that belongs to the dialog; every other name is looked up on
        // the main window.
        return nombre == "LbPuntuac" ? Control(m_dialogo, "LbPuntuac") : Control(m_principal, qPrintable(nombre));
    }

    Principal* m_principal = nullptr;
    MsgPuntuacion* m_dialogo = nullptr;
};

void TestTextosCaben::initTestCase()
{
    EstiloZumbalandia::Usar();
    ayuda::SinAvisosDeRaise();
    m_principal = new Principal();
    // A close then only hides the window, so the raw pointer stays usable until cleanupTestCase
    // deletes it.
    m_principal->setAttribute(Qt::WA_DeleteOnClose, false);
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_principal));
    // The dialog is never shown; only the fonts and geometry of its controls are read.
    m_dialogo = new MsgPuntuacion();
}

void TestTextosCaben::cleanupTestCase()
{
    delete m_dialogo;
    delete m_principal;
}

void TestTextosCaben::fuentes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("familias");

    // Each control accepts either of two families, so the check passes wherever one of them is
    // installed.
    const QStringList comic{"Comic Sans MS", "Comic Neue"};
    for (const char* nombre : {"Etiqueta", "Option1", "Option2", "Option3", "Boton", "LbPuntuac"})
        QTest::newRow(nombre) << nombre << comic;
    QTest::newRow("LbPuntuacion") << "LbPuntuacion" << QStringList{"Arial", "Liberation Sans"};
}

// The fonts asked for, or faces made to stand in for them; never the generic default font.
void TestTextosCaben::fuentes()
{
    QFETCH(QString, control);
    QFETCH(QStringList, familias);
    // QFontInfo reports the family the font actually resolved to, not the one that was asked for.
    const QFontInfo usada(ControlDe(control)->font());
    QVERIFY2(familias.contains(usada.family()), qPrintable(usada.family()));
}

void TestTextosCaben::cabe_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");

    QTest::newRow("introducción") << "Etiqueta" << Q(TextoIntroduccion);
    QTest::newRow("cierre") << "Etiqueta" << Q(TextoCierre);
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const EntradaPregunta& e = Entrada(k);
        QTest::addRow("pregunta %d", k) << "Etiqueta" << Q(e.TextoPregunta);
        QTest::addRow("pregunta %d respuesta 1", k) << "Option1" << Q(e.Respuesta1);
        QTest::addRow("pregunta %d respuesta 2", k) << "Option2" << Q(e.Respuesta2);
        QTest::addRow("pregunta %d respuesta 3", k) << "Option3" << Q(e.Respuesta3);
    }
    QTest::newRow("puntuación inicial") << "LbPuntuacion" << disenopruebas::TextoDe(diseno::Principal, "LbPuntuacion");
    // This covers every score from the bank's minimum to its maximum inclusive, so the widest
    // score text is measured too.
    for (int puntos = totales::Minimo(); puntos <= totales::Maximo(); ++puntos)
        QTest::addRow("puntuación %d", puntos)
            << "LbPuntuacion" << Q(TextoPuntuacion(static_cast<std::int16_t>(puntos)));
    for (const QString& boton : {disenopruebas::TextoDe(diseno::Principal, "Boton"), Q(TextoSiguiente), Q(TextoSalir)})
        QTest::addRow("botón %s", qPrintable(boton)) << "Boton" << boton;
    QTest::newRow("veredicto bajo") << "LbPuntuac" << Q(TextoVeredicto(Veredicto::SuspensoBajo));
    QTest::newRow("veredicto medio") << "LbPuntuac" << Q(TextoVeredicto(Veredicto::SuspensoMedio));
    QTest::newRow("veredicto claro") << "LbPuntuac" << Q(TextoVeredicto(Veredicto::SuspensoClaro));
    QTest::newRow("botón Aceptar") << "OKButton" << disenopruebas::TextoDe(diseno::MsgPuntuacion, "OKButton");
}

void TestTextosCaben::cabe()
{
    QFETCH(QString, control);
    QFETCH(QString, texto);

    // OKButton is taken from the dialog here, because ControlDe would look for it on the main
    // window.
    QWidget* w = control == "OKButton" ? Control(m_dialogo, "OKButton") : ControlDe(control);
    const QFontMetrics metricas(w->font());
    QRect caja;
    QRect necesita;
    // Each kind of control lays out its text in its own way. An answer uses its own text rectangle
    // and flags; a label uses its contents rect, its alignment and word wrap; a button uses the
    // style's contents rect, computed with this text.
    if (auto* opcion = qobject_cast<OpcionRespuesta*>(w)) {
        caja = opcion->RectanguloTexto();
        necesita = metricas.boundingRect(caja, OpcionRespuesta::FlagsTexto, texto);
    } else if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
        caja = etiqueta->contentsRect();
        // Wrapping grows the needed height past the box when lines overflow. For example, three 16
        // px lines in a 40 px high box need 48 px and fail the check.
        necesita = metricas.boundingRect(caja, int(etiqueta->alignment()) | Qt::TextWordWrap, texto);
    } else {
        auto* boton = qobject_cast<QPushButton*>(w);
        QVERIFY(boton);
        QStyleOptionButton opcion;
        opcion.initFrom(boton);
        opcion.text = texto;
        caja = boton->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, boton);
        // With TextShowMnemonic the access-key marker takes no width of its own.
        necesita = metricas.boundingRect(caja, Qt::AlignCenter | Qt::TextShowMnemonic, texto);
    }
    // Containment checks width and height together, and the message gives both sizes so the
    // overflow can be seen.
    QVERIFY2(caja.contains(necesita),
        qPrintable(QString("necesita %1x%2 en %3x%4")
                       .arg(necesita.width())
                       .arg(necesita.height())
                       .arg(caja.width())
                       .arg(caja.height())));
}

QTEST_MAIN(TestTextosCaben)
#include "tst_textos_caben.moc"
