#pragma once

// The beep of the programs, a sine tone of a frequency and a duration, as
// 16-bit mono samples. The tone fades in and out over a few milliseconds so
// that it starts and ends without a click.

#include <cstdint>
#include <vector>

namespace zev {

constexpr int kMuestrasPorSegundoTono = 22050;
// A damaged preferences file may ask for any length; longer tones are cut here.
constexpr int kDuracionMaximaTonoMs = 60000;

// rate × ms / 1000 samples; none when the frequency, the duration or the
// rate is not positive.
std::vector<int16_t> SintetizaTono(int frecuenciaHz, int duracionMs,
                                   int muestrasPorSegundo = kMuestrasPorSegundoTono);

}  // namespace zev
