#pragma once

// The folders of an installation, found from a program's own location.
// Paths use "/"; the program and preferences folders keep a trailing "/"
// so that file names are appended to them directly.

#include <QString>

namespace zev {

struct Carpetas {
  QString base;        // the installation folder, no trailing "/"
  QString programa;    // base + "/" + <name containing "Prog"> + "/", or empty
  QString resultados;  // base + "/Resultados" when it exists, else base + "/Resul"
  QString pref;        // base + "/Pref/"
  QString backup;      // base + "/BackUp"

  QString Exe() const { return programa + QStringLiteral("Exe/"); }
  QString Sonidos() const { return programa + QStringLiteral("Sonidos/"); }
  QString Graficos() const { return programa + QStringLiteral("Graficos/"); }
};

// The administrator and the menu live in the installation folder. The
// program folder is the last sub-folder (in sorted order) whose name
// contains "Prog".
Carpetas CarpetasDesdeBase(const QString& base);

// An exercise lives in <program folder>/Exe: the installation folder is its
// own path up to the separator before the program folder's "Prog"; empty
// when the path holds no such folder.
QString BaseDesdeEjercicio(const QString& carpetaEjecutable);

// One rule for every program: "Resultados" when it exists, else "Resul";
// the existing spelling is kept when the folder came from another system.
QString CarpetaResultadosDe(const QString& base);

}  // namespace zev
