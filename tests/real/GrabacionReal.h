#pragma once

// The recording of what the sound server plays: its default monitor read by
// parec as 16-bit mono samples, and the measures taken on it.

#include <QProcess>

#include <cstdint>
#include <vector>

namespace zev::real {

constexpr int kMuestrasPorSegundo = 44100;

class Grabacion {
 public:
  bool Empieza();
  // Ends the recording and gives its samples.
  std::vector<int16_t> Termina();

 private:
  QProcess m_parec;
};

// A stretch of sound between two silences, in samples of the recording.
struct Tramo {
  size_t inicio = 0;
  size_t fin = 0;  // past the last sample above the threshold
  double Ms() const { return (fin - inicio) * 1000.0 / kMuestrasPorSegundo; }
};

// The stretches where the signal passes the threshold, joined across
// silences shorter than huecoMs.
std::vector<Tramo> Tramos(const std::vector<int16_t>& m, int umbral, double huecoMs);
// The pitch from the zero crossings of a stretch.
double FrecuenciaHz(const std::vector<int16_t>& m, size_t desde, size_t hasta);
// The longest run, in ms, inside a stretch where no sample passes the threshold.
double MayorSilencioMs(const std::vector<int16_t>& m, size_t desde, size_t hasta, int umbral);

}  // namespace zev::real
