#pragma once

// The split of the character results of an earlier layout. Its folder
// "CuentaCar" held one file per run with a counting and a marking result,
// "IgualCar" one with a different-group and an equal-group result. Each old
// file becomes files of the same name in "Cuenta" and "Marca", or in
// "Distintos" and "Iguales", in the layouts those exercises read. An old
// file is deleted only once every file it gives stands in its new place; an
// old folder is removed only when it is empty. The marker "Carac" in the
// results folder records which old folders this run went through.

#include "FicheroIgualdad.h"
#include "Numeros.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace zev {

class ListadoResultados;

// The colours the counting and marking exercises start with, and those of
// the equal- and different-group exercises. An old file without colour
// lines gives only the colours of its own mode; the others come from here.
TablaColoresMigracion ColoresDefectoCuenta();
TablaColoresMigracion ColoresDefectoIgualdad();

// The texts of the summary lines of the equal- and different-group files,
// as the language procedure builds them.
struct TextosMigracion {
  std::array<QString, 3> etiquetaFila;  // "  Letras: ", " Números: ", "Símbolos: "
  std::array<QString, 3> etiquetaDato;  // " A: ", " F: ", " Tm: "
  std::array<QString, 2> tituloIgualCar{QStringLiteral("Distintos"), QStringLiteral("Iguales")};
  QChar signoDecimal = u'.';
};

// The labels the split writes into its summary lines, composed from the
// exercises' names of the character types (Idioma lines 135, 157, 408) and
// their words for right answers and misses (lines 237, 158); the table is
// in file order, so Idioma line k is idioma[k - 1].
TextosMigracion ComponeTextosMigracion(const QStringList& idioma, QChar signoDecimal);

struct AjustesMigracion {
  QString resultados;      // the results folder
  QString ficheroFuentes;  // Pref/Fuentes
  TextosMigracion textos;
  TablaColoresMigracion coloresCuenta = ColoresDefectoCuenta();
  TablaColoresMigracion coloresIgualdad = ColoresDefectoIgualdad();
  // The start-up's listing of the results folders, told when files were
  // added to them; none outside the start-up.
  ListadoResultados* listado = nullptr;
};

struct InformeMigracion {
  bool cuentaCar = false;  // this run went through CuentaCar
  bool igualCar = false;   // this run went through IgualCar
  int escritos = 0;        // new files written
  int trasladados = 0;     // old files deleted after their new files stood
  // Old files left in place and why (damaged, a new file of that name with
  // other contents, a failed write).
  QStringList fallos;
  // The migration could not work at all (no font list, a new folder that
  // cannot be made, the marker not written); the old folders are untouched
  // or kept.
  QStringList graves;
  bool Bien() const { return fallos.isEmpty() && graves.isEmpty(); }
};

// Runs the split; safe to run at every start. An old file that cannot be
// read whole is left as it is, and so is one whose new file exists with
// other contents; a new file already holding what the split would write
// counts as written, so a run stopped half-way is finished by the next.
InformeMigracion CreaResultadosCaracteres(const AjustesMigracion& ajustes);

// The summary lines of an equal- (mitad 1) or different-group (mitad 0)
// file: the title, the font, size, groups and characters, then one line per
// character type that has screens.
QStringList ResumenIgualdad(int mitad, const QString& fuente, const QString& tamano, const QString& grupos,
                            const QString& caracteres, const std::array<ResultadoIgualdad, 3>& resultados,
                            const TextosMigracion& textos);

}  // namespace zev
