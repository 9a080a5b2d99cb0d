/*
 * Tests the sound code from three sides: the parser that turns a command string into an Orden, the
 * Sonido object that carries out commands, waves and beeps, and the synthesis of a beep's samples.
 * The parser and tone tests call free functions with fixed tables. The Sonido tests run once for
 * each Salida value, on a fixture that first writes a silent wave to its own folder, so that open
 * and play find a real file. They compare return values and elapsed time, not what is heard.
 */
#include "Sonido.h"

#include "SinModulos.h"
#include "SonidoOrdenes.h"
#include "Tono.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace zev {
namespace {

// A wave file of a few milliseconds of silence.
QString EscribeOndaMuda(const QTemporaryDir& dir, const QString& nombre) {
  const QString ruta = dir.filePath(nombre);
  QFile fichero(ruta);
  // An empty path tells the caller that the file could not be made; SetUp asserts on it.
  if (!fichero.open(QIODevice::WriteOnly)) return {};
  // 220 bytes are 110 samples of 16 bits, about 5 ms at 22050 a second.
  const QByteArray datos(220, '\0');
  auto escribe32 = [&fichero](quint32 v) { fichero.write(reinterpret_cast<const char*>(&v), 4); };
  auto escribe16 = [&fichero](quint16 v) { fichero.write(reinterpret_cast<const char*>(&v), 2); };
  fichero.write("RIFF");
  // This size counts what follows the field itself: 36 bytes of remaining header plus the data,
  // here 256.
  escribe32(36 + datos.size());
  fichero.write("WAVEfmt ");
  escribe32(16);
  escribe16(1);
  escribe16(1);
  escribe32(22050);
  // Bytes a second must agree with the rate and the frame size: 22050 frames of 2 bytes.
  escribe32(44100);
  escribe16(2);
  escribe16(16);
  fichero.write("data");
  escribe32(datos.size());
  fichero.write(datos);
  // The QFile closes as it goes out of scope, so the bytes are written out before the caller uses
  // the path.
  return ruta;
}

// ---- Reading the command strings ----

struct CasoOrdenValida {
  const char* texto;
  TipoOrden tipo;
  // Where a command has no alias, path, repeat or volume, the row holds the empty text, false or 0
  // that the parser must leave there.
  const char* alias;
  const char* ruta;
  bool repite;
  int volumen;
};

// The alias comes back in lower case and the path as typed: "OPEN /s/Beta.WAV   ALIAS  M2" gives
// m2 and /s/Beta.WAV. The words alias and type inside a path must not cut it short; in "/s/Un
// alias y un type.wav alias m" only the closing pair names the alias.
TEST(InterpretaOrden, LeeLasOrdenesQueEnvianLosProgramas) {
  const CasoOrdenValida casos[] = {
      {"open /s/Alfa.mp3 TYPE MPEGVideo alias music1", TipoOrden::Abre, "music1", "/s/Alfa.mp3", false, 0},
      // The exercises end the open command with a blank.
      {"open /s/Alfa.mp3 TYPE MPEGVideo alias music1 ", TipoOrden::Abre, "music1", "/s/Alfa.mp3", false, 0},
      // Paths are no longer short names and may hold blanks, quoted or not.
      {"open /s/Ondas alfa.mp3 TYPE MPEGVideo alias music1", TipoOrden::Abre, "music1", "/s/Ondas alfa.mp3", false, 0},
      {"open \"/s/Ondas alfa.mp3\" type waveaudio alias Music1", TipoOrden::Abre, "music1", "/s/Ondas alfa.mp3", false, 0},
      {"open /s/Un alias y un type.wav alias m", TipoOrden::Abre, "m", "/s/Un alias y un type.wav", false, 0},
      {"OPEN /s/Beta.WAV   ALIAS  M2", TipoOrden::Abre, "m2", "/s/Beta.WAV", false, 0},
      {"play music1 repeat", TipoOrden::Reproduce, "music1", "", true, 0},
      {"  Play   MUSIC1  ", TipoOrden::Reproduce, "music1", "", false, 0},
      {"set music1 volume to 300", TipoOrden::Volumen, "music1", "", false, 300},
      {"SET music1  Volume TO 0", TipoOrden::Volumen, "music1", "", false, 0},
      {"stop music1", TipoOrden::Para, "music1", "", false, 0},
      {"close music1 ", TipoOrden::Cierra, "music1", "", false, 0},
      {"close all", TipoOrden::CierraTodo, "", "", false, 0},
      {"CLOSE ALL ", TipoOrden::CierraTodo, "", "", false, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const Orden orden = InterpretaOrden(QString::fromUtf8(caso.texto));
    // A refused command ends the test here, and the rows after it are not run.
    ASSERT_EQ(orden.error, 0);
    EXPECT_EQ(orden.tipo, caso.tipo);
    EXPECT_EQ(orden.alias, QString::fromUtf8(caso.alias));
    EXPECT_EQ(orden.ruta, QString::fromUtf8(caso.ruta));
    EXPECT_EQ(orden.repite, caso.repite);
    EXPECT_EQ(orden.volumen, caso.volumen);
  }
}

// The codes tell a missing word from a wrong one: "play" lacks its alias, while "play music1
// twice" has a word too many. For the volume, "alto" is not a number at all, whereas -1 and 1001
// are numbers out of range.
TEST(InterpretaOrden, UnaOrdenMalFormadaDaSuError) {
  const std::pair<const char*, int> casos[] = {
      {"", ErrorOrden::kOrdenVacia},
      {"   ", ErrorOrden::kOrdenVacia},
      {"dance music1", ErrorOrden::kOrdenDesconocida},
      {"open", ErrorOrden::kFaltaParametro},
      {"open alias m", ErrorOrden::kFaltaParametro},
      {"open /s/a.wav", ErrorOrden::kFaltaParametro},
      {"open /s/a.wav alias", ErrorOrden::kFaltaParametro},
      // A missing short path leaves the device type where the path was.
      {"open  TYPE MPEGVideo alias music1", ErrorOrden::kFaltaParametro},
      {"play", ErrorOrden::kFaltaParametro},
      {"play music1 twice", ErrorOrden::kPalabraDesconocida},
      {"set music1 volume to", ErrorOrden::kFaltaParametro},
      {"set music1 balance to 3", ErrorOrden::kPalabraDesconocida},
      {"set music1 volume to alto", ErrorOrden::kNumeroErroneo},
      {"set music1 volume to 1001", ErrorOrden::kFueraDeRango},
      {"set music1 volume to -1", ErrorOrden::kFueraDeRango},
      {"close", ErrorOrden::kFaltaParametro},
      {"close music1 music2", ErrorOrden::kPalabraDesconocida},
      {"stop", ErrorOrden::kFaltaParametro},
  };
  for (const auto& [texto, error] : casos) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(InterpretaOrden(QString::fromUtf8(texto)).error, error);
  }
}

// ---- The command layer and the waves, with and without a device ----

// Muda never touches a device; Sistema uses whatever the machine has (the
// test machines have no sound card), also where the sound module cannot be
// loaded, and must answer the same.
struct Salida {
  SalidaSonido salida;
  // False makes SetUp hold a SinModuloSonido during the test, the case of a module that cannot be
  // loaded.
  bool modulo;
};

// Each test and parameter gets a fresh fixture, so no folder or wave is shared. The tests create
// their Sonido in the body, after SetUp, so a SinModuloSonido is already in place by then and
// outlives it.
class SonidoEnSalida : public ::testing::TestWithParam<Salida> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    // The blank in the name makes the unquoted open commands deal with a path of two words.
    m_onda = EscribeOndaMuda(m_dir, QStringLiteral("Metro 1.wav"));
    ASSERT_FALSE(m_onda.isEmpty());
    if (!GetParam().modulo) m_sinModulo.emplace();
  }
  QTemporaryDir m_dir;
  QString m_onda;
  std::optional<prueba::SinModuloSonido> m_sinModulo;
};

