#include "Sonidos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Registro.h"

namespace zev {
namespace {

constexpr double kDosPi = 2.0 * std::numbers::pi;

// Attack and release ramps keep the first and last sample at zero, so the
// sound starts and ends without a click.
double Rampa(int i, int total, int muestrasSubida, int muestrasBajada) {
  const double subida = std::min(1.0, static_cast<double>(i) / muestrasSubida);
  const double bajada = std::min(1.0, static_cast<double>(total - 1 - i) / muestrasBajada);
  return std::max(0.0, std::min(subida, bajada));
}

int16_t Cuantifica(double valor) { return static_cast<int16_t>(std::lround(std::clamp(valor, -1.0, 1.0) * 32767.0)); }

void AnadeEntero(QByteArray& bytes, uint32_t valor, int octetos) {
  for (int i = 0; i < octetos; ++i) bytes.append(static_cast<char>((valor >> (8 * i)) & 0xFF));
}

}  // namespace

int MuestrasDe(int duracionMs) { return kMuestrasPorSegundo * duracionMs / 1000; }

namespace {

// A short tone gliding from one pitch to another under a falling envelope,
// with ramps of the given samples at either end; the tone is its
// fundamental and its octave in the shares given.
struct Barrido {
  double inicialHz, finalHz, caidaS;
  int duracionMs, rampaEntrada, rampaSalida;
  double fundamental, octava;
};

std::vector<int16_t> SonidoBarrido(const Barrido& b) {
  constexpr double kVolumen = 0.6;
  const int total = MuestrasDe(b.duracionMs);
  std::vector<int16_t> muestras(total);
  double fase = 0.0;
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    const double avance = static_cast<double>(i) / total;
    const double tonoHz = b.inicialHz * std::pow(b.finalHz / b.inicialHz, avance);
    const double envolvente = std::exp(-t / b.caidaS) * Rampa(i, total, b.rampaEntrada, b.rampaSalida);
    const double onda = b.fundamental * std::sin(fase) + b.octava * std::sin(2 * fase);
    muestras[i] = Cuantifica(kVolumen * envolvente * onda);
    fase += kDosPi * tonoHz / kMuestrasPorSegundo;
  }
  return muestras;
}

}  // namespace

// A soft, falling drop.
std::vector<int16_t> SonidoPlop() { return SonidoBarrido({420.0, 140.0, 0.030, kDuracionPlopMs, 66, 110, 1.0, 0.0}); }

// A short bright pop, rising, with a touch of its octave.
std::vector<int16_t> SonidoPoP() { return SonidoBarrido({1300.0, 1900.0, 0.012, kDuracionPoPMs, 22, 66, 0.8, 0.2}); }

std::vector<int16_t> SonidoCheers() {
  constexpr std::array<double, kNotasCheers> kTonosHz = {523.25, 659.25, 783.99, 1046.5};
  std::vector<int16_t> muestras;
  for (double tono : kTonosHz) {
    const auto nota = SonidoBarrido({tono, tono * 1.06, 0.09, kDuracionNotaCheersMs, 44, 88, 0.75, 0.25});
    muestras.insert(muestras.end(), nota.begin(), nota.end());
  }
  return muestras;
}

