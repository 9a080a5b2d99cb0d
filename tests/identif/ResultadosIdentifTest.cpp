// The result sets: answers booked to the division they are given, the
// means, totals and spread over the active divisions, the earlier-results
// peak and the chart's scale.

#include "ResultadosIdentif.h"

#include <gtest/gtest.h>

namespace zev::identif {
namespace {

Divisiones Todas(int opcion) {
  Mascara m{};
  m.fill(true);
  return MarcaDivisiones(opcion, m, 1);
}

TEST(ResultadosIdentif, AnotaEnSuDivisionYEvalua) {
  Conjuntos c;
  // Division 1: hits of 1.0 and 2.0 s, an error of 3.0 s; division 3: a
  // hit of 1.25 s; all on the 3x3 grid, type letters.
  AnotaRespuesta(c, 1, 3, 1, 1.0, true);
  AnotaRespuesta(c, 1, 3, 1, 2.0, true);
  AnotaRespuesta(c, 1, 3, 1, 3.0, false);
  AnotaRespuesta(c, 1, 3, 3, 1.25, true);
  // Nothing else moved: the other grid, the other types, the other divisions.
  EXPECT_EQ(c.de(0, 3)[1], CeldaResultado{});
  EXPECT_EQ(c.de(1, 2)[1], CeldaResultado{});
  EXPECT_EQ(c.de(1, 3)[2], CeldaResultado{});
  AnotaRespuesta(c, 1, 3, 0, 9.0, true);  // no division: booked nowhere
  const Divisiones d = Todas(1);
  EXPECT_EQ(RespuestasTipo(c, 1, 3, d), 4);
  const Evaluacion e = EvaluaTipo(c, 1, 3, d);
  ASSERT_TRUE(e.conRespuestas);
  EXPECT_DOUBLE_EQ(e.mediaAciertos[1], 1.5);
  EXPECT_DOUBLE_EQ(e.mediaRespuestas[1], 2.0);
  EXPECT_DOUBLE_EQ(e.mediaAciertos[3], 1.25);
  EXPECT_EQ(e.aciertos[0], 3);
  EXPECT_EQ(e.fallos[0], 1);
  EXPECT_DOUBLE_EQ(e.mediaAciertos[0], 4.25 / 3);
  EXPECT_DOUBLE_EQ(e.mediaRespuestas[0], 7.25 / 4);
  // Slowest mean 2.0 (division 1's answers), fastest 1.25.
  EXPECT_DOUBLE_EQ(e.maxMin, 0.75);
  EXPECT_DOUBLE_EQ(c.de(1, 3)[1].mediaRespuestas, 2.0);
  EXPECT_DOUBLE_EQ(PicoMedias(c, 1, 3), 2.0);
  // An inactive division is left out of the totals.
  Mascara sin1{};
  sin1.fill(true);
  sin1[1] = false;
  const Evaluacion e2 = EvaluaTipo(c, 1, 3, MarcaDivisiones(1, sin1, 1));
  EXPECT_EQ(e2.aciertos[0], 1);
  EXPECT_DOUBLE_EQ(e2.maxMin, 0);
  BorraTipo(c, 1, 3);
  EXPECT_FALSE(EvaluaTipo(c, 1, 3, d).conRespuestas);
  EXPECT_DOUBLE_EQ(PicoMedias(c, 1, 3), 0);
}

// The centre division never counts in the peak.
TEST(ResultadosIdentif, PicoSinLaDivisionCentral) {
  Conjuntos c;
  AnotaRespuesta(c, 1, 0, 5, 4.0, true);
  EvaluaTipo(c, 1, 0, Todas(1));
  EXPECT_DOUBLE_EQ(PicoMedias(c, 1, 0), 0);
}

TEST(ResultadosIdentif, EscalaDelGrafico) {
  struct Caso {
    double pico, fija;
    bool automatica;
    double limite;
    bool conDatos;
  };
  const Caso casos[] = {{1.23, 0, true, 1.3, true},  {1.23, 2, false, 2, true},   {1.23, 0, false, 1.3, true},
                        {0, 0, true, 1.0, false},    {3500, 0, true, 1.0, false}, {0.5, 0, true, 0.5, true},
                        {0.51, 0, true, 0.6, true}};
  for (const Caso& c : casos) {
    const EscalaGrafico g = CalculaEscala(c.pico, c.fija, c.automatica);
    EXPECT_DOUBLE_EQ(g.limite, c.limite) << c.pico;
    EXPECT_EQ(g.conDatos, c.conDatos) << c.pico;
  }
}

}  // namespace
}  // namespace zev::identif
