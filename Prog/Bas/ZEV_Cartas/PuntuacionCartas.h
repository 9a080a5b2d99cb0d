#pragma once

// The record score of a cards game: computed again from the play records,
// not the running score of the board. A right answer scores by its time
// (a trio 3, 2 or 1; a block 4, 3 or 2, at 10 and 20 s), every wrong
// answer costs 3 points at any level, and a play whose solution was asked
// scores only its penalties.

#include "JuegoCartas.h"

#include <vector>

namespace zev::cartas {

struct PuntosJugada {
  bool solucion = false;
  int puntos = 0;
  int acumulado = 0;
};

struct Puntuacion {
  int puntos = 0;
  int triosMal = 0;
  int bloqueosMal = 0;
  // The mean time of the timed right answers; 0 when none was timed.
  double tiempoMedio = 0;
  std::vector<PuntosJugada> porJugada;
};

Puntuacion PuntuaJugadas(const std::vector<Jugada>& jugadas);

}  // namespace zev::cartas
