#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The controls of the main window that the session addresses, named as in the window's design.
enum class ControlTest { Imagen, Boton, LbPuntuacion, Etiqueta, Option1, Option2, Option3 };

// The design's name of the control, which is how every front end finds it. Known at compile time,
// so that a front end can look the design's table up without carrying it (design/mostrado.cpp).
constexpr std::string_view NombreControl(ControlTest control)
{
    switch (control) {
    case ControlTest::Imagen:
        return "Imagen";
    case ControlTest::Boton:
        return "Boton";
    case ControlTest::LbPuntuacion:
        return "LbPuntuacion";
    case ControlTest::Etiqueta:
        return "Etiqueta";
    case ControlTest::Option1:
        return "Option1";
    case ControlTest::Option2:
        return "Option2";
    case ControlTest::Option3:
        return "Option3";
    }
    throw std::invalid_argument("control desconocido");
}

// The window operations that the session drives. Each one either does what it says or throws;
// the session catches nothing, so a failure ends the press at that point.
// MostrarResultado shows the rating dialog, modal: nothing behind it takes input until it is closed.
// A front end may return once the player has closed it (the desktop programs run the dialog in a
// loop of their own) or at once, leaving it open (a page cannot wait). Either is right because it
// is the last operation of its press: no more of the press runs while the dialog is open.
class VentanaTest {
public:
    virtual ~VentanaTest() = default;
    virtual void FijarTexto(ControlTest control, std::string_view texto) = 0;
    virtual void FijarVisible(ControlTest control, bool visible) = 0;
    virtual bool EstaMarcada(ControlTest opcion) = 0;
    virtual void MostrarResultado(std::string_view texto) = 0;
    virtual void CerrarPrincipal() = 0;
};

// Fixed texts of the session (UTF-8).
inline constexpr std::string_view TextoSiguiente = "Siguiente";
inline constexpr std::string_view TextoSalir = "Salir";
inline constexpr std::string_view PrefijoPuntuacion = "Puntuacion: ";
// What the question label shows before the first press, and after the last question.
extern const std::string_view TextoIntroduccion;
extern const std::string_view TextoCierre;

// "Puntuacion: " followed by the score with one sign position: a blank or a minus sign.
std::string TextoPuntuacion(std::int16_t puntuacion);

// One run of the test: which press comes next and the score so far.
class SesionTest {
public:
    explicit SesionTest(VentanaTest& ventana);
    SesionTest(VentanaTest& ventana, std::int16_t contador, std::int16_t puntuacion); // starting values, for tests

    // The main window's load event: the introduction in the question label, the answers and the
    // score hidden. Stops at the first operation that fails.
    void Cargar();

    // Performs one press of the main button: step Contador() of the script.
    void Avanzar();

    std::int16_t Contador() const;
    std::int16_t Puntuacion() const;

private:
    void EmpezarTest();
    void PuntuarPregunta(int k);
    void MostrarPregunta(int k);
    void TerminarTest();

    VentanaTest& m_ventana;
    std::int16_t m_contador = 0;
    std::int16_t m_puntuacion = 0;
};
