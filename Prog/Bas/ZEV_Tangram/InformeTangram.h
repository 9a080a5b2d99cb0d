#pragma once

// What the tangram tells of a patient's earlier runs: the figure report
// (every figure line of every results file, newest first, forty lines a
// page) and the figure-times panel's tallies (each figure's mean solving
// time over the files).

#include "ResultadosTangram.h"

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace zev::tangram {

inline constexpr int kLineasPagina = 40;

// One figure line of a results file as the report lists it: the file's
// date (yyyy-mm-dd) and the line's group, figure and time as written.
struct EntradaInforme {
  QString fecha;
  QString grupo;
  QString figura;
  QString tiempo;
  bool operator==(const EntradaInforme&) const = default;
};

// The entries of one file, dated from its name ("ID(yyyy-mm-dd)...").
std::vector<EntradaInforme> EntradasInforme(const ResultadoTangram& r, const QString& nombreFichero);

struct TextosInforme {
  QString titulo;    // centred on 50 characters
  QString columnas;  // the column heading
  QString id;
  QString hoy;       // ends the ID line at 46 characters
};

struct InformeTangram {
  QStringList cabecera;  // three lines
  QStringList lineas;    // one per entry
  int paginas = 1;
};

// Equal entries (date, group, figure and time) are listed once, the first
// of them; the entries are sorted by date, newest first, entries of one
// date in their order. A report of exactly forty lines has one page.
InformeTangram CompilaInforme(const std::vector<EntradaInforme>& entradas, const TextosInforme& textos);
// The entry lines of page p (1-based); none outside 1 .. paginas.
QStringList LineasDePagina(const InformeTangram& informe, int pagina);

// A figure's time in the report: "--" for a figure whose solution was shown
// (a time that is empty or negative), else minutes and seconds.
QString TiempoInforme(const QString& tiempo);

// A figure's tally over the patient's files.
struct TallyFigura {
  int registros = 0;
  int resueltas = 0;
  double suma = 0;  // of the solved times
  bool operator==(const TallyFigura&) const = default;
};
// By (group, figure), from the figure lines of the files read.
std::map<std::pair<int, int>, TallyFigura> TallyFiguras(const std::vector<ResultadoTangram>& ficheros);
// The figure lines of one more file added to the tallies.
void SumaTally(std::map<std::pair<int, int>, TallyFigura>& tally, const ResultadoTangram& r);
// The time cell's text: the mean of the solved times as m:ss, " X " for a
// figure never solved, empty for one never presented.
QString TextoTally(const TallyFigura& t);

}  // namespace zev::tangram
