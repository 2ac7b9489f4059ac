// What the installer's test reads of the prefix: Windows commands run to their end, the registry,
// paths.
#include "tst_instalador.h"

#include <QDir>
#include <QFile>

#include <algorithm>

int TestInstalador::Ejecutar(const QStringList& orden, QByteArray* salida, const QString& depurar)
{
    QProcess* proceso = m_escritorio.Lanzar(orden.first(), orden.mid(1), m_prefijo.Vino(depurar));
    if (!proceso || !proceso->waitForFinished(60000))
        return -1;
    if (salida)
        *salida = proceso->readAllStandardOutput();
    return proceso->exitCode();
}

int TestInstalador::Msiexec(const QString& opcion, const QString& msi, const QStringList& mas)
{
    // The installer by its Windows path, on the drive where Wine shows the whole file system.
    const QString ruta = "Z:" + QString(msi).replace('/', '\\');
    return Ejecutar(QStringList{"wine", "msiexec", opcion, ruta} + mas);
}

ClavesRegistro TestInstalador::Registro(const QString& clave)
{
    const QString archivo = m_prefijo.Vino().value("TMPDIR") + "/exportado.reg";
    QFile::remove(archivo);
    // A key that is not there is no error here: it has nothing in it.
    if (Ejecutar({"wine", "reg", "export", clave, "Z:" + QString(archivo).replace('/', '\\'), "/y"}) != 0)
        return {};
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? LeerRegistroExportado(f.readAll()) : ClavesRegistro();
}

ClavesRegistro TestInstalador::Entradas()
{
    // Wine keeps every product's entry under the machine's key; Windows keeps a per-user one apart
    // and shows both in the installed programs.
    ClavesRegistro entradas;
    for (const char* raiz : {"HKLM", "HKCU"}) {
        const ClavesRegistro claves
            = Registro(QString(raiz) + "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
        for (auto c = claves.cbegin(); c != claves.cend(); ++c) {
            if (c.value().value("DisplayName") == PRODUCTO)
                entradas.insert(c.key(), c.value());
        }
    }
    return entradas;
}

int TestInstalador::ProductosRegistrados()
{
    // One key right under Products for each.
    const ClavesRegistro registro = Registro("HKCU\\Software\\Microsoft\\Installer\\Products");
    return int(std::count_if(registro.keyBegin(), registro.keyEnd(),
        [](const QString& clave) { return clave.section('\\', -2, -2) == "Products"; }));
}

QString TestInstalador::IconoDeLaEntrada(const ValoresRegistro& entrada)
{
    // Windows writes the product's icon (ARPPRODUCTICON) into the entry as DisplayIcon; Wine's
    // Windows Installer keeps it with the product's registration alone, as ProductIcon, which is
    // what the installer's API gives for it.
    if (entrada.contains("DisplayIcon"))
        return entrada.value("DisplayIcon");
    const ClavesRegistro productos = Registro("HKCU\\Software\\Microsoft\\Installer\\Products");
    for (const ValoresRegistro& producto : productos) {
        if (producto.value("ProductName") == PRODUCTO)
            return producto.value("ProductIcon");
    }
    return {};
}

QString TestInstalador::Aqui(const QString& rutaWindows) const
{
    if (!rutaWindows.startsWith("C:\\", Qt::CaseInsensitive))
        return {};
    return m_prefijo.Vino().value("WINEPREFIX") + "/drive_c/" + rutaWindows.mid(3).replace('\\', '/');
}

void TestInstalador::EsElPrograma(const QString& programa)
{
    QFile instalado(Carpeta() + "/ridevavezuruvov.exe");
    QFile esperado(programa);
    QVERIFY2(instalado.open(QIODevice::ReadOnly), qPrintable(instalado.fileName()));
    QVERIFY2(esperado.open(QIODevice::ReadOnly), qPrintable(programa));
    QVERIFY2(instalado.readAll() == esperado.readAll(), qPrintable("no es " + programa));
    // Nothing else in its folder.
    QCOMPARE(QDir(Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"ridevavezuruvov.exe"});
}
