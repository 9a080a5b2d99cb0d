// The flicker pair: the intervals from the pulse rate and the light
// percentage, the two steps starting each other, and their rhythm on the
// clock.

#include "Parpadeo.h"

#include "Reloj.h"

#include <QSignalSpy>

#include <vector>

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
  EXPECT_TRUE(p.apagaDebido());
  EXPECT_FALSE(p.enciendeDebido());
  p.Apaga_Timer();
  EXPECT_EQ(apagado.count(), 1);
  EXPECT_TRUE(p.enciendeDebido());
  EXPECT_FALSE(p.apagaDebido());
  p.Enciende_Timer();
  EXPECT_EQ(encendido.count(), 1);
  EXPECT_TRUE(p.apagaDebido());
  EXPECT_FALSE(p.enciendeDebido());
  // Stopping the switch-on leaves a switch-off due.
  p.ParaEncendido();
  EXPECT_TRUE(p.apagaDebido());
  p.Apaga_Timer();
  p.ParaEncendido();
  EXPECT_FALSE(p.activo());
  // A rate of 0 stops the flicker and it does not start again.
  EXPECT_FALSE(p.FijaRitmo(0, 50));
  EXPECT_FALSE(p.activo());
  p.Arranca();
  EXPECT_FALSE(p.activo());
}

// On a test clock, left to the event loop: each switch comes exactly its
// interval after the one before, cycle after cycle.
TEST(Parpadeo, ElCicloGuardaSuRitmoEnElReloj) {
  RelojFijo reloj(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
  Reloj::Instala(&reloj);
  Parpadeo p;
  std::vector<int64_t> cambios;
  QObject::connect(&p, &Parpadeo::Apagado, [&] { cambios.push_back(reloj.MonotonicoNs()); });
  QObject::connect(&p, &Parpadeo::Encendido, [&] { cambios.push_back(reloj.MonotonicoNs()); });
  ASSERT_TRUE(p.FijaRitmo(25, 50));
  const int64_t inicio = reloj.MonotonicoNs();
  p.Arranca();
  QSignalSpy apagado(&p, &Parpadeo::Apagado);
  while (cambios.size() < 4 && apagado.wait(2000)) {}
  p.Para();
  Reloj::Instala(nullptr);
  // 25 pulses at 50 %: off 20 ms after the start, on 40 ms after that.
  ASSERT_GE(cambios.size(), 4u);
  const std::vector<int64_t> esperados = {20, 60, 80, 120};
  for (size_t i = 0; i < esperados.size(); ++i) EXPECT_EQ(cambios[i] - inicio, esperados[i] * 1'000'000) << i;
}

}  // namespace
}  // namespace zev