// The steps share one Sonido and depend on the aliases left by the steps before. A failed open
// must leave no alias behind, so the play after the missing file finds none. Music1 and MUSIC1
// count as the same alias, and "close all" succeeds even with nothing open.
TEST_P(SonidoEnSalida, LasOrdenesSiguenLosAliasAbiertos) {
  Sonido sonido(GetParam().salida);
  const QString falta = m_dir.filePath(QStringLiteral("Falta.mp3"));
  const std::pair<QString, int> pasos[] = {
      {QStringLiteral("close all"), 0},
      {QStringLiteral("close music1 "), ErrorOrden::kAliasDesconocido},
      {QStringLiteral("open ") + falta + QStringLiteral(" TYPE MPEGVideo alias music1 "), ErrorOrden::kFicheroNoEncontrado},
      {QStringLiteral("play music1 repeat"), ErrorOrden::kAliasDesconocido},
      {QStringLiteral("open ") + m_onda + QStringLiteral(" TYPE MPEGVideo alias Music1 "), 0},
      {QStringLiteral("open \"") + m_onda + QStringLiteral("\" alias MUSIC1"), ErrorOrden::kAliasRepetido},
      {QStringLiteral("set music1 volume to 300"), 0},
      {QStringLiteral("set music2 volume to 300"), ErrorOrden::kAliasDesconocido},
      {QStringLiteral("play music1 repeat"), 0},
      {QStringLiteral("stop music1"), 0},
      {QStringLiteral("close music1 "), 0},
      {QStringLiteral("play music1"), ErrorOrden::kAliasDesconocido},
      {QStringLiteral("open ") + m_onda + QStringLiteral(" alias a"), 0},
      {QStringLiteral("open ") + m_onda + QStringLiteral(" alias b"), 0},
      {QStringLiteral("close all"), 0},
      {QStringLiteral("play a"), ErrorOrden::kAliasDesconocido},
      {QStringLiteral("stop b"), ErrorOrden::kAliasDesconocido},
      {QStringLiteral("open ") + m_onda + QStringLiteral(" alias a"), 0},
      {QStringLiteral("pause a"), ErrorOrden::kOrdenDesconocida},
  };
  for (const auto& [orden, esperado] : pasos) {
    SCOPED_TRACE(orden.toStdString());
    // The loop goes on after a mismatch, so later failures may only follow from the first one.
    EXPECT_EQ(sonido.EnviaOrden(orden), esperado);
  }
}

