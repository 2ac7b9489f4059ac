// Build tool: reads the windows' pictures with Qt's own image readers and writes their pixels
// as C++ data, so that the program shows them without loading any image-format plugin or
// parsing any format at start-up.
// Usage: incrustar_imagenes SALIDA.cpp CARPETA ARCHIVO...
// Each image of each file (an icon may hold several) becomes one ImagenIncrustada, named by the
// file's path relative to CARPETA, as the windows' designs name it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = aplicacion.arguments();
    if (argumentos.size() < 4) {
        std::fprintf(stderr, "uso: incrustar_imagenes SALIDA.cpp CARPETA ARCHIVO...\n");
        return 2;
    }
    const QDir carpeta(argumentos[2]);

    QString datos;
    QString tabla;
    QTextStream d(&datos);
    QTextStream t(&tabla);
    int n = 0;
    for (const QString& archivo : argumentos.mid(3)) {
        QImageReader lector(archivo);
        const QString nombre = carpeta.relativeFilePath(archivo);
        do {
            const QImage leida = lector.read();
            if (leida.isNull()) {
                std::fprintf(
                    stderr, "incrustar_imagenes: %s: %s\n", qPrintable(archivo), qPrintable(lector.errorString()));
                return 1;
            }
            const QImage imagen = leida.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            d << "alignas(4) const std::uint32_t Pixeles" << n << "[] = {";
            for (int y = 0; y < imagen.height(); ++y) {
                const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
                for (int x = 0; x < imagen.width(); ++x)
                    d << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(fila[x], 16) << "u,";
            }
            d << "\n};\n";
            t << "    {\"" << nombre << "\", " << imagen.width() << ", " << imagen.height() << ", "
              << (leida.hasAlphaChannel() ? "true" : "false") << ", Pixeles" << n << "},\n";
            ++n;
        } while (lector.jumpToNextImage());
    }

    QSaveFile salida(argumentos[1]);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream s(&salida);
    s << "// Generated at build time by incrustar_imagenes from the windows' picture files.\n"
      << "#include \"imagenes_incrustadas.h\"\n\n"
      << "namespace {\n\n"
      << datos << "\n} // namespace\n\n"
      << "const ImagenIncrustada ImagenesIncrustadas[] = {\n"
      << tabla << "};\n"
      << "const std::size_t NumeroImagenesIncrustadas = " << n << ";\n";
    s.flush();
    return salida.commit() ? 0 : 1;
}
