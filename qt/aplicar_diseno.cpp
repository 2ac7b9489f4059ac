#include "aplicar_diseno.h"

#include "apariencia.h"
#include "colores_sistema.h"
#include "imagenes_incrustadas.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

namespace apariencia {

QWidget* ControlDelDiseno(const QWidget* ventana, std::string_view nombre)
{
    auto* widget = ventana->findChild<QWidget*>(QString::fromLatin1(nombre));
    if (!widget)
        throw std::invalid_argument("control desconocido");
    return widget;
}

void AplicarDiseno(QWidget* ventana, const diseno::Ventana& diseno)
{
    // The design gives the client area's place on the screen, not the frame's.
    const diseno::Rect& cliente = diseno.cliente;
    ventana->setGeometry(cliente.x, cliente.y, cliente.ancho, cliente.alto);
    if (!diseno.icono.empty()) {
        QIcon icono;
        for (const QImage& imagen : ImagenesDe(diseno.icono))
            icono.addPixmap(QPixmap::fromImage(imagen));
        ventana->setWindowIcon(icono);
    }

    // The design lists the controls in tab order.
    QWidget* anterior = nullptr;
    for (const diseno::Control& control : diseno.controles) {
        QWidget* widget = ControlDelDiseno(ventana, control.nombre);
        if (!control.fuente.familia.empty())
            FijarPuntos(widget, control.fuente.puntos);
        if (control.clase == diseno::Clase::Imagen)
            static_cast<QLabel*>(widget)->setPixmap(QPixmap::fromImage(ImagenesDe(control.imagen).value(0)));
        if (control.indiceTab < 0)
            continue;
        if (anterior)
            QWidget::setTabOrder(anterior, widget);
        anterior = widget;
    }
    AplicarColoresDelSistema(ventana, diseno);
}

void AplicarColoresDelSistema(QWidget* ventana, const diseno::Ventana& diseno)
{
    for (const diseno::Control& control : diseno.controles) {
        if (control.colorTexto.tipo != diseno::TipoColor::Resaltado)
            continue;
        // An answer's selector is drawn as option buttons are everywhere (a dot on the scheme's
        // base colour), not in the light yellow of its frame's caption.
        if (control.clase == diseno::Clase::Opcion)
            colores::UsarColoresDeOpcion(ControlDelDiseno(ventana, control.nombre));
        else
            colores::UsarTextoResaltado(ControlDelDiseno(ventana, control.nombre));
    }
}

} // namespace apariencia
