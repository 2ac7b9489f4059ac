#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Windows executables as pefile reads them (leer_pe.py), and compiled resource files and version
// records, which pefile does not read, byte by byte; for the tests.

// One resource: type and name by number, or the name as text when it has one; language; data.
struct Recurso {
    quint16 tipo = 0;
    quint16 nombre = 0;
    QString nombreTexto;
    quint16 idioma = 0;
    QByteArray datos;
};

// A PE32 (i686) or PE32+ (x86-64) executable, as far as the tests look into it.
struct Ejecutable {
    bool valido = false;
    quint16 maquina = 0; // IMAGE_FILE_MACHINE_*
    quint16 formato = 0; // 0x10B PE32, 0x20B PE32+
    quint16 subsistema = 0;
    quint16 caracteristicas = 0; // IMAGE_DLLCHARACTERISTICS_*
    quint32 simbolos = 0;
    QStringList secciones;
    QStringList importaciones; // the DLLs it imports from
    QList<Recurso> recursos;
};

// The executable at ruta; valido false, with the reason in error, when pefile cannot read it.
Ejecutable LeerEjecutable(const QString& ruta, QString* error);

// The resources of a 32-bit .res file; resources named by number only.
QList<Recurso> LeerRes(const QByteArray& d);

// One node of a version record: key, type, value, children.
struct Nodo {
    QString clave;
    quint16 tipo = 0;
    QByteArray valor;
    QList<Nodo> hijos;
};

Nodo LeerNodo(const QByteArray& d, qsizetype p);
// A node's value as text.
QString Texto(const Nodo& n);

// Little-endian fields.
quint16 U16(const QByteArray& d, qsizetype p);
quint32 U32(const QByteArray& d, qsizetype p);
