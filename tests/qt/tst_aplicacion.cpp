#include "aplicacion.h"
#include "ayuda_ventanas.h"
#include "banco_preguntas.h"
#include "comprobar_texto.h"
#include "textos_error.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>

using namespace ayuda;

namespace {

// How the message for an uncaught error begins, before the words that name the error.
const QString EncabezadoError = QStringLiteral("Error en tiempo de ejecución:\n\n");

// What the program's own code says about an error, which is not for the player.
constexpr const char* TextoInterno = "texto interno del error";

// Words of the English messages that a platform shows for these errors ("Subscript out of range",
// "Invalid procedure call or argument", "Out of memory"...): none may reach a Spanish player.
bool EnIngles(const QString& palabras)
{
    static const QStringList ingles{"overflow", "subscript", "out", "of", "range", "invalid", "procedure", "call", "or",
        "argument", "memory", "unexpected", "application", "defined", "the"};
    const QStringList vistas = palabras.toLower().split(QRegularExpression("[^a-záéíóúüñ]+"), Qt::SkipEmptyParts);
    return std::any_of(vistas.begin(), vistas.end(), [](const QString& p) { return ingles.contains(p); });
}

// The real main window, except that one of its window operations fails once, as a toolkit
// error would.
class PrincipalConFallo : public Principal {
public:
    ControlTest m_controlQueFalla = ControlTest::Etiqueta;
    int m_fallarEnLlamada = -1; // counts FijarTexto calls on that control, from 1
    std::function<void()> m_lanzar = [] { throw std::overflow_error("inyectado"); };

    void FijarTexto(ControlTest control, std::string_view texto) override
    {
        if (control == m_controlQueFalla && ++m_llamadas == m_fallarEnLlamada)
            m_lanzar();
        Principal::FijarTexto(control, texto);
    }

private:
    int m_llamadas = 0;
};

} // namespace

// The application framework of the program: identity, language and the handling of errors
// that escape an event handler.
class TestAplicacion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ayuda::SinAvisosDeRaise(); }
    void identidad();
    void palabrasDeError();
    void errorEnUnaPulsacion();
};

void TestAplicacion::identidad()
{
    QCOMPARE(QCoreApplication::applicationName(), "ridevavezuruvov");
    QCOMPARE(QCoreApplication::applicationVersion(), ZUMBA_VERSION);
    // A display name would be appended to every window title.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(QLocale().language(), QLocale::Spanish);
    QCOMPARE(QLocale().territory(), QLocale::Spain);
    // Qt's own texts are Spanish too, from the first one shown.
    static_cast<AplicacionTest*>(qApp)->CargarTextosDeQt();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), "Aceptar");
}

// Each kind of error that the program can meet is named to the player in Spanish, in its own
// words; any other error in one common message. (The words for the overflow, as the player
// sees them on the screen: errorEnUnaPulsacion.)
void TestAplicacion::palabrasDeError()
{
    struct Caso {
        const char* nombre;
        std::exception_ptr error;
        bool propio; // has words of its own
    };
    const Caso casos[] = {
        {"desbordamiento", std::make_exception_ptr(std::overflow_error(TextoInterno)), true},
        {"fuera de intervalo", std::make_exception_ptr(std::out_of_range(TextoInterno)), true},
        {"argumento", std::make_exception_ptr(std::invalid_argument(TextoInterno)), true},
        {"memoria", std::make_exception_ptr(std::bad_alloc()), true},
        {"otro error", std::make_exception_ptr(std::runtime_error(TextoInterno)), false},
        {"sin tipo conocido", std::make_exception_ptr(42), false},
    };

    QMap<QString, QString> quienDice; // words -> the kind they name
    QStringList comunes;
    for (const Caso& c : casos) {
        const std::string_view utf8 = ventanas::PalabrasDeError(c.error);
        const QString palabras = Q(utf8);
        const QStringList problemas = comprobar::Problemas(utf8);
        QVERIFY2(problemas.isEmpty(), qPrintable(QString("%1: %2").arg(c.nombre, problemas.join(", "))));
        // Never the program's own words for the error, which are not for the player, nor English.
        QVERIFY2(!palabras.contains(TextoInterno) && !palabras.contains("std::"), qPrintable(palabras));
        QVERIFY2(!EnIngles(palabras), qPrintable(palabras));
        QCOMPARE(Q(ventanas::MensajeDeError(c.error)), EncabezadoError + palabras);
        if (!c.propio) {
            comunes << palabras;
            continue;
        }
        QVERIFY2(!quienDice.contains(palabras),
            qPrintable(QString("«%1» nombra %2 y %3").arg(palabras, quienDice.value(palabras), c.nombre)));
        quienDice.insert(palabras, c.nombre);
    }
    QCOMPARE(comunes[1], comunes[0]);
    QVERIFY2(!quienDice.contains(comunes[0]), qPrintable(quienDice.value(comunes[0])));
}

// A window operation that fails at step 5 (writing question 6 into the question label) ends
// that press there; the message names the error in Spanish, and the next press goes on with
// step 6 as if nothing had happened.
void TestAplicacion::errorEnUnaPulsacion()
{
    auto* principal = new PrincipalConFallo();
    // Form_Load writes the introduction, step 0 question 1, steps 1 to 4 questions 2 to 5.
    principal->m_fallarEnLlamada = 7;
    QPointer<Principal> vigilado = principal;
    principal->show();
    QVERIFY(QTest::qWaitForWindowExposed(principal));
    auto* boton = Control(principal, "Boton");
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(boton, Qt::LeftButton);
    QCOMPARE(Texto(principal, "Etiqueta"), Q(Entrada(5).TextoPregunta));
    const int puntosAntes = principal->Sesion().Puntuacion();

    QString tituloMensaje;
    QString textoMensaje;
    QString textoBoton;
    QTimer::singleShot(0, this, [&] {
        auto* mensaje = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!mensaje)
            return;
        tituloMensaje = mensaje->windowTitle();
        textoMensaje = mensaje->text();
        textoBoton = mensaje->buttons().value(0)->text();
        mensaje->buttons().value(0)->click();
    });
    QTest::mouseClick(boton, Qt::LeftButton); // step 5
    QCOMPARE(tituloMensaje, "Test");
    QCOMPARE(textoMensaje, EncabezadoError + "Desbordamiento");
    QCOMPARE(textoBoton.remove('&'), "Aceptar");
    QCOMPARE(principal->Sesion().Contador(), 6);
    QCOMPARE(principal->Sesion().Puntuacion(), puntosAntes + Entrada(5).Puntos1);
    QCOMPARE(Texto(principal, "Etiqueta"), Q(Entrada(5).TextoPregunta));
    QCOMPARE(Texto(principal, "Option1"), Q(Entrada(5).Respuesta1));

    QTest::mouseClick(boton, Qt::LeftButton); // step 6
    QCOMPARE(principal->Sesion().Contador(), 7);
    QCOMPARE(Texto(principal, "Etiqueta"), Q(Entrada(7).TextoPregunta));
    QVERIFY(principal->isVisible());
    delete vigilado;
}

int main(int argc, char* argv[])
{
    AplicacionTest aplicacion(argc, argv);
    TestAplicacion prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_aplicacion.moc"
