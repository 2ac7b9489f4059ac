// Build tool: writes every text that the engine can put into a control of the main window or the
// result dialog, one per line as "Control<TAB>text", so that the page's fonts carry exactly the
// characters they will draw, and the texts of the error message box, which the page shows even
// when the engine cannot be loaded. Run under Node at build time. The texts come from whole runs of the
// engine, each answer kept throughout, and from the tables that a run may not reach (every rating,
// every digit of a score), and the designs' buttons' captions as the caption rule shows them.
#include "banco_preguntas.h"
#include "diseno_ventanas.h"
#include "leyenda.h"
#include "sesion.h"
#include "textos_error.h"
#include "veredicto.h"

#include <cstdio>
#include <string_view>

namespace {

void Escribir(std::string_view control, std::string_view texto)
{
    std::printf(
        "%.*s\t%.*s\n", static_cast<int>(control.size()), control.data(), static_cast<int>(texto.size()), texto.data());
}

// A window that writes down what it is told to show, with one answer always selected.
class VentanaAnotadora final : public VentanaTest {
public:
    explicit VentanaAnotadora(ControlTest marcada)
        : m_marcada(marcada)
    {
    }
    // A button shows its caption by the caption rule, as every front end does.
    void FijarTexto(ControlTest control, std::string_view texto) override
    {
        if (control == ControlTest::Boton)
            Escribir(NombreControl(control), diseno::PartirLeyenda(texto).Texto());
        else
            Escribir(NombreControl(control), texto);
    }
    void FijarVisible(ControlTest, bool) override { }
    bool EstaMarcada(ControlTest opcion) override { return opcion == m_marcada; }
    void MostrarResultado(std::string_view texto) override { Escribir("LbPuntuac", texto); }
    void CerrarPrincipal() override { }

private:
    ControlTest m_marcada;
};

} // namespace

int main()
{
    for (ControlTest marcada : {ControlTest::Option1, ControlTest::Option2, ControlTest::Option3}) {
        VentanaAnotadora ventana(marcada);
        SesionTest sesion(ventana);
        sesion.Cargar();
        for (int pulsacion = 0; pulsacion <= NumeroPreguntas + 1; ++pulsacion)
            sesion.Avanzar();
    }
    for (Veredicto v : {Veredicto::SuspensoBajo, Veredicto::SuspensoMedio, Veredicto::SuspensoClaro})
        Escribir("LbPuntuac", TextoVeredicto(v));
    Escribir("LbPuntuacion", TextoPuntuacion(-1234));
    Escribir("LbPuntuacion", TextoPuntuacion(5678));
    Escribir("LbPuntuacion", "0123456789");
    for (const diseno::Ventana* ventana : {&diseno::Principal, &diseno::MsgPuntuacion})
        for (const diseno::Control& control : ventana->controles)
            if (control.clase == diseno::Clase::Boton)
                Escribir(control.nombre, diseno::PartirLeyenda(control.texto).Texto());
    // The message box of an error, which the page must be able to show without the engine.
    Escribir("MensajeError-titulo", ventanas::TituloPrograma);
    Escribir("MensajeError-aceptar", ventanas::TextoAceptar);
    return 0;
}
