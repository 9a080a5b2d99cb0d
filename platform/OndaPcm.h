#pragma once

// Sound held in memory as the mixer plays it: interleaved stereo samples
// (left, right) in floating point, at one rate. Wave files are read here
// without any outside decoder, so that a wave always plays.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace zev {

struct Pcm {
  int muestrasPorSegundo = 0;
  std::vector<float> lr;  // left, right, left, right, ...
  size_t Cuadros() const { return lr.size() / 2; }
};

// A RIFF wave of integer PCM (8, 16, 24 or 32 bits) or 32-bit float, of any
// rate and channel count; nothing when the bytes are no such wave. Mono is
// heard on both sides; of more channels the first two are kept.
std::optional<Pcm> LeeWav(const QByteArray& bytes);

// 16-bit mono samples (the beep's tone) on both sides.
Pcm PcmDeMono(const std::vector<int16_t>& muestras, int muestrasPorSegundo);

// The same sound at another rate, by linear interpolation.
Pcm Remuestrea(const Pcm& pcm, int muestrasPorSegundo);

}  // namespace zev
