#include "aplicacion.h"
#include "ayuda_ventanas.h"
#include "banco_preguntas.h"
#include "textos_error.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <new>
#include <stdexcept>

using namespace ayuda;

Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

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
    void identidad();
    void describirError_data();
    void describirError();
    void errorEnUnaPulsacion();
};

void TestAplicacion::identidad()
{
    QCOMPARE(QCoreApplication::applicationName(), "ridevavezuruvov");
    QCOMPARE(QCoreApplication::applicationVersion(), "1.00");
    // A display name would be appended to every window title.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(QLocale().language(), QLocale::Spanish);
    QCOMPARE(QLocale().territory(), QLocale::Spain);
    // Qt's own texts are Spanish too, from the first one shown.
    static_cast<AplicacionTest*>(qApp)->CargarTextosDeQt();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), "Aceptar");
}

void TestAplicacion::describirError_data()
{
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("texto");

    QTest::newRow("desbordamiento") << std::make_exception_ptr(std::overflow_error("x")) << "Desbordamiento";
    QTest::newRow("fuera de intervalo") << std::make_exception_ptr(std::out_of_range("x"))
                                        << "Subíndice fuera del intervalo";
    QTest::newRow("argumento") << std::make_exception_ptr(std::invalid_argument("x"))
                               << "Llamada a procedimiento o argumento no válidos";
    QTest::newRow("memoria") << std::make_exception_ptr(std::bad_alloc()) << "Memoria insuficiente";
    QTest::newRow("otro error") << std::make_exception_ptr(std::runtime_error("x"))
                                << "Error inesperado de la aplicación";
    QTest::newRow("sin tipo conocido") << std::make_exception_ptr(42) << "Error inesperado de la aplicación";
}

void TestAplicacion::describirError()
{
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, texto);
    QCOMPARE(Q(ventanas::PalabrasDeError(error)), texto);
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
    QCOMPARE(textoMensaje, "Error en tiempo de ejecución:\n\nDesbordamiento");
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
