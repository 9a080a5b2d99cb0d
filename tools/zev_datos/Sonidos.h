#pragma once

// The sounds of the installation (program folder, Sonidos/, and the
// installation's Binaural/ folder), synthesized in code: 16-bit PCM, 22050
// samples per second, in RIFF wave files; mono, the binaural sounds stereo.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "Resultado.h"

namespace zev {

inline constexpr int kMuestrasPorSegundo = 22050;
inline constexpr int kDuracionPlopMs = 120;
inline constexpr int kDuracionPoPMs = 60;
inline constexpr int kDuracionMetronomoMs = 30;
inline constexpr double kTonoMetro1Hz = 1000.0;
inline constexpr double kTonoMetro2Hz = 1500.0;

// The number of samples a duration takes, cut to a whole sample.
int MuestrasDe(int duracionMs);

// A soft "plop": a low sine sweeping down under a fast-decaying envelope.
std::vector<int16_t> SonidoPlop();
// A short bright "pop" (the ping-pong hit): a high sine gliding up under a
// very fast decay, with a touch of its octave.
std::vector<int16_t> SonidoPoP();
// A metronome tick of the given pitch with a fast decay.
std::vector<int16_t> SonidoMetronomo(double tonoHz);

// A complete wave file: the 44-byte RIFF header, then the samples (for two
// channels interleaved, left first).
QByteArray BytesWav(const std::vector<int16_t>& muestras, int canales = 1);

// A binaural sound: a sine of the carrier in the left ear and one of the
// carrier plus the beat in the right, lasting whole periods of both, so
// that played in a loop it joins its end to its start without a click.
// Interleaved stereo samples.
struct Binaural {
  const char* nombre;  // the file's name, which the lists show up to its first "."
  int portadoraHz;
  int batidoHz;
};
inline constexpr Binaural kBinaurales[] = {
    {"Delta 3 Hz.wav", 150, 3},
    {"Theta 6 Hz.wav", 200, 6},
    {"Alfa 10 Hz.wav", 200, 10},
    {"Beta 16 Hz.wav", 250, 16},
};
inline constexpr int kDuracionBinauralMs = 4000;
std::vector<int16_t> SonidoBinaural(const Binaural& b);

// Plop.wav, PoP.wav, Metro1.wav and Metro2.wav into the folder.
Resultado GrabaSonidos(const QString& carpeta);
// The binaural sounds into the folder.
Resultado GrabaBinaurales(const QString& carpeta);

}  // namespace zev
