/*
 * One pass over the plays builds each play's points, the running sum and the error totals, while
 * the timed right answers feed the mean.
 */
#include "PuntuacionCartas.h"

namespace zev::cartas {

Puntuacion PuntuaJugadas(const std::vector<Jugada>& jugadas) {
  Puntuacion p;
  int suma = 0;
  double tiempos = 0;
  int contados = 0;
  auto parte = [&](bool solucion, double tiempo, int alto) {
    // Skipped parts stay out of the mean too.
    if (solucion || tiempo <= 0) return 0;
    tiempos += tiempo;
    ++contados;
    if (tiempo <= 10) return alto;
    if (tiempo <= 20) return alto - 1;
    return alto - 2;
  };
  for (const Jugada& j : jugadas) {
    int puntos = parte(j.solucion, j.tiempoTrio, 3) - 3 * j.triosMal;
    puntos += parte(j.solucion, j.tiempoBloqueo, 4) - 3 * j.bloqueosMal;
    p.triosMal += j.triosMal;
    p.bloqueosMal += j.bloqueosMal;
    suma += puntos;
    p.porJugada.push_back({j.solucion, puntos, suma});
  }
  // Without a timed answer the total stays 0, even when penalties have made acumulado negative.
  if (contados > 0) {
    p.puntos = suma;
    p.tiempoMedio = tiempos / contados;
  }
  return p;
}

}  // namespace zev::cartas
