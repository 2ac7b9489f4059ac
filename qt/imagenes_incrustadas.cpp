#include "imagenes_incrustadas.h"

QList<QImage> ImagenesDe(std::string_view archivo)
{
    QList<QImage> imagenes;
    for (std::size_t i = 0; i < NumeroImagenesIncrustadas; ++i) {
        const ImagenIncrustada& imagen = ImagenesIncrustadas[i];
        if (imagen.archivo != archivo)
            continue;
        // An image without an alpha channel stays one, as Qt's reader gives it.
        imagenes.append(QImage(reinterpret_cast<const uchar*>(imagen.pixeles), imagen.ancho, imagen.alto,
            imagen.transparencia ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
    }
    return imagenes;
}
