#pragma once

// The sounds of the installation (program folder, Sonidos/), synthesized in
// code: 16-bit PCM, mono, 22050 samples per second, in RIFF wave files.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "Resultado.h"

namespace zev {

inline constexpr int kMuestrasPorSegundo = 22050;
inline constexpr int kDuracionPlopMs = 120;
inline constexpr int kDuracionMetronomoMs = 30;
inline constexpr double kTonoMetro1Hz = 1000.0;
inline constexpr double kTonoMetro2Hz = 1500.0;

// The number of samples a duration takes, cut to a whole sample.
int MuestrasDe(int duracionMs);

// A soft "plop": a low sine sweeping down under a fast-decaying envelope.
std::vector<int16_t> SonidoPlop();
// A metronome tick of the given pitch with a fast decay.
std::vector<int16_t> SonidoMetronomo(double tonoHz);

// A complete wave file: the 44-byte RIFF header, then the samples.
QByteArray BytesWav(const std::vector<int16_t>& muestras);

// Plop.wav, Metro1.wav and Metro2.wav into the folder.
Resultado GrabaSonidos(const QString& carpeta);

}  // namespace zev