namespace {

// A repeatable noise in [-1, 1): the same bytes on every build.
class Ruido {
 public:
  double Siguiente() {
    m_estado = m_estado * 1664525u + 1013904223u;
    return static_cast<double>(m_estado >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  uint32_t m_estado = 22050;
};

}  // namespace

// A click: a burst of noise and a high tone, both gone in a few ms.
std::vector<int16_t> SonidoClaj() {
  const int total = MuestrasDe(kDuracionClajMs);
  std::vector<int16_t> m(total);
  Ruido ruido;
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    const double onda = 0.5 * ruido.Siguiente() + 0.5 * std::sin(kDosPi * 2600.0 * t);
    m[i] = Cuantifica(0.8 * std::exp(-t / 0.006) * Rampa(i, total, 11, 66) * onda);
  }
  return m;
}

// A crunch: three grains of low-passed noise, each a little softer.
std::vector<int16_t> SonidoCrujido() {
  const int total = MuestrasDe(kDuracionCrujidoMs);
  std::vector<int16_t> m(total);
  Ruido ruido;
  double suave = 0;
  const int grano = total / 3;
  for (int i = 0; i < total; ++i) {
    const int k = i / grano;
    const double t = static_cast<double>(i % grano) / kMuestrasPorSegundo;
    suave = 0.6 * suave + 0.4 * ruido.Siguiente();
    const double envolvente = std::exp(-t / 0.012) * (1.0 - 0.25 * k);
    m[i] = Cuantifica(1.4 * envolvente * Rampa(i, total, 11, 110) * suave);
  }
  return m;
}

std::vector<int16_t> SonidoUtopia() {
  const int total = MuestrasDe(kDuracionUtopiaMs);
  std::vector<int16_t> m(total);
  const struct { double tonoHz, entradaS; } notas[] = {{523.25, 0.0}, {783.99, 0.16}, {1046.5, 0.32}};
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    double onda = 0;
    for (const auto& n : notas) {
      const double u = t - n.entradaS;
      if (u < 0) continue;
      // A soft attack of 20 ms, then a slow fade; a quiet octave above
      // gives the bell its shine.
      const double ataque = std::min(1.0, u / 0.02);
      onda += ataque * std::exp(-u / 0.35) * (std::sin(kDosPi * n.tonoHz * u) + 0.2 * std::sin(kDosPi * 2 * n.tonoHz * u));
    }
    m[i] = Cuantifica(0.28 * Rampa(i, total, 11, 220) * onda);
  }
  return m;
}

// A gong: a low fundamental with partials at inharmonic ratios, the high
// ones dying first.
std::vector<int16_t> SonidoNang() {
  const int total = MuestrasDe(kDuracionNangMs);
  std::vector<int16_t> m(total);
  const struct { double razon, peso, caidaS; } parciales[] = {
      {1.0, 0.5, 0.45}, {2.32, 0.25, 0.25}, {3.77, 0.15, 0.15}, {5.1, 0.1, 0.08}};
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    double onda = 0;
    for (const auto& p : parciales) onda += p.peso * std::exp(-t / p.caidaS) * std::sin(kDosPi * 180.0 * p.razon * t);
    m[i] = Cuantifica(0.9 * Rampa(i, total, 44, 2205) * onda);
  }
  return m;
}

std::vector<int16_t> SonidoCerca() { return SonidoBarrido({900.0, 2400.0, 0.120, kDuracionCercaMs, 66, 110, 1.0, 0.0}); }

std::vector<int16_t> SonidoClick() {
  const int total = MuestrasDe(kDuracionClickMs);
  std::vector<int16_t> m(total);
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    // A high partial that dies in a couple of milliseconds over a lower
    // one that lasts a little longer: a tick, not Claj's knock.
    const double onda = 0.7 * std::exp(-t / 0.002) * std::sin(kDosPi * 3200.0 * t) +
                        0.3 * std::exp(-t / 0.006) * std::sin(kDosPi * 1100.0 * t);
    m[i] = Cuantifica(0.8 * Rampa(i, total, 4, 66) * onda);
  }
  return m;
}

