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
inline constexpr int kDuracionCercaMs = 150;
inline constexpr double kTonoMetro1Hz = 1000.0;
inline constexpr double kTonoMetro2Hz = 1500.0;

// The number of samples a duration takes, cut to a whole sample.
int MuestrasDe(int duracionMs);

// A soft "plop": a low sine sweeping down under a fast-decaying envelope.
std::vector<int16_t> SonidoPlop();
// A short bright "pop" (the ping-pong hit): a high sine gliding up under a
// very fast decay, with a touch of its octave.
std::vector<int16_t> SonidoPoP();
// A short cheer: four rising tones, each gliding a little upwards.
inline constexpr int kNotasCheers = 4;
inline constexpr int kDuracionNotaCheersMs = 110;
std::vector<int16_t> SonidoCheers();

// The cards game: a dry click (start and right answer), a crunch of three
// short grains of noise (a card put down) and a gong of inharmonic
// partials that rings for most of a second (the solution shown).
inline constexpr int kDuracionClajMs = 50;
inline constexpr int kDuracionCrujidoMs = 140;
inline constexpr int kDuracionNangMs = 900;
std::vector<int16_t> SonidoClaj();
std::vector<int16_t> SonidoCrujido();
std::vector<int16_t> SonidoNang();
// A soft rising chime: three bell tones a fifth and an octave apart,
// each entering a little later and fading slowly.
inline constexpr int kDuracionUtopiaMs = 1200;
std::vector<int16_t> SonidoUtopia();

// A short rising chirp (the pursued figure jumps).
std::vector<int16_t> SonidoCerca();
// The mazes: a bright tick (a step traced) and an applause, a crowd's claps
// at irregular moments swelling and dying away (a way traced to its end).
inline constexpr int kDuracionClickMs = 25;
inline constexpr int kDuracionAplausoMs = 1600;
std::vector<int16_t> SonidoClick();
std::vector<int16_t> SonidoAplauso();
// A metronome tick of the given pitch with a fast decay.
std::vector<int16_t> SonidoMetronomo(double tonoHz);

// The metronome's sequence game: four instruments, five notes each at the
// pitches their names give, each with a timbre of its own (harmonics and
// envelope), and a falling two-tone warning.
enum class Instrumento { Piano, Xilofono, Fagot, Flauta };
inline constexpr int kDuracionNotaMs = 400;
std::vector<int16_t> SonidoInstrumento(Instrumento instrumento, double tonoHz);
struct NotaInstrumento {
  const char* nombre;
  Instrumento instrumento;
  double tonoHz;
};
inline constexpr NotaInstrumento kNotasInstrumentos[] = {
    {"PianoDo.wav", Instrumento::Piano, 261.63},     {"PianoRe.wav", Instrumento::Piano, 293.66},
    {"PianoMi.wav", Instrumento::Piano, 329.63},     {"PianoSol.wav", Instrumento::Piano, 392.00},
    {"PianoLa.wav", Instrumento::Piano, 440.00},     {"XiloDo.wav", Instrumento::Xilofono, 523.25},
    {"XiloRe.wav", Instrumento::Xilofono, 587.33},   {"XiloMi.wav", Instrumento::Xilofono, 659.26},
    {"XiloFa.wav", Instrumento::Xilofono, 698.46},   {"XiloSol.wav", Instrumento::Xilofono, 783.99},
    {"Fagot-g2.wav", Instrumento::Fagot, 98.00},     {"Fagot-a2.wav", Instrumento::Fagot, 110.00},
    {"Fagot-c3.wav", Instrumento::Fagot, 130.81},    {"Fagot-g3.wav", Instrumento::Fagot, 196.00},
    {"Fagot-e4.wav", Instrumento::Fagot, 329.63},    {"FluteRe.wav", Instrumento::Flauta, 587.33},
    {"FluteFa.wav", Instrumento::Flauta, 698.46},    {"FluteSol.wav", Instrumento::Flauta, 783.99},
    {"FluteLa.wav", Instrumento::Flauta, 880.00},    {"FluteSi.wav", Instrumento::Flauta, 987.77},
};
inline constexpr int kDuracionAvisoMs = 360;
std::vector<int16_t> SonidoBateriaBaja();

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

// Plop.wav, PoP.wav, Metro1.wav, Metro2.wav, the instruments' notes and
// "Batería baja.wav" into the folder.
Resultado GrabaSonidos(const QString& carpeta);
// The binaural sounds into the folder.
Resultado GrabaBinaurales(const QString& carpeta);

}  // namespace zev
