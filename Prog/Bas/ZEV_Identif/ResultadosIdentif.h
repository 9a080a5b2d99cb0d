#pragma once

// The identification exercise's result sets: per grid (0 = 2x2, 1 = 3x3),
// stimulus type and division (0 the totals, 1..9 the divisions) the hits,
// errors and their times; the booking of an answer to the target's
// division, the evaluation of one grid and type (means, totals, the spread
// between the slowest and the fastest division) and the chart's scale.

#include "CuadriculaIdentif.h"

#include <QString>

#include <array>

namespace zev::identif {

struct CeldaResultado {
  int aciertos = 0;
  int fallos = 0;
  double sumaAciertos = 0;      // s
  double mediaAciertos = 0;
  double sumaRespuestas = 0;    // hits and errors, s
  double mediaRespuestas = 0;
  bool operator==(const CeldaResultado&) const = default;
};

using ConjuntoTipo = std::array<CeldaResultado, 10>;

struct Conjuntos {
  std::array<std::array<ConjuntoTipo, 4>, 2> celdas{};
  std::array<std::array<QString, 4>, 2> descripcion;
  bool operator==(const Conjuntos&) const = default;
  ConjuntoTipo& de(int rejilla, int tipo) { return celdas.at(rejilla).at(tipo); }
  const ConjuntoTipo& de(int rejilla, int tipo) const { return celdas.at(rejilla).at(tipo); }
};

// One answer of `segundos` booked to division d: a hit or an error.
void AnotaRespuesta(Conjuntos& c, int rejilla, int tipo, int division, double segundos, bool acierto);
// The grid and type emptied (the warning's erase).
void BorraTipo(Conjuntos& c, int rejilla, int tipo);
// Hits plus errors over the active divisions.
int RespuestasTipo(const Conjuntos& c, int rejilla, int tipo, const Divisiones& d);
// The largest of both means over divisions 1..9 but 5: earlier results
// of the grid and type when above 0.
double PicoMedias(const Conjuntos& c, int rejilla, int tipo);

struct Evaluacion {
  bool conRespuestas = false;
  std::array<int, 10> aciertos{};
  std::array<int, 10> fallos{};
  std::array<double, 10> mediaAciertos{};
  std::array<double, 10> mediaRespuestas{};
  double maxMin = 0;   // s, rounded to 3 decimals
};

// Evaluates the grid and type over the active divisions, keeping each
// mean in its set.
Evaluacion EvaluaTipo(Conjuntos& c, int rejilla, int tipo, const Divisiones& d);

// The chart's scale limit R in seconds: the peak rounded up to a tenth, or
// the fixed scale `escala` (the text of the scale field) unless it is
// "auto" or 0. `conDatos` is false for a peak of 0 or above 3000 s.
struct EscalaGrafico {
  double limite = 1;
  bool conDatos = false;
};
EscalaGrafico CalculaEscala(double pico, double escalaFija, bool escalaAuto);

}  // namespace zev::identif