std::vector<int16_t> SonidoAplauso() {
  constexpr int kPalmadas = 60;
  constexpr int kDuracionPalmadaMs = 18;
  const int total = MuestrasDe(kDuracionAplausoMs);
  const int palmada = MuestrasDe(kDuracionPalmadaMs);
  std::vector<double> onda(total, 0.0);
  // A fixed generator: every build writes the same claps.
  uint32_t semilla = 20261228u;
  const auto siguiente = [&semilla] {
    semilla = semilla * 1664525u + 1013904223u;
    return static_cast<double>(semilla >> 8) / static_cast<double>(1u << 24);
  };
  for (int k = 0; k < kPalmadas; ++k) {
    const int inicio = static_cast<int>(siguiente() * (total - palmada));
    const double fuerza = 0.4 + 0.6 * siguiente();
    double filtrado = 0;
    for (int i = 0; i < palmada; ++i) {
      // Noise smoothed a little, so a clap is a slap rather than a hiss.
      filtrado = 0.6 * filtrado + 0.4 * (2.0 * siguiente() - 1.0);
      const double t = static_cast<double>(i) / kMuestrasPorSegundo;
      onda[inicio + i] += fuerza * std::exp(-t / 0.004) * filtrado;
    }
  }
  std::vector<int16_t> m(total);
  for (int i = 0; i < total; ++i) {
    // Swelling over the first fifth, fading over the last half.
    const double x = static_cast<double>(i) / total;
    const double envolvente = std::min(1.0, x / 0.2) * std::min(1.0, (1.0 - x) / 0.5);
    m[i] = Cuantifica(0.5 * envolvente * onda[i]);
  }
  return m;
}

std::vector<int16_t> SonidoMetronomo(double tonoHz) {
  constexpr double kCaidaS = 0.006;
  constexpr double kVolumen = 0.7;
  const int total = MuestrasDe(kDuracionMetronomoMs);
  std::vector<int16_t> muestras(total);
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    const double envolvente = std::exp(-t / kCaidaS) * Rampa(i, total, 22, 44);
    muestras[i] = Cuantifica(kVolumen * envolvente * std::sin(kDosPi * tonoHz * t));
  }
  return muestras;
}

std::vector<int16_t> SonidoInstrumento(Instrumento instrumento, double tonoHz) {
  // Per instrument the amplitudes of harmonics 1..6, the decay (seconds;
  // 0 holds the note) and the attack in samples.
  struct Timbre {
    double armonicos[6];
    double caidaS;
    int subida;
  };
  static constexpr Timbre kTimbres[] = {
      {{1.0, 0.5, 0.3, 0.15, 0.08, 0.04}, 0.25, 44},   // piano: struck, bright, decaying
      {{1.0, 0.0, 0.0, 0.35, 0.0, 0.0}, 0.09, 22},     // xylophone: the fourth partial, a short ring
      {{0.6, 1.0, 0.8, 0.6, 0.45, 0.3}, 0.0, 660},     // bassoon: reedy, rich, held
      {{1.0, 0.12, 0.05, 0.0, 0.0, 0.0}, 0.0, 1100},   // flute: nearly pure, soft attack, held
  };
  const Timbre& t = kTimbres[static_cast<int>(instrumento)];
  double suma = 0;
  for (double a : t.armonicos) suma += a;
  const int total = MuestrasDe(kDuracionNotaMs);
  std::vector<int16_t> muestras(total);
  for (int i = 0; i < total; ++i) {
    const double s = static_cast<double>(i) / kMuestrasPorSegundo;
    double v = 0;
    for (int h = 0; h < 6; ++h)
      if (t.armonicos[h] > 0 && tonoHz * (h + 1) < kMuestrasPorSegundo / 2.0)
        v += t.armonicos[h] * std::sin(kDosPi * tonoHz * (h + 1) * s);
    const double caida = t.caidaS > 0 ? std::exp(-s / t.caidaS) : 1.0;
    muestras[i] = Cuantifica(0.7 * caida * Rampa(i, total, t.subida, 440) * v / suma);
  }
  return muestras;
}

// Two tones, the second a fifth below the first.
std::vector<int16_t> SonidoBateriaBaja() {
  const int total = MuestrasDe(kDuracionAvisoMs);
  const int mitad = total / 2;
  std::vector<int16_t> muestras(total);
  for (int i = 0; i < total; ++i) {
    const bool primero = i < mitad;
    const int j = primero ? i : i - mitad;
    const int largo = primero ? mitad : total - mitad;
    const double tono = primero ? 880.0 : 587.33;
    const double s = static_cast<double>(j) / kMuestrasPorSegundo;
    muestras[i] = Cuantifica(0.6 * Rampa(j, largo, 66, 110) * std::sin(kDosPi * tono * s));
  }
  return muestras;
}

