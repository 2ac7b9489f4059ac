#include "tst_instalador.h"

#include "acceso_directo.h"
#include "diseno_pruebas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray Contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a window as Wine's "win" debug channel writes it (set_window_text L"…"), with its
// escapes undone: \xxxx (four hex digits) for a character past ASCII, a backslash before \ and ".
QStringList TextosDeVentanas(const QByteArray& depuracion)
{
    QStringList textos;
    static const QRegularExpression linea(QStringLiteral("set_window_text L\"(.*)\"\\s*$"));
    for (const QByteArray& l : depuracion.split('\n')) {
        const auto m = linea.match(QString::fromLatin1(l));
        if (!m.hasMatch())
            continue;
        const QString crudo = m.captured(1);
        QString texto;
        for (qsizetype i = 0; i < crudo.size(); ++i) {
            if (crudo[i] == u'\\' && i + 4 < crudo.size() && crudo.mid(i + 1, 4).toUShort(nullptr, 16)) {
                texto += QChar(crudo.mid(i + 1, 4).toUShort(nullptr, 16));
                i += 4;
            } else if (crudo[i] == u'\\' && i + 1 < crudo.size()) {
                texto += crudo[++i];
            } else {
                texto += crudo[i];
            }
        }
        textos << texto;
    }
    return textos;
}

} // namespace

void TestInstalador::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
    QVERIFY2(m_prefijo.Iniciar(m_escritorio, &error), qPrintable(error));
    const QString usuarios = m_prefijo.Vino().value("WINEPREFIX") + "/drive_c/users";
    const QStringList nombres
        = QDir(usuarios).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(QRegularExpression("^(?!Public$)"));
    QCOMPARE(nombres.size(), 1);
    m_usuario = usuarios + "/" + nombres.first();
}

// Per user, with no administrator: no ALLUSERS, and the summary's word count says so (bit 8).
void TestInstalador::sinAdministrador()
{
    QProcess msiinfo;
    msiinfo.start("msiinfo", {"suminfo", MSI});
    QVERIFY2(msiinfo.waitForFinished(10000) && msiinfo.exitCode() == 0, "msiinfo (paquete msitools)");
    const auto fuente = QRegularExpression("Source: (\\d+)").match(QString(msiinfo.readAllStandardOutput()));
    QVERIFY(fuente.hasMatch());
    QVERIFY2(fuente.captured(1).toInt() & 8, qPrintable(fuente.captured(0)));
    msiinfo.start("msiinfo", {"export", MSI, "Property"});
    QVERIFY(msiinfo.waitForFinished(10000) && msiinfo.exitCode() == 0);
    const QByteArray propiedades = msiinfo.readAllStandardOutput();
    QVERIFY(propiedades.contains("ProductName\t" PRODUCTO));
    QVERIFY(!propiedades.contains("ALLUSERS"));
}

// Installed quietly: the program under the user's local programs folder, a Start menu shortcut to
// it with the program's icon, one entry in the installed programs.
void TestInstalador::instalar()
{
    QCOMPARE(Msiexec("/i", MSI, {"/qn"}), 0);
    EsElPrograma(PROGRAMA_WINDOWS);

    const AccesoDirecto acceso = LeerAccesoDirecto(Contenido(Acceso()));
    QVERIFY2(acceso.valido, qPrintable(Acceso()));
    QCOMPARE(Aqui(acceso.destino), Carpeta() + "/ridevavezuruvov.exe");
    QCOMPARE(QDir::cleanPath(Aqui(acceso.carpeta)), Carpeta());
    QVERIFY2(Contenido(Aqui(acceso.icono)) == Contenido(ICONO), qPrintable(acceso.icono));

    const ClavesRegistro entradas = Entradas();
    QCOMPARE(entradas.size(), 1);
    const ValoresRegistro entrada = entradas.first();
    QCOMPARE(entrada.value("DisplayVersion"), QString(ZUMBA_VERSION));
    QCOMPARE(entrada.value("Publisher"), QString(EDITOR));
    // Removal alone: no modify, no repair.
    QCOMPARE(entrada.value("NoModify"), QString("dword:00000001"));
    QCOMPARE(entrada.value("NoRepair"), QString("dword:00000001"));
    const QString icono = IconoDeLaEntrada(entrada);
    QVERIFY2(Contenido(Aqui(icono)) == Contenido(ICONO), qPrintable(icono));
}

