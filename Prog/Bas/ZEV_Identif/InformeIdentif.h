#pragma once

// The identification exercise's summary lines of a run, the head of its
// results file, and the two values of its standard session summary: the
// totals of division 0 of a grid's types as the results table shows them.

#include "CuadriculaIdentif.h"
#include "ResultadosIdentif.h"

#include "ResumenSesion.h"

#include <QString>
#include <QStringList>

namespace zev::identif {

struct TextosInforme {
  QString titulo;        // the program's title
  QString aciertos;      // "Aciertos"
  QString fallos;        // "Fallos"
  QString tiempoMedio;   // "Tiempo medio" (the summary) or the time option's caption
  QString conFallos;     // "Con fallos"
  QString sinFallos;     // "Sin fallos"
};

// Line 0 the title with the grid ("(2X2)" or "(3x3)"), then three lines
// per type described in that grid: its description, the hits and errors of
// division 0, its mean answer and hit times ("#0.000", the locale's sign).
QStringList ComponeInforme(const Conjuntos& c, int rejilla, const Divisiones& d, const TextosInforme& t);

// The standard summary's two lines: mean hit time ("... sin fallos") and
// mean answer time ("... con fallos") of division 0 of the grid and type,
// rounded to 3 decimals; nullopt when that type has no answer there.
std::optional<std::vector<LineaResumen>> LineasEstandar(const Conjuntos& c, int rejilla, int tipo, const Divisiones& d,
                                                        const TextosInforme& t);

}  // namespace zev::identif
