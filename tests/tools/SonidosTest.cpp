#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <cstdlib>

#include "Sonidos.h"

namespace zev {
namespace {

uint32_t Entero32(const QByteArray& b, int pos) { return qFromLittleEndian<uint32_t>(b.constData() + pos); }
uint16_t Entero16(const QByteArray& b, int pos) { return qFromLittleEndian<uint16_t>(b.constData() + pos); }

// Upward zero crossings per second: the pitch of a plain sine.
double TonoHz(const std::vector<int16_t>& m, size_t desde, size_t hasta) {
  int cruces = 0;
  for (size_t i = desde + 1; i < hasta; ++i)
    if (m[i - 1] < 0 && m[i] >= 0) ++cruces;
  return cruces * static_cast<double>(kMuestrasPorSegundo) / static_cast<double>(hasta - desde);
}

TEST(BytesWav, CabeceraPcmMono16BitsYTamanosCoherentes) {
  const std::vector<int16_t> muestras = {0, 1, -1, 32767, -32768};
  const QByteArray b = BytesWav(muestras);
  ASSERT_EQ(b.size(), 44 + 10);
  EXPECT_EQ(b.left(4), "RIFF");
  EXPECT_EQ(Entero32(b, 4), static_cast<uint32_t>(b.size() - 8));
  EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(Entero32(b, 16), 16u);
  EXPECT_EQ(Entero16(b, 20), 1u);  // PCM
  EXPECT_EQ(Entero16(b, 22), 1u);  // mono
  EXPECT_EQ(Entero32(b, 24), 22050u);
  EXPECT_EQ(Entero32(b, 28), 44100u);  // bytes per second
  EXPECT_EQ(Entero16(b, 32), 2u);      // block
  EXPECT_EQ(Entero16(b, 34), 16u);
  EXPECT_EQ(b.mid(36, 4), "data");
  EXPECT_EQ(Entero32(b, 40), 10u);
  // Little-endian samples, negative values in two's complement.
  EXPECT_EQ(b.mid(44), QByteArray("\x00\x00\x01\x00\xFF\xFF\xFF\x7F\x00\x80", 10));
}

TEST(Sonidos, DuracionTonoYSinChasquidos) {
  const struct {
    const char* nombre;
    std::vector<int16_t> muestras;
    size_t muestrasEsperadas;
  } casos[] = {
      {"Plop", SonidoPlop(), 2646},
      {"Metro1", SonidoMetronomo(kTonoMetro1Hz), 661},
      {"Metro2", SonidoMetronomo(kTonoMetro2Hz), 661},
      {"PoP", SonidoPoP(), 1323},
      {"Cheers", SonidoCheers(), 4 * 2425},
      {"Cerca", SonidoCerca(), 3307},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto& m = caso.muestras;
    ASSERT_EQ(m.size(), caso.muestrasEsperadas);
    EXPECT_EQ(m.front(), 0);
    EXPECT_LE(std::abs(m.back()), 16);
    int pico = 0;
    for (int16_t v : m) pico = std::max(pico, std::abs(static_cast<int>(v)));
    EXPECT_GT(pico, 32767 * 3 / 10);
    EXPECT_LE(pico, 32767);
  }
  EXPECT_NEAR(TonoHz(casos[1].muestras, 0, 661), kTonoMetro1Hz, kTonoMetro1Hz * 0.1);
  EXPECT_NEAR(TonoHz(casos[2].muestras, 0, 661), kTonoMetro2Hz, kTonoMetro2Hz * 0.1);
  // The plop sweeps down.
  const auto& plop = casos[0].muestras;
  EXPECT_GT(TonoHz(plop, 0, plop.size() / 2), TonoHz(plop, plop.size() / 2, plop.size()));
  // The hit's pop is bright: well above the plop, and rising.
  const auto& pop = casos[3].muestras;
  EXPECT_GT(TonoHz(pop, 0, pop.size() / 2), 1000);
  EXPECT_LT(TonoHz(pop, 0, pop.size() / 2), TonoHz(pop, pop.size() / 2, pop.size()));
  // The cheer's tones rise from one to the next.
  const auto& hurra = casos[4].muestras;
  double antes = 0;
  for (size_t k = 0; k < kNotasCheers; ++k) {
    const double tono = TonoHz(hurra, k * 2425, (k + 1) * 2425);
    EXPECT_GT(tono, antes * 1.1) << k;
    antes = tono;
  }
}

// The cards game's sounds: each of its length, starting and ending quietly,
// and each unlike the others: the click is short and bright, the crunch
// noisy and longer, the gong low and long.
TEST(Sonidos, LosDeLasCartasSonDistintos) {
  const auto claj = SonidoClaj(), crujido = SonidoCrujido(), nang = SonidoNang();
  EXPECT_EQ(claj.size(), 1102u);
  EXPECT_EQ(crujido.size(), 3087u);
  EXPECT_EQ(nang.size(), 19845u);
  for (const auto* m : {&claj, &crujido, &nang}) {
    EXPECT_EQ(m->front(), 0);
    EXPECT_LE(std::abs(m->back()), 16);
    int pico = 0;
    for (int16_t v : *m) pico = std::max(pico, std::abs(static_cast<int>(v)));
    EXPECT_GT(pico, 32767 / 5);
  }
  const double tonoNang = TonoHz(nang, 2205, 8820);
  EXPECT_GT(tonoNang, 120);
  EXPECT_LT(tonoNang, 400);
  EXPECT_GT(TonoHz(claj, 0, claj.size() / 2), 1000);
  EXPECT_GT(TonoHz(crujido, 0, crujido.size()), 1.5 * tonoNang);
}

// The pursuit's jump chirp rises.
TEST(Sonidos, ElSaltoDeLaPersecucionSube) {
  const auto cerca = SonidoCerca();
  EXPECT_LT(TonoHz(cerca, 0, cerca.size() / 2), TonoHz(cerca, cerca.size() / 2, cerca.size()));
}

// The mazes' sounds: the tick short and bright, the applause long and made
// of many separate claps (its loudness rising again and again from near
// silence), both starting and ending quietly.
TEST(Sonidos, ElClicYElAplausoDeLosLaberintos) {
  const auto click = SonidoClick(), aplauso = SonidoAplauso();
  EXPECT_EQ(click.size(), static_cast<size_t>(MuestrasDe(kDuracionClickMs)));
  EXPECT_EQ(aplauso.size(), static_cast<size_t>(MuestrasDe(kDuracionAplausoMs)));
  EXPECT_GT(TonoHz(click, 0, click.size() / 2), 1000);
  int picoAplauso = 0;
  for (const auto* m : {&click, &aplauso}) {
    EXPECT_EQ(m->front(), 0);
    EXPECT_LE(std::abs(m->back()), 16);
    int pico = 0;
    for (int16_t v : *m) pico = std::max(pico, std::abs(static_cast<int>(v)));
    EXPECT_GT(pico, 32767 / 5);
    picoAplauso = pico;
  }
  // Loudness over 2 ms windows: a clap is a rise from below a twentieth of
  // the peak to above a quarter of it.
  const size_t ventana = MuestrasDe(2);
  int palmadas = 0;
  bool callado = true;
  for (size_t i = 0; i + ventana <= aplauso.size(); i += ventana) {
    int fuerte = 0;
    for (size_t j = i; j < i + ventana; ++j) fuerte = std::max(fuerte, std::abs(static_cast<int>(aplauso[j])));
    if (callado && fuerte > picoAplauso / 4) {
      ++palmadas;
      callado = false;
    } else if (fuerte < picoAplauso / 20) {
      callado = true;
    }
  }
  EXPECT_GE(palmadas, 10);
}

// Each binaural sound beats at its rate between the ears, and its loop joins
// without a click: the step from its last sample back to its first is no
// larger than the steps inside it.
TEST(Sonidos, LosBinauralesBatenYEnlazanSinChasquido) {
  for (const Binaural& b : kBinaurales) {
    SCOPED_TRACE(b.nombre);
    const std::vector<int16_t> m = SonidoBinaural(b);
    const size_t cuadros = m.size() / 2;
    ASSERT_EQ(cuadros, static_cast<size_t>(MuestrasDe(kDuracionBinauralMs)));
    const QByteArray wav = BytesWav(m, 2);
    EXPECT_EQ(Entero16(wav, 22), 2u);
    EXPECT_EQ(Entero32(wav, 28), 22050u * 4);
    EXPECT_EQ(Entero32(wav, 40), static_cast<uint32_t>(m.size() * 2));
    std::vector<int16_t> canal[2];
    for (size_t i = 0; i < cuadros; ++i)
      for (int c = 0; c < 2; ++c) canal[c].push_back(m[2 * i + c]);
    const double izquierdo = TonoHz(canal[0], 0, cuadros);
    const double derecho = TonoHz(canal[1], 0, cuadros);
    EXPECT_NEAR(izquierdo, b.portadoraHz, 0.5);
    EXPECT_NEAR(derecho - izquierdo, b.batidoHz, 0.5);
    for (const auto& s : canal) {
      int paso = 0;
      for (size_t i = 1; i < cuadros; ++i) paso = std::max(paso, std::abs(s[i] - s[i - 1]));
      EXPECT_LE(std::abs(s.front() - s.back()), paso);
    }
  }
}

// The strength of one frequency in the samples (the magnitude of its
// Fourier coefficient).
double Fuerza(const std::vector<int16_t>& m, double hz) {
  double re = 0, im = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    const double a = 2 * 3.141592653589793 * hz * static_cast<double>(i) / kMuestrasPorSegundo;
    re += m[i] * std::cos(a);
    im -= m[i] * std::sin(a);
  }
  return std::hypot(re, im) / static_cast<double>(m.size());
}

// Every note sounds at the pitch its name gives, stronger there than a
// semitone either side, without a click at either end; the instruments'
// timbres differ in their second and fourth harmonics.
TEST(Sonidos, LasNotasDeLosInstrumentos) {
  for (const NotaInstrumento& n : kNotasInstrumentos) {
    SCOPED_TRACE(n.nombre);
    const auto m = SonidoInstrumento(n.instrumento, n.tonoHz);
    ASSERT_EQ(m.size(), static_cast<size_t>(MuestrasDe(kDuracionNotaMs)));
    EXPECT_EQ(m.front(), 0);
    EXPECT_LE(std::abs(m.back()), 16);
    const double f = Fuerza(m, n.tonoHz);
    EXPECT_GT(f, 3 * Fuerza(m, n.tonoHz * 1.0595));
    EXPECT_GT(f, 3 * Fuerza(m, n.tonoHz / 1.0595));
    const double segundo = Fuerza(m, 2 * n.tonoHz) / f;
    const double cuarto = Fuerza(m, 4 * n.tonoHz) / f;
    switch (n.instrumento) {
      case Instrumento::Piano: EXPECT_TRUE(segundo > 0.3 && segundo < 0.8) << segundo; break;
      case Instrumento::Xilofono: EXPECT_TRUE(segundo < 0.05 && cuarto > 0.1) << segundo << " " << cuarto; break;
      case Instrumento::Fagot: EXPECT_GT(segundo, 1.2); break;
      case Instrumento::Flauta: EXPECT_LT(segundo, 0.2); break;
    }
  }
  const auto aviso = SonidoBateriaBaja();
  EXPECT_GT(TonoHz(aviso, 0, aviso.size() / 2), 1.3 * TonoHz(aviso, aviso.size() / 2, aviso.size()));
}

}  // namespace
}  // namespace zev