// The result speaks of the file, not of the device: the same answers are expected from the mute
// output and from a system without its module.
TEST_P(SonidoEnSalida, LaOndaSoloFallaCuandoFaltaElFichero) {
  Sonido sonido(GetParam().salida);
  EXPECT_TRUE(sonido.ReproduceOnda(m_onda, ModoOnda::Asincrono));
  EXPECT_TRUE(sonido.ReproduceOnda(m_onda, ModoOnda::Bucle));
  EXPECT_FALSE(sonido.ReproduceOnda(m_dir.filePath(QStringLiteral("Plop.wav")), ModoOnda::Asincrono));
  // A folder exists but cannot be played, so finding something at the path is not enough.
  EXPECT_FALSE(sonido.ReproduceOnda(m_dir.path(), ModoOnda::Asincrono));
  EXPECT_TRUE(sonido.ReproduceOnda(QString(), ModoOnda::Asincrono));
  // Beeps without a tone return at once and never fail.
  sonido.Pita(0, 50);
  sonido.Pita(-5, -5);
}

// The programs count on the beep's wait, heard or not.
TEST_P(SonidoEnSalida, ElPitidoRetieneAlProgramaLoQueDura) {
  Sonido sonido(GetParam().salida);
  // Two lengths, because a fixed pause of 50 ms would pass the first and fail the second.
  for (const int ms : {30, 90}) {
    QElapsedTimer reloj;
    reloj.start();
    sonido.Pita(900, ms);
    // Only the lower bound is checked, since a busy machine may take longer.
    EXPECT_GE(reloj.elapsed(), ms);
  }
}

