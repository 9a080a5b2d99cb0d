// The record score from the play records, not the running score.

#include "PuntuacionCartas.h"

#include <gtest/gtest.h>

namespace zev::cartas {
namespace {

// A time of 0 stands for no right answer of that kind, so J(0, 10, 0, 0) is a trio found in 10 s
// with no block.
Jugada J(int triosMal, double tiempoTrio, int bloqueosMal, double tiempoBloqueo, bool solucion = false) {
  Jugada j;
  j.triosMal = triosMal;
  j.tiempoTrio = tiempoTrio;
  j.bloqueosMal = bloqueosMal;
  j.tiempoBloqueo = tiempoBloqueo;
  j.solucion = solucion;
  return j;
}

TEST(PuntuacionCartas, EachPlayScoresByItsTimesAndPenalties) {
  struct Caso { const char* que; Jugada j; int puntos; };
  // A trio gives 3 points up to and including 10 s, 2 up to 20 s and 1 after that; a block gives
  // one more in each band. Each wrong trio or block takes 3 away, so two wrong blocks and one in 3
  // s make 4 - 6 = -2. A solved play earns nothing for its time but keeps its penalties.
  const Caso casos[] = {
      {"trio in 10 s", J(0, 10, 0, 0), 3},
      {"trio in 10.1 s", J(0, 10.1, 0, 0), 2},
      {"trio in 20 s", J(0, 20, 0, 0), 2},
      {"trio in 20.1 s", J(0, 20.1, 0, 0), 1},
      {"block in 10 s", J(0, 0, 0, 10), 4},
      {"block in 20 s", J(0, 0, 0, 20), 3},
      {"block in 20.1 s", J(0, 0, 0, 20.1), 2},
      {"one wrong trio, then a trio in 5 s", J(1, 5, 0, 0), 0},
      {"two wrong blocks, then a block in 3 s", J(0, 0, 2, 3), -2},
      {"solution asked after a wrong trio and a wrong block", J(1, 4, 1, 0, true), -6},
      {"solution asked, accepted", J(0, 4, 0, 0, true), 0},
      {"trio and then block in one play", J(0, 2, 0, 2), 7},
  };
  for (const Caso& c : casos) {
    // With one timed play beside it, so the points are not the no-time 0.
    const Puntuacion p = PuntuaJugadas({c.j, J(0, 1, 0, 0)});
    EXPECT_EQ(p.porJugada[0].puntos, c.puntos) << c.que;
    EXPECT_EQ(p.porJugada[0].solucion, c.j.solucion) << c.que;
    // The play beside it is a trio in 1 s, worth 3, so the solved play at -6 makes a total of -3.
    EXPECT_EQ(p.puntos, c.puntos + 3) << c.que;
    EXPECT_EQ(p.porJugada[1].acumulado, c.puntos + 3) << c.que;
  }
}

TEST(PuntuacionCartas, TotalsAndMeanTimeLeaveSolvedPlaysOut) {
  const Puntuacion p = PuntuaJugadas({J(2, 6, 0, 0), J(0, 9, 1, 0, true), J(0, 0, 1, 12)});
  // The wrong answers of the solved play still count: one of the two wrong blocks below is its
  // own.
  EXPECT_EQ(p.triosMal, 2);
  EXPECT_EQ(p.bloqueosMal, 2);
  EXPECT_DOUBLE_EQ(p.tiempoMedio, 9.0);  // 6 and 12; the solved play's 9 s not counted
  EXPECT_EQ(p.puntos, (3 - 6) + (-3) + (3 - 3));
  ASSERT_EQ(p.porJugada.size(), 3u);
  // The running total after two plays: 3 - 6 = -3 for the first and -3 for the solved one.
  EXPECT_EQ(p.porJugada[1].acumulado, -6);
}

TEST(PuntuacionCartas, NoTimedAnswerGivesZeroPointsAndZeroMeanTime) {
  const Puntuacion p = PuntuaJugadas({J(3, 0, 1, 0), J(0, 5, 0, 0, true)});
  EXPECT_EQ(p.puntos, 0);
  EXPECT_EQ(p.tiempoMedio, 0);
  EXPECT_EQ(p.triosMal, 3);
  // The play keeps its own -12, four wrong answers at 3 each, though the record's total is 0.
  EXPECT_EQ(p.porJugada[0].puntos, -12);
  EXPECT_TRUE(PuntuaJugadas({}).porJugada.empty());
}

}  // namespace
}  // namespace zev::cartas
