/*
 * Checks that the metronome's settings survive the trip between bytes and structure, and that
 * colours, option text and volume convert as the settings need. Whole files are compared byte for
 * byte, so separators, quotes and line ends count as much as the values. Readers that can refuse
 * their input return an empty optional, which the tests check before using the result.
 */
#include "PrefeMetro.h"

#include "VolumenOnda.h"

#include <gtest/gtest.h>

namespace zev::metronomo {
namespace {

// Spelled out by hand rather than built with the writer, so an error shared by writer and reader
// still shows.
const QByteArray kDefecto =
    "0,5,4,8\r\n\"1\"\r\n8388608,49152,255,16711680,65535\r\n"
    "0,600,10,0\r\n0,60,1,0\r\n0,30,1,0\r\n1,20,1,0\r\n5,100,1,0\r\n";

TEST(PrefeMetro, ElFicheroNuevoByteAByte) {
  EXPECT_EQ(BytesPrefeMetro(PrefeDefecto()), kDefecto);
  const auto leido = LeePrefeMetro(kDefecto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, PrefeDefecto());

  // Differs from the defaults in each of the first three lines and in some limits, so a reader
  // that fell back on defaults would fail; 16777215 is the largest colour accepted.
  const QByteArray propio =
      "10,20,5,12\r\n\"0132-0\"\r\n1,2,3,4,16777215\r\n"
      "0,500,5,1\r\n0,60,1,0\r\n0,25,1,0\r\n1,20,1,0\r\n5,100,1,3\r\n";
  const auto p = LeePrefeMetro(propio);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->datos, (std::array<int, 4>{10, 20, 5, 12}));
  EXPECT_EQ(p->opciones, QStringLiteral("0132-0"));
  EXPECT_EQ(p->colores, (std::array<int64_t, 5>{1, 2, 3, 4, 16777215}));
  EXPECT_EQ(p->filas[4], (FilaDatos{5, 100, 1, 3}));
  EXPECT_EQ(BytesPrefeMetro(*p), propio);
}

// The older layout ends after two colours: the background is kept, the
// squares and the limits take their defaults, and it reads as a file (no
// defaults message).
TEST(PrefeMetro, LaDisposicionAntiguaDeDosColores) {
  const auto p = LeePrefeMetro("3,7,2,9\r\n\"0132-0\"\r\n255,123\r\n");
  ASSERT_TRUE(p);
  PrefeMetro esperado = PrefeDefecto();
  esperado.datos = {3, 7, 2, 9};
  esperado.opciones = QStringLiteral("0132-0");
  esperado.colores[0] = 255;
  EXPECT_EQ(*p, esperado);
  // Writing it back gives the five-colour layout: 255 stays, while the old second colour, 123,
  // gives way to the default 49152.
  EXPECT_EQ(BytesPrefeMetro(*p),
            QByteArray("3,7,2,9\r\n\"0132-0\"\r\n255,49152,255,16711680,65535\r\n"
                       "0,600,10,0\r\n0,60,1,0\r\n0,30,1,0\r\n1,20,1,0\r\n5,100,1,0\r\n"));
}

// One bad field or missing row rejects the whole file. Two colours or five are accepted, so one or
// three fail, and five must be followed by all the limit rows.
TEST(PrefeMetro, UnFicheroDanadoNoSeLee) {
  const char* casos[] = {
      "",
      "0,5,4\r\n",
      "0,5,4,8\r\n\"1\"\r\n8388608\r\n",
      "0,5,4,8\r\n\"1\"\r\n-1,0\r\n",
      "0,5,4,8\r\n\"1\"\r\n16777216,0\r\n",
      "0,5,4,8\r\n\"1\"\r\n\"rojo\",0\r\n",
      "0,5,4,8\r\n\"1\"\r\n1,2,3\r\n",
      "0,5,4,8\r\n\"1\"\r\n1,2,3,4,5\r\n0,600,10,0\r\n",
      "0,5,4,8\r\n\"1\r\n",
  };
  for (const char* c : casos) EXPECT_FALSE(LeePrefeMetro(c)) << c;
}

TEST(PrefeMetro, ColoresComoLargos) {
  // Red is the low byte and blue the high one: 128 * 65536 = 8388608.
  EXPECT_EQ(ColorLargo(QColor(0, 0, 128)), 8388608);
  EXPECT_EQ(ColorLargo(QColor(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
  EXPECT_EQ(*ColorDeLargo(1 + 2 * 256 + 3 * 65536), QColor(1, 2, 3));
  EXPECT_FALSE(ColorDeLargo(-1));
  EXPECT_FALSE(ColorDeLargo(0x1000000));
}

// Each character is judged by its position, and a missing or unusable one keeps that position's
// default: "11" changes only the second value, and "x9z7-55" only the number after the dash.
TEST(OpcionesMetro, ElTextoDeOpcionesPorCaracteres) {
  const struct {
    const char* texto;
    OpcionesMetro o;
  } casos[] = {
      {"1", {1, 2, 0, 2, 100}},       {"0132-0", {0, 1, 3, 2, 0}},  {"0132", {0, 1, 3, 2, 100}},
      {"11", {1, 1, 0, 2, 100}},      {"013", {0, 1, 3, 2, 100}},   {"1023-55", {1, 0, 2, 3, 55}},
      {"x9z7-55", {1, 2, 0, 2, 55}},  {"", {1, 2, 0, 2, 100}},
  };
  for (const auto& c : casos) EXPECT_EQ(DivideOpciones(QString::fromLatin1(c.texto)), c.o) << c.texto;
  // The fifth value, 40, does not reach the text, which ends in "-0" and so reads back as 0.
  EXPECT_EQ(ComponeOpciones({0, 1, 3, 2, 40}), QStringLiteral("0132-0"));
}

// Percentages are clamped to 0..100 and scaled to 65535, the same for both channels; 50 gives
// 32767.5, rounded up to 32768.
TEST(VolumenOnda, NivelesDelVolumen) {
  const struct {
    double volumen;
    int nivel;
  } casos[] = {{100, 65535}, {0, 0}, {50, 32768}, {150, 65535}, {-5, 0}};
  for (const auto& c : casos) EXPECT_EQ(NivelesDeVolumen(c.volumen), (NivelesVolumen{c.nivel, c.nivel})) << c.volumen;
  EXPECT_DOUBLE_EQ(VolumenDeNivel(65535), 100);
  EXPECT_DOUBLE_EQ(VolumenDeNivel(0), 0);
  // This build has no wave-out control: nothing is read, nothing set.
  EXPECT_FALSE(VolumenOnda::Actual().Lee());
  EXPECT_FALSE(VolumenOnda::Actual().Fija({1, 1}));
}

}  // namespace
}  // namespace zev::metronomo
