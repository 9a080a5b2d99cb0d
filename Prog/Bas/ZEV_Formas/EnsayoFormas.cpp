/*
 * Draws new trials and scores finished ones, with no state of its own: the caller supplies the
 * random source and the previous shape. A trial goes through ErroresDe to Calificacion, whose
 * grade sets the pitch in PitidoDe.
 */
#include "EnsayoFormas.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::formas {

Ensayo NuevoEnsayo(const std::function<double()>& azar, double W, double H, bool nivel, int formaAnterior) {
  Ensayo e;
  const int formas = nivel ? 15 : 2;
  // The loops repeat until a draw qualifies, so azar must vary. With only two shapes, they simply
  // alternate.
  do {
    e.forma = std::clamp(static_cast<int>(Int(azar() * formas)), 0, formas - 1);
  } while (e.forma == formaAnterior);
  e.w0 = (3 + 3 * azar()) * W / 60;
  e.h0 = (3 + 3 * azar()) * H / 60;
  do {
    e.w1 = (3 + 3 * azar()) * W / 60;
    e.h1 = (3 + 3 * azar()) * H / 60;
  } while (std::abs(static_cast<float>(e.w1 - e.w0)) < static_cast<float>(0.1 * e.w0) ||
           std::abs(static_cast<float>(e.h1 - e.h0)) < static_cast<float>(0.1 * e.h0));
  return e;
}

Disposicion DisposicionDe(int disposicion) {
  switch (disposicion) {
    case 2: return {0.40, 0.75, 0.3};
    case 3: return {0.60, 0.25, 0.6};
    case 4: return {0.75, 0.25, 0.6};
    default: return {0.25, 0.75, 0.3};
  }
}

double AcotaMitad(double mitad, double minimo, double maximo) {
  // The upper bound is raised to minimo when needed, because std::clamp requires its bounds in
  // order.
  return std::clamp(mitad, minimo, std::max(minimo, maximo));
}

Errores ErroresDe(const Ensayo& e) {
  const float w0 = static_cast<float>(e.w0);
  const float h0 = static_cast<float>(e.h0);
  Errores r;
  r.x = w0 == 0 ? 0.f : 100.f * (static_cast<float>(e.w1) - w0) / w0;
  r.y = h0 == 0 ? 0.f : 100.f * (static_cast<float>(e.h1) - h0) / h0;
  return r;
}

int Calificacion(const Errores& e) {
  const float x = std::abs(e.x);
  const float y = std::abs(e.y);
  // The worse axis decides: errors of 4 and -12 give grade 1.
  if (x < 5 && y < 5) return 3;
  if (x < 10 && y < 10) return 2;
  if (x < 25 && y < 25) return 1;
  return 0;
}

Pitido PitidoDe(int calificacion, bool sonido) {
  if (!sonido) return {10, 1};
  return {120 * calificacion + 400, 80};
}

double MediaError(float suma, int ensayos) {
  if (ensayos <= 0) return 0;
  // A sum of 10 over 3 trials gives 333.3, rounded to 333, then 3.33.
  return static_cast<float>(RedondeaPar(100.0 * suma / ensayos) / 100);
}

}  // namespace zev::formas
