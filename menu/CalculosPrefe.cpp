/*
 * Maps a joint label to three consecutive colour boxes and moves them together, by drag or by
 * step; it also converts units, metronome rates and typed sizes. Box numbers start at 4, so box k
 * is cajas[k - 4].
 */
#include "CalculosPrefe.h"

#include "Decimales.h"
#include "Numeros.h"

#include <algorithm>

namespace zev {

GrupoJunto GrupoDeJunto(int junto) {
  const int a = junto >= 3 ? 1 : 0;
  const int j = junto - 3 * a;
  // Label 4 gives a = 1 and j = 1: boxes 16 to 18, with 17 the one shown.
  return {4 + 9 * a + 3 * j, j == 0};
}

int CajaMostradaJunto(int junto) {
  const GrupoJunto g = GrupoDeJunto(junto);
  return g.fondo ? g.primeraCaja : g.primeraCaja + 1;
}

void ArrastraJunto(CajasColor& cajas, int junto, int valor) {
  const GrupoJunto g = GrupoDeJunto(junto);
  const auto caja = [&](int k) -> int16_t& { return cajas[k - 4]; };
  const int mostrada = CajaMostradaJunto(junto);
  const int nuevo = std::clamp(valor, 0, 255);
  // Taken before the shown box is overwritten: from 200 to 250 it is 50, and a neighbour at 230
  // stops at 255.
  const int diferencia = nuevo - caja(mostrada);
  caja(mostrada) = static_cast<int16_t>(nuevo);
  for (int k = mostrada + 1; k <= g.primeraCaja + 2; ++k)
    caja(k) = static_cast<int16_t>(std::clamp(caja(k) + diferencia, 0, 255));
}

void PasoJunto(CajasColor& cajas, int junto, int paso) {
  const GrupoJunto g = GrupoDeJunto(junto);
  for (int k = CajaMostradaJunto(junto); k <= g.primeraCaja + 2; ++k) {
    const int nuevo = cajas[k - 4] + paso;
    // A box at its limit stays put while the others still step.
    if (nuevo >= 0 && nuevo <= 255) cajas[k - 4] = static_cast<int16_t>(nuevo);
  }
}

// Dividing by 0.254 gives tenths of an inch: 10 cm is 39.37, rounded to 39, so 3.9.
double CentimetrosAPulgadas(double cm) { return RedondeaPar(cm / 0.254) / 10; }

double PulgadasACentimetros(double pulgadas) { return RedondeaPar(pulgadas * 25.4) / 10; }

std::optional<int> IntervaloMetronomoMs(int ritmo) {
  if (ritmo <= 0) return std::nullopt;
  return 60000 / ritmo;
}

std::optional<float> MedidaPantalla(const QString& texto) {
  const std::optional<double> n = Rdecimal(texto.trimmed(), kDecimalMenu).numero;
  // Written as a negation so that NaN is refused too.
  if (!n || !(*n > 0)) return std::nullopt;
  return static_cast<float>(*n);
}

}  // namespace zev
