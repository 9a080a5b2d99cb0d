// The report's rows and its statistics per condition at levels 0 and 2.

#include "EstadisticasCartas.h"

#include <gtest/gtest.h>

namespace zev::cartas {
namespace {

const NombresAtributos kNombres = {QString(), QStringLiteral("Número"), QStringLiteral("Color"),
                                   QStringLiteral("Relleno"), QStringLiteral("Forma")};

// Level 2: a trio on colour + shape after a wrong one, a block on number +
// colour (the code the other way round) with a wrong block and the solution
// asked, a trio on fill + shape, and a play with neither answer.
const std::vector<Jugada> kNivel2 = {{"", "24", 1, 4.8, 0, 0, false},
                                     {"", "21", 0, 0, 1, 9.9, true},
                                     {"", "34", 0, 12.5, 0, 0, false},
                                     {"", "13", 2, 0, 0, 0, false}};

TEST(EstadisticasCartas, PlayRowsShowOnlyWhatEachPlayHad) {
  const auto filas = FilasInforme(kNivel2, kNombres, u'.');
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[0].con, "Color + Forma");
  EXPECT_EQ(filas[0].rTri, "1");
  EXPECT_EQ(filas[0].lTri, "4.8");
  EXPECT_EQ(filas[0].lBlo, "");
  EXPECT_EQ(filas[0].pts, "0");
  // Only block cells, the solution mark, and only the wrong block's -3.
  EXPECT_EQ(filas[1].con, "Color + Número");
  EXPECT_EQ(filas[1].lTri, "");
  EXPECT_EQ(filas[1].rBlo, "1");
  EXPECT_EQ(filas[1].lBlo, "9.9");
  EXPECT_EQ(filas[1].sol, " X ");
  EXPECT_EQ(filas[1].pts, "-3");
  EXPECT_EQ(filas[2].tot, "-1");
  EXPECT_EQ(filas[3].num, "4");
  EXPECT_EQ(filas[3].tot, "-7");
}

TEST(EstadisticasCartas, FromLevelOneATimedAnswerCountsInItsPairAndBothAttributes) {
  const Estadisticas e = CalculaEstadisticas(kNivel2, 2, kNombres, u',');
  struct Caso {
    int fila;
    const char* con;
    const char* num;
    const char* fal;
    const char* tie;
  };
  const Caso casos[] = {
      {1, "Número + Color", "0", "", ""},   {5, "Color + Forma", "1", "1", "4,8"},
      {6, "Relleno + Forma", "1", "0", "12,5"}, {2, "Número + Relleno", "0", "", ""},
      {8, "Color", "1", "1", "4,8"},        {9, "Relleno", "1", "0", "12,5"},
      // 4.8 and 12.5: 8.65 rounds half to even.
      {10, "Forma", "2", "1", "8,6"},       {12, "Número + Color", "1", "1", "9,9"},
      {18, "Número", "1", "1", "9,9"},      {19, "Color", "1", "1", "9,9"},
      {21, "Forma", "0", "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(e[c.fila].visible) << c.fila;
    EXPECT_EQ(e[c.fila].con, QString::fromUtf8(c.con)) << c.fila;
    EXPECT_EQ(e[c.fila].num, c.num) << c.fila;
    EXPECT_EQ(e[c.fila].fal, c.fal) << c.fila;
    EXPECT_EQ(e[c.fila].tie, c.tie) << c.fila;
  }
}

// Level 0: every play counts in the row of its attribute whatever its
// answer, its time cut to hundredths in plain number text; no block rows.
TEST(EstadisticasCartas, AtLevelZeroEveryPlayCountsInItsAttributeRow) {
  const std::vector<Jugada> jugadas = {{"", "20", 1, 5.55, 0, 0, false},
                                       {"", "20", 0, 0, 0, 3.0, false},
                                       {"", "40", 2, 0.5, 1, 0, true}};
  const Estadisticas e = CalculaEstadisticas(jugadas, 0, kNombres, u',');
  EXPECT_EQ(e[1].num, "0");
  EXPECT_EQ(e[1].tie, "");
  EXPECT_EQ(e[2].con, "Color");
  EXPECT_EQ(e[2].num, "2");
  EXPECT_EQ(e[2].fal, "1");
  EXPECT_EQ(e[2].tie, " 2.77");
  EXPECT_EQ(e[4].num, "1");
  EXPECT_EQ(e[4].fal, "2");
  EXPECT_EQ(e[4].tie, " .5");
  for (int f = 5; f < kFilasEstadistica; ++f) EXPECT_FALSE(e[f].visible) << f;
}

}  // namespace
}  // namespace zev::cartas
