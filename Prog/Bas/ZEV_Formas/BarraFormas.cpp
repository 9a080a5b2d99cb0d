/*
 * Lists the toolbar's buttons with their tip numbers, which do not follow the list order, and
 * computes the row's geometry in whole twips.
 */
#include "BarraFormas.h"

#include "Numeros.h"

namespace zev::formas {

std::vector<PuestoBarra> PuestosBarraFormas() {
  return {{Boton::Inicio, 0},   {Boton::Ayuda, 9}, {Boton::Binaural, 8}, {Boton::Prefe, 7},
          {Boton::Imprime, 5},  {Boton::Progreso, 6}, {Boton::Lee, 4},  {Boton::Graba, 3},
          {Boton::Borra, 2},    {Boton::Ajustes, 1},  {Boton::Vuelve, 10}};
}

MedidasBarra MedidasBarraFormas(double anchoTwips, double altoTwips, int puestos) {
  const int cabeza = static_cast<int>(RedondeaPar(0.06 * altoTwips));
  const int lado = static_cast<int>(RedondeaPar(0.09 * altoTwips));
  MedidasBarra m;
  m.lado = lado;
  m.boton = static_cast<int>(RedondeaPar(0.8 * lado));
  m.margen = (m.lado - m.boton) / 2;
  m.arriba = RedondeaPar(1.2 * cabeza);
  // For 15000 by 10000 twips and 11 places, lado is 900 and centro 12000, so the left edges run
  // from 11100 down to 2100.
  const int centro = static_cast<int>(RedondeaPar(anchoTwips + (puestos - 1) * lado)) / 2;
  for (int k = 1; k <= puestos; ++k) m.izquierdas.push_back(centro - k * lado);
  return m;
}

}  // namespace zev::formas
