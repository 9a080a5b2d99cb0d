// The flicker pair: the intervals from the pulse rate and the light
// percentage, and the two one-shot timers starting each other.

#include "Parpadeo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(Parpadeo, IntervalosRedondeadosAlPar) {
  struct Caso {
    double pulsos, luz;
    int enciende, apaga;
  };
  // 2.5 pulses at 50 %: 400 and 200 ms; 1000 / 16 = 62.5 goes to 62, and
  // 10 × 12.5 / 16 = 7.8125 to 8.
  const Caso casos[] = {{2.5, 50, 400, 200}, {16, 12.5, 62, 8}, {0.1, 90, 10000, 9000}, {3, 50, 333, 167}};
  for (const Caso& c : casos) {
    const auto i = CalculaIntervalos(c.pulsos, c.luz);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->encendidoMs, c.enciende) << c.pulsos;
    EXPECT_EQ(i->apagadoMs, c.apaga) << c.pulsos;
  }
  EXPECT_FALSE(CalculaIntervalos(0, 50));
  EXPECT_FALSE(CalculaIntervalos(-1, 50));
}

TEST(Parpadeo, LosDosRelojesSeArrancanUnoAOtro) {
  Parpadeo p;
  QSignalSpy encendido(&p, &Parpadeo::Encendido), apagado(&p, &Parpadeo::Apagado);
  ASSERT_TRUE(p.FijaRitmo(2.5, 50));
  // A cycle begins shown: the light part runs first.
  p.Arranca();
  EXPECT_TRUE(p.Apaga().isActive());
  EXPECT_FALSE(p.Enciende().isActive());
  p.Apaga_Timer();
  EXPECT_EQ(apagado.count(), 1);
  EXPECT_TRUE(p.Enciende().isActive());
  EXPECT_FALSE(p.Apaga().isActive());
  p.Enciende_Timer();
  EXPECT_EQ(encendido.count(), 1);
  EXPECT_TRUE(p.Apaga().isActive());
  EXPECT_FALSE(p.Enciende().isActive());
  // A rate of 0 stops the flicker and it does not start again.
  EXPECT_FALSE(p.FijaRitmo(0, 50));
  EXPECT_FALSE(p.activo());
  p.Arranca();
  EXPECT_FALSE(p.activo());
}

}  // namespace
}  // namespace zev
