#pragma once

// File-system helpers with the same behaviour on every machine: listings are
// sorted by name case-insensitively, and an existing file or folder is found
// whatever the case of its name, so that a tree copied from a Windows
// installation is found.

#include "Resultado.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zev {

bool ExisteCarpeta(const QString& ruta);
bool ExisteFichero(const QString& ruta);

// Names (not paths) of the sub-folders or files of a folder, sorted by name
// case-insensitively (ties by exact name); hidden entries are left out;
// empty when the folder is missing.
QStringList ListaCarpetas(const QString& carpeta);
QStringList ListaFicheros(const QString& carpeta);

// The existing entry of the folder whose name equals nombre ignoring case:
// the exact name when it exists, else the first match of the sorted listing.
std::optional<QString> BuscaNombre(const QString& carpeta, const QString& nombre);

// carpeta + "/" + nombre, with the name's case taken from an existing entry
// when there is one (else the name as given).
QString RutaEn(const QString& carpeta, const QString& nombre);

Resultado CreaCarpeta(const QString& ruta);

// Copies a folder with everything in it; progreso is called after each file
// with the number of files copied so far. Existing files are not replaced:
// each one is a failure named in the message, and the rest is still copied.
// Hidden files are copied; links to folders are reported, not followed.
Resultado CopiaCarpeta(const QString& origen, const QString& destino,
                       const std::function<void(int)>& progreso = {});

// Number of files below a folder, at any depth.
int CuentaFicheros(const QString& carpeta);

// Deletes a folder and everything in it; a missing folder is no failure.
Resultado BorraCarpeta(const QString& ruta);

}  // namespace zev