// Started as a player starts it, from the Start menu's shortcut: the main window, with its title,
// and its start screen as the design has it (conductor.exe checks it, then a few keys, then closes
// the window by its close box).
void TestInstalador::arrancarDesdeElMenu()
{
    const QString acceso = "C:\\" + QDir(m_prefijo.Vino().value("WINEPREFIX") + "/drive_c").relativeFilePath(Acceso());
    QCOMPARE(Ejecutar({"wine", "start", QString(acceso).replace('/', '\\')}), 0);
    const QString patron = disenopruebas::PatronTitulo(diseno::Principal);
    const QString ventana = m_escritorio.EsperarVentana(patron, 30000);
    QVERIFY(!ventana.isEmpty());
    QCOMPARE(m_escritorio.Propiedad(ventana, "_NET_WM_NAME"),
        QString("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(disenopruebas::Titulo(diseno::Principal)));
    QByteArray informe;
    const int estado = Ejecutar({"wine", CONDUCTOR, "1", "teclado"}, &informe);
    informe.replace('\r', "");
    QVERIFY2(estado == 0, informe.constData());
    QCOMPARE(informe.trimmed(), QByteArray("total 3"));
    QVERIFY(EscritorioX::Esperar([&] { return !m_escritorio.HayVentana(patron); }));
}

// An older version's installer, opened as a player opens it, stops before it changes anything and
// says why in Spanish; the newer program stays as it was.
void TestInstalador::anteriorRechazada()
{
    const QString ruta = "Z:" + QString(MSI_ANTERIOR).replace('/', '\\');
    QProcess* msiexec = m_escritorio.Lanzar("wine", {"msiexec", "/i", ruta}, m_prefijo.Vino("-all,+win"));
    QVERIFY(msiexec);
    const QString aviso = "Ya está instalada una versión más nueva de " PRODUCTO
                          ". Para instalar esta, quite antes aquella desde Aplicaciones instaladas.";
    QByteArray depuracion;
    QVERIFY2(EscritorioX::Esperar(
                 [&] {
                     msiexec->waitForReadyRead(200);
                     depuracion += msiexec->readAllStandardError();
                     return TextosDeVentanas(depuracion).contains(aviso);
                 },
                 30000),
        qPrintable(TextosDeVentanas(depuracion).join('\n')));
    // The message closed by Enter, as its one button.
    QVERIFY(EscritorioX::Esperar([&] {
        m_escritorio.Teclas({"Return"});
        return msiexec->waitForFinished(1000);
    }));
    // ERROR_INSTALL_FAILURE (1603), as Wine's exit status gives it: its low byte.
    QCOMPARE(msiexec->exitCode(), 1603 & 0xFF);
    const ClavesRegistro entradas = Entradas();
    QCOMPARE(entradas.size(), 1);
    QCOMPARE(entradas.first().value("DisplayVersion"), QString(ZUMBA_VERSION));
    EsElPrograma(PROGRAMA_WINDOWS);
}

// Removed by the command that the entry gives the installed programs, quietly: no file, no folder
// of its own, no shortcut, no entry, no registration left.
void TestInstalador::desinstalar()
{
    const ClavesRegistro entradas = Entradas();
    QCOMPARE(entradas.size(), 1);
    // "MsiExec.exe /X{…}", which the file writes as UTF-16 bytes.
    const QString desinstalar = entradas.first().value("UninstallString");
    QStringList orden = {"wine"};
    QByteArray bytes;
    for (const QString& b : desinstalar.mid(desinstalar.indexOf(':') + 1).split(','))
        bytes += char(b.toUShort(nullptr, 16));
    const QString texto = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    orden += QString(texto).remove(QChar(0)).split(' ', Qt::SkipEmptyParts);
    QCOMPARE(orden.size(), 3);
    QCOMPARE(Ejecutar(orden + QStringList{"/qn"}), 0);

    QVERIFY2(!QFileInfo::exists(Programas()), qPrintable(QDir(Programas()).entryList().join(", ")));
    QVERIFY(!QFileInfo::exists(Acceso()));
    // Windows Installer's own folder stays; the product's cached icon in it goes.
    const QString cache = m_usuario + "/AppData/Roaming/Microsoft/Installer";
    QCOMPARE(QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(Entradas().size(), 0);
    QCOMPARE(ProductosRegistrados(), 0);
    QCOMPARE(Registro("HKCU\\Software\\" EDITOR).size(), 0);
}

// An older version installed, then this one over it: one entry, this version's, and this version's
// program in the place of the older one's (another build of the program: its bytes differ).
void TestInstalador::actualizarDesdeLaAnterior()
{
    QCOMPARE(Msiexec("/i", MSI_ANTERIOR, {"/qn"}), 0);
    QCOMPARE(Entradas().size(), 1);
    QCOMPARE(Entradas().first().value("DisplayVersion"), QString(VERSION_ANTERIOR));
    EsElPrograma(PROGRAMA_ANTERIOR);

    QCOMPARE(Msiexec("/i", MSI, {"/qn"}), 0);
    const ClavesRegistro entradas = Entradas();
    QCOMPARE(entradas.size(), 1);
    QCOMPARE(entradas.first().value("DisplayVersion"), QString(ZUMBA_VERSION));
    EsElPrograma(PROGRAMA_WINDOWS);
    QCOMPARE(QDir(QFileInfo(Acceso()).path()).entryList({"*.lnk"}), QStringList{PRODUCTO ".lnk"});
    QCOMPARE(ProductosRegistrados(), 1);
}

QTEST_GUILESS_MAIN(TestInstalador)
#include "moc_tst_instalador.cpp"
