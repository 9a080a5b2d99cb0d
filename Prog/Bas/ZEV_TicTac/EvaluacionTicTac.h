#pragma once

// Scoring one trial: the marked cells are carried back through the
// operation and compared with the shown cells. Every marked cell whose
// source had no symbol and every unmarked cell whose source had one is an
// error; the trial is right exactly when the marks are the image of the
// shown cells.

#include "TableroTicTac.h"

#include <QString>

namespace zev::tictac {

struct Evaluacion {
  int respuesta = 0;    // the marked cells' sources, ascending, as a number
  bool acierto = false;
  int errores = 0;      // wrong marks + missing marks
  Celdas malas{};       // marked, source without a symbol: drawn black
  Celdas faltan{};      // unmarked, source with a symbol: drawn yellow
  int erroresDigito = 0;  // positions 1..4 where target and answer differ (standard line)
  bool operator==(const Evaluacion&) const = default;
};

Evaluacion EvaluaRespuesta(const Celdas& mostradas, const Celdas& marcas, int operacion);

// The standard mode's line of a trial: "1258-1259   90º  1F".
QString LineaEstandar(int objetivo, const Evaluacion& e, int operacion);

}  // namespace zev::tictac
