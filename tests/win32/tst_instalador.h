#pragma once

#include "escritorio_x.h"
#include "prefijo_wine.h"
#include "registro_exportado.h"

#include <QtTest>

// The Windows installer as a player uses it, under Wine on the test's own desktop, in one prefix
// made afresh for the whole sequence: a quiet install; the program, the Start menu shortcut and
// the installed programs' entry it leaves; the program started from that shortcut showing its
// start screen (conductor.exe checks it against the design); an older version's installer
// refused with its message in Spanish; the removal that the entry offers leaving nothing behind;
// and an older version's install replaced by this one's, leaving one entry. Whether it needs an
// administrator is read from the installer itself (msiinfo).
// The slots run in this order, each on what the one before left.
class TestInstalador : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sinAdministrador();
    void instalar();
    void arrancarDesdeElMenu();
    void anteriorRechazada();
    void desinstalar();
    void actualizarDesdeLaAnterior();

private:
    // A Windows command under Wine, to its end; its exit status, or -1 when it did not end in time.
    int Ejecutar(const QStringList& orden, QByteArray* salida = nullptr, const QString& depurar = "-all");
    // msiexec with that installer (its Windows path) and those options.
    int Msiexec(const QString& opcion, const QString& msi, const QStringList& mas = {});
    ClavesRegistro Registro(const QString& clave);
    // The installed programs' entries with the product's name, by key.
    ClavesRegistro Entradas();
    // The products that Windows Installer has registered for the user.
    int ProductosRegistrados();
    // The entry's icon file, as Windows Installer registered it for the product.
    QString IconoDeLaEntrada(const ValoresRegistro& entrada);
    // A Windows path of the prefix's C: drive, as a path here.
    QString Aqui(const QString& rutaWindows) const;
    // The installed program, the shortcut and the cached icons, as paths here.
    QString Programas() const { return m_usuario + "/AppData/Local/Programs"; }
    QString Carpeta() const { return Programas() + "/" PRODUCTO; }
    QString Acceso() const
    {
        return m_usuario + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/" PRODUCTO ".lnk";
    }
    // The installed program is that file, byte for byte.
    void EsElPrograma(const QString& programa);

    EscritorioX m_escritorio{EscritorioX::Bus::Ninguno, QSize(1366, 768)};
    PrefijoWine m_prefijo;
    // The user's folder in the prefix (drive_c/users/<name>).
    QString m_usuario;
};