std::vector<int16_t> SonidoBinaural(const Binaural& b) {
  constexpr double kVolumen = 0.4;
  // Whole seconds hold whole periods of any whole frequency.
  static_assert(kDuracionBinauralMs % 1000 == 0);
  const int total = MuestrasDe(kDuracionBinauralMs);
  std::vector<int16_t> muestras(static_cast<size_t>(total) * 2);
  for (int i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kMuestrasPorSegundo;
    muestras[2 * i] = Cuantifica(kVolumen * std::sin(kDosPi * b.portadoraHz * t));
    muestras[2 * i + 1] = Cuantifica(kVolumen * std::sin(kDosPi * (b.portadoraHz + b.batidoHz) * t));
  }
  return muestras;
}

QByteArray BytesWav(const std::vector<int16_t>& muestras, int canales) {
  constexpr int kBitsPorMuestra = 16;
  const int bloque = canales * kBitsPorMuestra / 8;
  const uint32_t datos = static_cast<uint32_t>(muestras.size()) * (kBitsPorMuestra / 8);
  QByteArray bytes;
  bytes.reserve(44 + static_cast<qsizetype>(datos));
  bytes.append("RIFF");
  AnadeEntero(bytes, 36 + datos, 4);
  bytes.append("WAVEfmt ");
  AnadeEntero(bytes, 16, 4);  // size of the format chunk
  AnadeEntero(bytes, 1, 2);   // PCM
  AnadeEntero(bytes, static_cast<uint32_t>(canales), 2);
  AnadeEntero(bytes, kMuestrasPorSegundo, 4);
  AnadeEntero(bytes, static_cast<uint32_t>(kMuestrasPorSegundo * bloque), 4);
  AnadeEntero(bytes, static_cast<uint32_t>(bloque), 2);
  AnadeEntero(bytes, kBitsPorMuestra, 2);
  bytes.append("data");
  AnadeEntero(bytes, datos, 4);
  for (int16_t muestra : muestras) AnadeEntero(bytes, static_cast<uint16_t>(muestra), 2);
  return bytes;
}

Resultado GrabaSonidos(const QString& carpeta) {
  const struct {
    const char* nombre;
    std::vector<int16_t> muestras;
  } sonidos[] = {
      {"Plop.wav", SonidoPlop()},
      {"PoP.wav", SonidoPoP()},
      {"Cheers.wav", SonidoCheers()},
      {"Claj.wav", SonidoClaj()},
      {"Crujido.wav", SonidoCrujido()},
      {"Nang.wav", SonidoNang()},
      {"utopiaas.wav", SonidoUtopia()},
      {"Metro1.wav", SonidoMetronomo(kTonoMetro1Hz)},
      {"Metro2.wav", SonidoMetronomo(kTonoMetro2Hz)},
      {"Cerca.wav", SonidoCerca()},
      {"Click.wav", SonidoClick()},
      {"Aplauso.wav", SonidoAplauso()},
  };
  for (const auto& sonido : sonidos) {
    const Resultado r = GuardaBytes(carpeta + u'/' + QLatin1String(sonido.nombre), BytesWav(sonido.muestras));
    if (!r) return r;
  }
  for (const NotaInstrumento& n : kNotasInstrumentos) {
    const Resultado r = GuardaBytes(carpeta + u'/' + QLatin1String(n.nombre),
                                    BytesWav(SonidoInstrumento(n.instrumento, n.tonoHz)));
    if (!r) return r;
  }
  return GuardaBytes(carpeta + QStringLiteral("/Batería baja.wav"), BytesWav(SonidoBateriaBaja()));
}

Resultado GrabaBinaurales(const QString& carpeta) {
  for (const Binaural& b : kBinaurales) {
    const Resultado r = GuardaBytes(carpeta + u'/' + QLatin1String(b.nombre), BytesWav(SonidoBinaural(b), 2));
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
