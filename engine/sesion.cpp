/*
 * Runs the test as a script that one counter drives. Each press of the main button raises
 * m_contador and performs the step for its previous value: start, score a question and show the
 * next, score the last and finish, then close the window. The counter and the score change only
 * through checked 16-bit addition, so an overflow throws and leaves the field as it was. All
 * display goes through VentanaTest. The questions and points come from the bank, and the closing
 * rating comes from the verdict functions.
 */
#include "sesion.h"

#include "banco_preguntas.h"
#include "veredicto.h"

#include <limits>
#include <stdexcept>

const std::string_view TextoIntroduccion
    = "Este es el test POfesioná de Zumbalandia: sin él no aprobará el carnet nunca. Siga cada paso "
      "atentamente y conteste con sinceridad y sensatez. El equipo de Zumbalandia comparará sus respuestas y "
      "elaborará el resultado final. Un test de la Dirección Ginebral de Trásssfico.";

const std::string_view TextoCierre
    = "Se ha terminado el test de progreso. Salga ahora mismo del programa y pásele este test a algún "
      "amigo o conocido que se esté sacando el carnet de conducir, que seguro que le ayudará mucho a "
      "suspender. ¿Y usted qué hace todavía leyendo esto? ¡Venga, pulse el botón de salir de una vez, "
      "que aquí ya no queda nada más que ver, pesado!";

namespace {

// Checked 16-bit addition: the counters of the test never wrap around, and on overflow the
// field keeps its old value because nothing is stored before the check.
std::int16_t SumarComprobado(std::int16_t a, std::int16_t b)
{
    // The sum is taken in int, so two 16-bit values cannot overflow it. For example, 32767 + 1 =
    // 32768, which the check then rejects.
    const int resultado = int{a} + int{b};
    if (resultado > std::numeric_limits<std::int16_t>::max() || resultado < std::numeric_limits<std::int16_t>::min())
        throw std::overflow_error("desbordamiento de un entero de 16 bits");
    return static_cast<std::int16_t>(resultado);
}

} // namespace

std::string TextoPuntuacion(std::int16_t puntuacion)
{
    const int n = puntuacion;
    const char signo = n < 0 ? '-' : ' ';
    // The magnitude is taken in int, so -32768 is still representable. For example, -7 gives
    // "Puntuacion: -7", and 5 gives "Puntuacion:  5", with a blank in the sign position.
    return std::string(PrefijoPuntuacion) + signo + std::to_string(n < 0 ? -n : n);
}

SesionTest::SesionTest(VentanaTest& ventana)
    : m_ventana(ventana)
{
}

SesionTest::SesionTest(VentanaTest& ventana, std::int16_t contador, std::int16_t puntuacion)
    : m_ventana(ventana)
    , m_contador(contador)
    , m_puntuacion(puntuacion)
{
}

std::int16_t SesionTest::Contador() const
{
    return m_contador;
}

std::int16_t SesionTest::Puntuacion() const
{
    return m_puntuacion;
}

void SesionTest::Cargar()
{
    m_ventana.FijarTexto(ControlTest::Etiqueta, TextoIntroduccion);
    m_ventana.FijarVisible(ControlTest::Option1, false);
    m_ventana.FijarVisible(ControlTest::Option2, false);
    m_ventana.FijarVisible(ControlTest::Option3, false);
    m_ventana.FijarVisible(ControlTest::LbPuntuacion, false);
}

void SesionTest::Avanzar()
{
    // The image is hidden on every press, including the first.
    m_ventana.FijarVisible(ControlTest::Imagen, false);
    // This is the value before the increment. 0 starts the test. 1 to 39 score question paso and
    // show paso + 1, so 39 scores 39 and shows 40. 40 scores the last question and finishes. 41
    // closes the window.
    const int paso = m_contador;
    // The counter advances before the step runs, so a step that throws still counts as pressed. If
    // the increment itself overflows, the step does not run.
    m_contador = SumarComprobado(m_contador, 1);

    if (paso == 0) {
        EmpezarTest();
    } else if (paso >= 1 && paso < NumeroPreguntas) {
        PuntuarPregunta(paso);
        MostrarPregunta(paso + 1);
    } else if (paso == NumeroPreguntas) {
        PuntuarPregunta(NumeroPreguntas);
        TerminarTest();
    } else if (paso == NumeroPreguntas + 1) {
        m_ventana.CerrarPrincipal();
    }
    // Any other step is only counted: the window is closed by then.
}

void SesionTest::EmpezarTest()
{
    m_ventana.FijarTexto(ControlTest::Boton, TextoSiguiente);
    m_ventana.FijarVisible(ControlTest::LbPuntuacion, true);
    m_ventana.FijarVisible(ControlTest::Option1, true);
    m_ventana.FijarVisible(ControlTest::Option2, true);
    m_ventana.FijarVisible(ControlTest::Option3, true);
    MostrarPregunta(1);
}

void SesionTest::PuntuarPregunta(int k)
{
    const EntradaPregunta& entrada = Entrada(k);
    // The third option is never asked: with neither of the first two selected it scores Puntos3.
    std::int16_t puntos = entrada.Puntos3;
    // Option1 is checked first, so it decides the score if both report checked.
    if (m_ventana.EstaMarcada(ControlTest::Option1))
        puntos = entrada.Puntos1;
    else if (m_ventana.EstaMarcada(ControlTest::Option2))
        puntos = entrada.Puntos2;
    // The score is stored only if the sum fits in 16 bits. Otherwise the label keeps the previous
    // total.
    m_puntuacion = SumarComprobado(m_puntuacion, puntos);
    m_ventana.FijarTexto(ControlTest::LbPuntuacion, TextoPuntuacion(m_puntuacion));
}

void SesionTest::MostrarPregunta(int k)
{
    const EntradaPregunta& entrada = Entrada(k);
    m_ventana.FijarTexto(ControlTest::Etiqueta, entrada.TextoPregunta);
    m_ventana.FijarTexto(ControlTest::Option1, entrada.Respuesta1);
    m_ventana.FijarTexto(ControlTest::Option2, entrada.Respuesta2);
    m_ventana.FijarTexto(ControlTest::Option3, entrada.Respuesta3);
}

void SesionTest::TerminarTest()
{
    m_ventana.FijarTexto(ControlTest::Etiqueta, TextoCierre);
    m_ventana.FijarTexto(ControlTest::Boton, TextoSalir);
    m_ventana.FijarVisible(ControlTest::Option1, false);
    m_ventana.FijarVisible(ControlTest::Option2, false);
    m_ventana.FijarVisible(ControlTest::Option3, false);
    // This must stay the last operation of the press, as VentanaTest requires for
    // MostrarResultado. The rating uses the score that already includes question 40.
    m_ventana.MostrarResultado(TextoVeredicto(ElegirVeredicto(m_puntuacion)));
}
