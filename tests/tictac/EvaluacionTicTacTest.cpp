// Scoring a trial: the answer carried back through the operation, the
// wrong and missing marks, and the standard mode's line.

#include "EvaluacionTicTac.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace zev::tictac {
namespace {

Celdas De(std::initializer_list<int> lista) {
  Celdas c{};
  for (int i : lista) c[i - 1] = true;
  return c;
}

TEST(EvaluacionTicTac, Casos) {
  struct Caso {
    Celdas mostradas, marcas;
    int operacion, respuesta;
    bool acierto;
    Celdas malas, faltan;
  };
  const Caso casos[] = {
      // Cells 2, 5, 8 under the quarter turn clockwise ask for 4, 5, 6.
      {De({2, 5, 8}), De({4, 5, 6}), 1, 258, true, {}, {}},
      // 4, 5, 9: cell 9's source is 3; 9 marked wrong, 6 missing.
      {De({2, 5, 8}), De({4, 5, 9}), 1, 358, false, De({9}), De({6})},
      // One symbol on cell 1: each operation asks for its own cell.
      {De({1}), De({3}), 1, 1, true, {}, {}},
      {De({1}), De({7}), 3, 1, true, {}, {}},
      {De({1}), De({7}), 4, 1, true, {}, {}},
      {De({1}), De({3}), 5, 1, true, {}, {}},
      {De({1}), De({9}), 2, 1, true, {}, {}},
      // Marked as shown, though the operation moves them.
      {De({1, 2}), De({1, 2}), 2, 89, false, De({1, 2}), De({8, 9})},
      {De({1, 2, 3, 4}), De({1, 2, 3, 4}), 0, 1234, true, {}, {}},
  };
  for (const Caso& c : casos) {
    const Evaluacion e = EvaluaRespuesta(c.mostradas, c.marcas, c.operacion);
    EXPECT_EQ(e.respuesta, c.respuesta) << c.respuesta;
    EXPECT_EQ(e.acierto, c.acierto) << c.respuesta;
    EXPECT_EQ(e.malas, c.malas) << c.respuesta;
    EXPECT_EQ(e.faltan, c.faltan) << c.respuesta;
    EXPECT_EQ(e.errores, c.acierto ? 0 : 2 * static_cast<int>(std::count(c.malas.begin(), c.malas.end(), true)));
  }
}

TEST(EvaluacionTicTac, LineaEstandar) {
  // Target 1258 answered 1259 under the quarter turn: one digit differs.
  const Celdas mostradas = De({1, 2, 5, 8});
  Celdas marcas{};
  for (int c : {1, 2, 5, 9}) marcas[Transforma(c, 1) - 1] = true;
  const Evaluacion e = EvaluaRespuesta(mostradas, marcas, 1);
  EXPECT_EQ(e.respuesta, 1259);
  EXPECT_EQ(e.erroresDigito, 1);
  EXPECT_EQ(e.errores, 2);
  EXPECT_EQ(LineaEstandar(1258, e, 1), QStringLiteral("1258-1259   90º  1F"));
  const Evaluacion bien = EvaluaRespuesta(mostradas, De({3, 2, 5, 8}), 5);
  ASSERT_TRUE(bien.acierto);
  EXPECT_EQ(LineaEstandar(1258, bien, 5), QStringLiteral("1258-1258  RefH    "));
  // Every position can differ: 1234 answered 5678.
  const Evaluacion lejos = EvaluaRespuesta(De({1, 2, 3, 4}), De({5, 6, 7, 8}), 0);
  EXPECT_EQ(lejos.erroresDigito, 4);
}

}  // namespace
}  // namespace zev::tictac
