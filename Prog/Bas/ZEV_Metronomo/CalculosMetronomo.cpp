/*
 * Computes the rates, waits, means and verdicts of the metronome's tests from plain values.
 * Results that may not exist come back as an empty optional, and Anota gathers the running means
 * that Resume later rounds for display.
 */
#include "CalculosMetronomo.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::metronomo {

std::optional<int> RitmoDeMomentos(const std::vector<double>& momentos) {
  if (momentos.size() < 2) return std::nullopt;
  double suma = 0;
  for (size_t j = 1; j < momentos.size(); ++j) suma += momentos[j] - momentos[j - 1];
  // Written as a negation so that a NaN sum is turned away too.
  if (!(suma > 0)) return std::nullopt;
  const double ritmo = RedondeaPar(60.0 / (suma / static_cast<double>(momentos.size() - 1)));
  // Checked before the conversion, as a double too large for an int has no defined result.
  if (!std::isfinite(ritmo) || ritmo > 1e9) return std::nullopt;
  return static_cast<int>(ritmo);
}

std::optional<int> RitmoCuatroEsquinas(const std::array<double, 4>& tiempos, const std::array<int, 4>& orden) {
  std::vector<double> momentos;
  for (int i : orden) {
    if (i < 0 || i > 3) return std::nullopt;
    momentos.push_back(tiempos[i]);
  }
  return RitmoDeMomentos(momentos);
}

// From 700 ms at rnd = 0 up to 1300 ms just below 1.
int EsperaSiguienteMs(double rnd) { return 100 * static_cast<int>(std::floor(7 * rnd + 7)); }

void Esquinas::Anota(int i, double t) {
  // A mean of 2 over 3 answers and a new 4 give (6 + 4) / 4 = 2.5; n must grow after this line.
  media[i] = (media[i] * n[i] + t) / (n[i] + 1);
  n[i] += 1;
}

ResumenEsquinas Resume(const Esquinas& e) {
  ResumenEsquinas r;
  double suma = 0;
  for (int i = 0; i < 4; ++i) {
    r.n[i] = e.n[i];
    if (e.n[i] > 0) {
      r.media[i] = RedondeaDecimales(e.media[i], 2);
      // Weighted by count from the unrounded means, so rounding errors do not add up.
      suma += e.media[i] * e.n[i];
      r.total += e.n[i];
    }
  }
  if (r.total > 0) r.mediaTotal = RedondeaDecimales(suma / r.total, 2);
  return r;
}

Respuesta Compara(const Secuencia& s, const std::vector<int>& respuestas, int longitud) {
  const size_t cuenta = std::min<size_t>(respuestas.size(), kMaximoSecuencia);
  // Answer k is compared with position k + 1, as position 0 is not played.
  for (size_t k = 0; k < cuenta; ++k)
    if (respuestas[k] != s[k + 1]) return Respuesta::Fallo;
  return static_cast<int>(cuenta) == longitud ? Respuesta::Acierto : Respuesta::Sigue;
}

int TercioDeTiempoMs(double ritmo) { return static_cast<int>(RedondeaPar(20000.0 / std::max(ritmo, 1.0))); }

}  // namespace zev::metronomo
