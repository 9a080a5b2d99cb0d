#pragma once

// File-system helpers with the same behaviour on every machine: listings are
// sorted by name case-insensitively, and an existing file or folder is found
// whatever the case of its name, so that a tree copied from a Windows
// installation is found.

#include "Resultado.h"

#include <QString>
#include <QStringList>

#include <QByteArray>
#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

namespace zev {

bool ExisteCarpeta(const QString& ruta);
bool ExisteFichero(const QString& ruta);

// Names (not paths) of the sub-folders or files of a folder, sorted by name
// case-insensitively (ties by exact name); hidden entries are left out, and
// so are the temporary copies an interrupted atomic write left behind;
// empty when the folder is missing.
QStringList ListaCarpetas(const QString& carpeta);
QStringList ListaFicheros(const QString& carpeta);
// The names ListaFicheros gives, in the order the system gives them, for a
// pass that sorts only the few names it keeps (with OrdenaComoListado).
QStringList ListaFicherosSinOrden(const QString& carpeta);
// The same with the hidden files too, as copies and counts take them.
QStringList ListaFicherosConOcultosSinOrden(const QString& carpeta);
// The files of a folder, hidden ones too, from one reading of it, for a
// pass that needs both kinds of name: those that decode, in the order the
// system gives (as ListaFicherosConOcultosSinOrden), and those that do not,
// as raw bytes, sorted (as FicherosIlegibles).
struct FicherosCarpeta {
  QStringList nombres;
  std::vector<QByteArray> ilegibles;
};
FicherosCarpeta LeeFicherosCarpeta(const QString& carpeta);
// Sorts names in the order of ListaFicheros and ListaCarpetas.
void OrdenaComoListado(QStringList& nombres);
// The names ListaFicheros gives for a folder, made from the names a reading
// of it with the hidden files gave (LeeFicherosCarpeta's, in any order), so
// that a folder already read is not read again. nullopt where a hidden file
// is not told by its name alone (outside Linux): the folder is listed then.
std::optional<QStringList> ComoListaFicheros(QStringList conOcultos);

// The existing entry of the folder whose name equals nombre ignoring case:
// the exact name when it exists, else the first match of the sorted listing.
std::optional<QString> BuscaNombre(const QString& carpeta, const QString& nombre);
// The same for several names in one folder whose entries do not change
// meanwhile: the folder is listed once, for the first name not found as
// given, and the listing kept in entradas for the names after it.
std::optional<QString> BuscaNombre(const QString& carpeta, const QString& nombre,
                                   std::optional<QStringList>& entradas);

// carpeta + "/" + nombre, with the name's case taken from an existing entry
// when there is one (else the name as given).
QString RutaEn(const QString& carpeta, const QString& nombre);
// The same for several names in one folder whose entries do not change
// meanwhile, with one listing kept in entradas (as BuscaNombre's).
QString RutaEn(const QString& carpeta, const QString& nombre, std::optional<QStringList>& entradas);
// RutaEn for a name given from outside: nullopt unless the name is one
// entry of the folder (EsNombreSimple), so it can never lead out of it.
std::optional<QString> RutaDentroDe(const QString& carpeta, const QString& nombre);

Resultado CreaCarpeta(const QString& ruta);

// Copies a folder with everything in it; progreso is called after each file
// with the number of files copied so far. Existing files are not replaced:
// each one is a failure named in the message, and the rest is still copied.
// Hidden files are copied; links to folders are reported, not followed.
// Files whose names do not decode are copied byte for byte; folders whose
// names do not decode are reported.
Resultado CopiaCarpeta(const QString& origen, const QString& destino,
                       const std::function<void(int)>& progreso = {});

// Entries of a folder whose names the file-name decoding cannot give back
// byte for byte (names copied from a system with another encoding), as raw
// bytes, sorted: Qt's listings leave them out altogether. Files are regular
// files or links to one. Always empty on Windows, where every name decodes.
std::vector<QByteArray> FicherosIlegibles(const QString& carpeta);
std::vector<QByteArray> CarpetasIlegibles(const QString& carpeta);

// A raw name as a message shows it (bytes that do not decode as U+FFFD).
QString NombreVisible(const QByteArray& crudo);

// Copies the file of raw name nombre from one folder to another byte for
// byte, keeping its name; an existing file is not replaced.
Resultado CopiaFicheroIlegible(const QString& origen, const QByteArray& nombre, const QString& destino);

// Whether a folder has an entry of this raw name, of any kind.
bool ExisteNombreCrudo(const QString& carpeta, const QByteArray& nombre);

// Renames an entry of a folder given by raw names; a taken new name fails.
Resultado RenombraIlegible(const QString& carpeta, const QByteArray& viejo, const QByteArray& nuevo);

// Whether nombre is the temporary copy the atomic write makes beside a file
// ("<file>.XXXXXX", six letters or digits), given the folder's file names.
bool EsTemporalDeEscritura(const QString& nombre, const QStringList& ficheros);

// Removes the temporary copies of interrupted atomic writes in a folder
// that were last written before antesDe (the start of this process: a
// write still under way is newer). Only names of the writer's pattern
// beside a file of the base name are touched. Gives how many went.
int BorraTemporalesDeEscritura(const QString& carpeta, const QDateTime& antesDe);
// The same on the folder's files as already read (hidden ones too, in any
// order); the names removed leave the list.
int BorraTemporalesDeEscritura(const QString& carpeta, const QDateTime& antesDe, QStringList& ficheros);

// When this process started.
QDateTime InicioDelProceso();

// Number of files below a folder, at any depth.
int CuentaFicheros(const QString& carpeta);

// Deletes a folder and everything in it; a missing folder is no failure.
Resultado BorraCarpeta(const QString& ruta);

}  // namespace zev
