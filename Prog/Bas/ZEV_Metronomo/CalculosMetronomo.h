#pragma once

// The arithmetic of the metronome's tests, apart from the form: rates from
// touch and step times, the draws of the corner training, the running
// means and summaries, the comparison of the sequence game and its timing.
// Times are seconds on the monotonic clock.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zev::metronomo {

// Beats a minute from moments in the order they came: round(60 / mean gap),
// half to even. None when there are fewer than two moments or the gaps sum
// to 0 or less (no rate from it).
std::optional<int> RitmoDeMomentos(const std::vector<double>& momentos);

// The four-corner rate: touch times per corner, taken in the order of the
// touches.
std::optional<int> RitmoCuatroEsquinas(const std::array<double, 4>& tiempos, const std::array<int, 4>& orden);

// A corner 0..3 of the training from draws of rnd in [0, 1): Int(4 × rnd),
// drawn again while it is the last corner shown or the one before (4 =
// none). azar gives the next rnd.
template <class Azar>
int SorteaEsquina(int ultima, int anterior, Azar&& azar) {
  for (;;) {
    const int a = static_cast<int>(4 * azar());
    if (a != ultima && a != anterior) return a;
  }
}

// The wait before the next square: 100 × Int(7 × rnd + 7) ms.
int EsperaSiguienteMs(double rnd);

// The counts and mean times of the four corners in the training.
struct Esquinas {
  std::array<int, 4> n{};
  std::array<double, 4> media{};
  // One answer for corner i after t seconds: the running mean.
  void Anota(int i, double t);
};

// What the results panel shows after the training: per corner its count and
// its mean (none without answers), the total, and the mean of all answers.
struct ResumenEsquinas {
  std::array<int, 4> n{};
  std::array<std::optional<double>, 4> media{};
  int total = 0;
  std::optional<double> mediaTotal;
};
// Means rounded to 2 decimals, halves to even.
ResumenEsquinas Resume(const Esquinas& e);

// The sequence game: positions 1..100 are played.
inline constexpr int kMaximoSecuencia = 100;
using Secuencia = std::array<int, kMaximoSecuencia + 1>;
// Every position 0..100 a panel Int(4 × rnd) + 1.
template <class Azar>
Secuencia NuevaSecuencia(Azar&& azar) {
  Secuencia s{};
  for (int& p : s) p = static_cast<int>(4 * azar()) + 1;
  return s;
}

enum class Respuesta { Sigue, Fallo, Acierto };
// The answers so far (positions 1..count of the list) against the sequence
// and the length L played: a difference is a failure; no difference with
// count = L is a success; otherwise the answers go on.
Respuesta Compara(const Secuencia& s, const std::vector<int>& respuestas, int longitud);

// A third of a beat, the lit time and the dark time of a panel:
// round(20000 / rate) ms.
int TercioDeTiempoMs(double ritmo);

}  // namespace zev::metronomo
