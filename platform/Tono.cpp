/*
 * Computes a sine wave sample by sample, scaled by a linear ramp at both ends.
 */
#include "Tono.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zev {
namespace {

constexpr double kAmplitud = 0.5 * 32767.0;
constexpr int kRampaMs = 5;

}  // namespace

std::vector<int16_t> SintetizaTono(int frecuenciaHz, int duracionMs, int muestrasPorSegundo) {
  if (frecuenciaHz <= 0 || duracionMs <= 0 || muestrasPorSegundo <= 0) return {};
  const int64_t ms = std::min(duracionMs, kDuracionMaximaTonoMs);
  // Multiplied in 64 bits, since 48000 × 60000 does not fit in an int.
  const auto total = static_cast<size_t>(int64_t{muestrasPorSegundo} * ms / 1000);
  // Very short tones fade over half their length each way.
  const size_t rampa = std::min(static_cast<size_t>(int64_t{muestrasPorSegundo} * kRampaMs / 1000), total / 2);
  std::vector<int16_t> muestras(total);
  const double paso = 2.0 * std::numbers::pi * frecuenciaHz / muestrasPorSegundo;
  for (size_t i = 0; i < total; ++i) {
    const size_t desdeBorde = std::min(i, total - 1 - i);
    // At 22050 samples per second the ramp is 110 samples, so sample 55 has half the amplitude.
    // With a ramp of 0 the test fails and nothing is divided.
    const double envolvente = desdeBorde < rampa ? static_cast<double>(desdeBorde) / rampa : 1.0;
    muestras[i] = static_cast<int16_t>(std::lround(kAmplitud * envolvente * std::sin(paso * i)));
  }
  return muestras;
}

}  // namespace zev
