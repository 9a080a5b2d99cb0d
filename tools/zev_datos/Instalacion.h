#pragma once

// The installed data of an installation tree, made from the sources in
// data/: the language tables and Idiomas, the first-run files Comunes,
// Fuentes and Ajustes in Pref/, the pictures and sounds in the program
// folder, and its empty Exe/ and help folders.

#include <QString>

#include "Resultado.h"

namespace zev {

// Every source is read and checked before anything is written, so a bad
// registry leaves the tree as it was. Needs a QGuiApplication (fonts).
Resultado GeneraInstalacion(const QString& carpetaDatos, const QString& destino);

}  // namespace zev
