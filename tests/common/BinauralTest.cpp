/*
 * Checks the commands that start a looping background sound, first against a recorder that notes
 * what is sent and then against the muted sound layer. ReproduceBinaural reaches the sound layer
 * through a CanalSonido, a pair of functions for commands and for waves, so a test can swap the
 * layer and choose whether the open succeeds. The commands share one alias, music1, which has to
 * be closed before it is opened again. The last test covers AcortaRuta, which tells an existing
 * path from a missing one.
 */
#include "Binaural.h"

#include "Sonido.h"
#include "SonidoOrdenes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace zev {
namespace {

// Records what reaches the sound layer. The open gives the chosen result;
// a play after a failed open finds no alias, as the real layer answers.
struct Grabadora {
  // 0 is success; any other value makes the open fail and the play after it too.
  int resultadoAbre = 0;
  QStringList ordenes;
  std::vector<std::pair<QString, ModoOnda>> ondas;

  // Both functions hold a pointer to this recorder, so it must stay alive and in place while the
  // channel is in use.
  CanalSonido Canal() {
    return {[this](const QString& orden) {
              ordenes << orden;
              if (orden.startsWith(QLatin1String("open"))) return resultadoAbre;
              if (orden.startsWith(QLatin1String("play")) && resultadoAbre != 0) return ErrorOrden::kAliasDesconocido;
              return 0;
            },
            [this](const QString& ruta, ModoOnda modo) {
              ondas.emplace_back(ruta, modo);
              return true;
            }};
  }
};

// Gives each test its own folder with an empty file in it. The blank in the name matters: the path
// goes into the command as it is, without quotes.
class ReproduceBinauralTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_fichero = m_dir.filePath(QStringLiteral("Ondas alfa.mp3"));
    QFile f(m_fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QTemporaryDir m_dir;
  QString m_fichero;
};

TEST_F(ReproduceBinauralTest, EnviaLasOrdenesDeCadaVariante) {
  const QString cierra = QStringLiteral("close music1 ");
  // The form without a final blank. The BlancoFinal variants expect one more blank after the
  // alias, and the comparison is exact.
  const QString abre = QStringLiteral("open ") + m_fichero + QStringLiteral(" TYPE MPEGVideo alias music1");
  const QString volumen = QStringLiteral("set music1 volume to 300");
  const QString toca = QStringLiteral("play music1 repeat");
  struct Caso {
    const char* nombre;
    TerminacionOrden fin;
    ConRespaldoOnda respaldo;
    int resultadoAbre;
    QStringList ordenes;
    bool conOnda;
    int resultado;
  };
  // With the fallback, a failed open is followed by a second close, the file goes out as a wave
  // and the result is 1. The volume and play commands are then not sent. Without it the result is
  // that of the last command, so the 277 of the open is not what the caller sees.
  const Caso casos[] = {
      {"menu, opens", TerminacionOrden::Exacta, ConRespaldoOnda::Si, 0, {cierra, abre, volumen, toca}, false, 0},
      {"shell, opens", TerminacionOrden::BlancoFinal, ConRespaldoOnda::Si, 0, {cierra, abre + u' ', volumen, toca}, false, 0},
      {"menu, open fails", TerminacionOrden::Exacta, ConRespaldoOnda::Si, 277, {cierra, abre, cierra}, true, 1},
      {"shell, open fails", TerminacionOrden::BlancoFinal, ConRespaldoOnda::Si, 277, {cierra, abre + u' ', cierra}, true, 1},
      {"no fallback, opens", TerminacionOrden::BlancoFinal, ConRespaldoOnda::No, 0, {cierra, abre + u' ', volumen, toca}, false, 0},
      // Without a fallback every command goes out and the last one fails.
      {"no fallback, open fails", TerminacionOrden::BlancoFinal, ConRespaldoOnda::No, 277,
       {cierra, abre + u' ', volumen, toca}, false, ErrorOrden::kAliasDesconocido},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Grabadora grabadora;
    grabadora.resultadoAbre = caso.resultadoAbre;
    EXPECT_EQ(ReproduceBinaural(m_fichero, caso.fin, caso.respaldo, grabadora.Canal()), caso.resultado);
    EXPECT_EQ(grabadora.ordenes, caso.ordenes);
    // Stops the test before ondas[0] is read from an empty list.
    ASSERT_EQ(grabadora.ondas.size(), caso.conOnda ? 1u : 0u);
    if (caso.conOnda) {
      EXPECT_EQ(grabadora.ondas[0].first, m_fichero);
      EXPECT_EQ(grabadora.ondas[0].second, ModoOnda::Bucle);
    }
  }
}

// Through the real command layer: the alias stays open while it plays, and a
// file that cannot be opened leaves no alias behind.
TEST_F(ReproduceBinauralTest, SoloUnaAperturaLogradaDejaAbiertoElAlias) {
  Sonido sonido(SalidaSonido::Muda);
  const CanalSonido canal{[&sonido](const QString& o) { return sonido.EnviaOrden(o); },
                          [&sonido](const QString& r, ModoOnda m) { return sonido.ReproduceOnda(r, m); }};

  EXPECT_EQ(ReproduceBinaural(m_fichero, TerminacionOrden::BlancoFinal, ConRespaldoOnda::Si, canal), 0);
  // The alias is still open from the call before; the close sent first lets this open succeed.
  EXPECT_EQ(ReproduceBinaural(m_fichero, TerminacionOrden::Exacta, ConRespaldoOnda::Si, canal), 0);
  // A stop that returns 0 proves that the alias is open; the same command is the probe after the
  // failed open below.
  EXPECT_EQ(sonido.EnviaOrden(QStringLiteral("stop music1")), 0);

  const QString falta = m_dir.filePath(QStringLiteral("Borrado.mp3"));
  // The earlier sound still holds the alias here, so the check after this call also shows that it
  // was closed, not left playing.
  ReproduceBinaural(falta, TerminacionOrden::Exacta, ConRespaldoOnda::Si, canal);
  EXPECT_EQ(sonido.EnviaOrden(QStringLiteral("stop music1")), ErrorOrden::kAliasDesconocido);
  EXPECT_EQ(ReproduceBinaural(falta, TerminacionOrden::BlancoFinal, ConRespaldoOnda::No, canal),
            ErrorOrden::kAliasDesconocido);
}

TEST(AcortaRuta, DaLaRutaDeLoQueExisteYNadaDeLoQueFalta) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fichero = dir.filePath(QStringLiteral("Ondas alfa.mp3"));
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // An existing file or folder comes back unchanged, even with a blank in its name. A missing or
  // empty path gives an empty string, which a caller can use as a test for existence.
  const std::pair<QString, QString> casos[] = {
      {fichero, fichero},
      {dir.path(), dir.path()},
      {dir.filePath(QStringLiteral("Falta.mp3")), QString()},
      {QString(), QString()},
  };
  for (const auto& [ruta, esperada] : casos) {
    SCOPED_TRACE(ruta.toStdString());
    EXPECT_EQ(AcortaRuta(ruta), esperada);
  }
}

}  // namespace
}  // namespace zev
