#pragma once

// The results folders of the program families and the programs that export
// their results, with the one rule that picks the entries of the installed
// families. The administrator counts the tests of the folders it picks and
// lists the export programs at the same positions; the rename of old date
// order goes through a fixed list of its own.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zev {

// Installed flags in the order the administrator detects the families:
// vision, sport, neuro, peri, test.
enum class Familia { Vision, Sport, Neuro, Peri, Test };
using FamiliasInstaladas = std::array<bool, 5>;

// The tables the rule picks from (the peri family has none of its own: it
// uses the first neuro entry).
enum class TablaFamilia { Vision, Sport, Neuro, Test };

struct PosicionFamilia {
  TablaFamilia tabla;
  int entrada;  // 0-based
  bool operator==(const PosicionFamilia&) const = default;
};

// The positions the installed families give, in order: the vision table
// with the first 8 sport and 7 neuro entries, or without vision the whole
// sport table (or else the test table) with 6 neuro entries; the last neuro
// entry is never taken.
std::vector<PosicionFamilia> SeleccionaPosiciones(const FamiliasInstaladas& familias);

// The results folder names of one table (vision 30, sport 21, neuro 8,
// test 6), as the tables spell them.
const QStringList& CarpetasFamilia(TablaFamilia tabla);

// The test folders of the installed families, in selection order, without
// repeats.
QStringList NombresCarpetasPrueba(const FamiliasInstaladas& familias);

// The 47 folders whose old day-month-year file names are renamed; the first
// 30 are the results folders of the menu's program table, in table order.
const QStringList& CarpetasFecha();

// An export program: its executable name without suffix and the index of
// its title (the administrator's TituloPrueba).
struct ProgramaExportacion {
  QString nombre;
  int titulo = 0;
  bool operator==(const ProgramaExportacion&) const = default;
};

const std::vector<ProgramaExportacion>& ProgramasFamilia(TablaFamilia tabla);

// The export programs at the positions of the installed families, in
// selection order; a program is never taken twice.
std::vector<ProgramaExportacion> CandidatosExportacion(const FamiliasInstaladas& familias);

struct EntradaExportacion {
  QString ruta;  // <program folder>/Exe/<name><suffix>
  int titulo = 0;
};

// The candidates present in the folder of executables: a file of exactly
// the name plus the platform's suffix (letter case counts) that can be run.
// The folder is listed once.
std::vector<EntradaExportacion> BuscaProgramasExportacion(const FamiliasInstaladas& familias,
                                                          const QString& carpetaExe);

}  // namespace zev