INSTANTIATE_TEST_SUITE_P(Salidas, SonidoEnSalida,
                         ::testing::Values(Salida{SalidaSonido::Muda, true}, Salida{SalidaSonido::Sistema, true},
                                           Salida{SalidaSonido::Sistema, false}),
                         [](const auto& info) {
                           // These texts become part of the test names, where gtest accepts only
                           // letters, digits and underscores and wants no repeats.
                           return info.param.salida == SalidaSonido::Muda ? std::string("Muda")
                                  : info.param.modulo                     ? std::string("Sistema")
                                                                          : std::string("SistemaSinModulo");
                         });

// ---- The beep's tone ----

int CrucesPorCero(const std::vector<int16_t>& muestras) {
  // Zero counts as positive, so the samples -1, 0, 1 make one crossing and not two.
  int cruces = 0;
  for (size_t i = 1; i < muestras.size(); ++i)
    if ((muestras[i - 1] < 0) != (muestras[i] < 0)) ++cruces;
  return cruces;
}

// The end is exclusive and must not pass the size, as the index is not checked. Widening to int
// first lets -32768 have an absolute value.
int PicoEntre(const std::vector<int16_t>& muestras, size_t desde, size_t hasta) {
  int pico = 0;
  for (size_t i = desde; i < hasta; ++i) pico = std::max(pico, std::abs(int{muestras[i]}));
  return pico;
}

// The expected lengths drop the fraction: 50 ms at 22050 is 1102.5 samples, so 1102.
TEST(SintetizaTono, DuraLoPedidoYSuenaALaFrecuenciaPedida) {
  struct Caso {
    int hz, ms, muestrasPorSegundo;
    size_t longitud;
  };
  const Caso casos[] = {
      {900, 50, 22050, 1102}, {500, 50, 22050, 1102}, {440, 100, 22050, 2205},
      {1000, 1000, 8000, 8000}, {3000, 20, 48000, 960},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.hz << " Hz " << caso.ms << " ms at " << caso.muestrasPorSegundo);
    const auto muestras = SintetizaTono(caso.hz, caso.ms, caso.muestrasPorSegundo);
    // Must hold before going on, because the check of the last millisecond subtracts from the size
    // and would wrap round on a shorter result.
    ASSERT_EQ(muestras.size(), caso.longitud);
    // A period has two crossings: 900 Hz during 50 ms is 45 periods, so about 90. The margin of 2
    // covers the ends.
    EXPECT_NEAR(CrucesPorCero(muestras), 2.0 * caso.hz * caso.ms / 1000.0, 2.0);
    const int pico = PicoEntre(muestras, 0, muestras.size());
    // The peak has to lie between a third and a half of full scale, 10922 to 16384.
    EXPECT_LE(pico, 32767 / 2 + 1);
    EXPECT_GE(pico, 32767 / 3);
    // The first and the last millisecond are still fading: no click.
    const size_t milisegundo = caso.muestrasPorSegundo / 1000;
    EXPECT_LT(PicoEntre(muestras, 0, milisegundo), pico / 4);
    EXPECT_LT(PicoEntre(muestras, muestras.size() - milisegundo, muestras.size()), pico / 4);
  }
}

// Each row spoils one argument and keeps the others valid, so no check can hide behind another.
TEST(SintetizaTono, SinFrecuenciaDuracionOMuestreoNoHayTono) {
  const int casos[][3] = {{0, 100, 22050}, {440, 0, 22050}, {-440, 100, 22050}, {440, -5, 22050}, {440, 100, 0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso[0] << " Hz " << caso[1] << " ms at " << caso[2]);
    EXPECT_TRUE(SintetizaTono(caso[0], caso[1], caso[2]).empty());
  }
  // Shorter than both fades together: still a tone, and no sample out of range.
  EXPECT_EQ(SintetizaTono(900, 1, 22050).size(), 22u);
}

TEST(SintetizaTono, UnaDuracionDesmesuradaSeCortaAlMaximo) {
  // This length would be over 47 billion samples, beyond what an int holds, so it has to be cut
  // before the samples are made.
  const auto muestras = SintetizaTono(440, INT_MAX, 22050);
  // Starting from size_t keeps the product from being worked out as an int.
  EXPECT_EQ(muestras.size(), size_t{22050} * kDuracionMaximaTonoMs / 1000);
}

}  // namespace
}  // namespace zev
