#include "Metronomo.h"

#include "Reloj.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace zev {
namespace {

// A monotonic clock the test moves to each wake-up of the timer; every
// tick records the clock when its sound was asked for.
struct MetronomoEnReloj : testing::Test {
  MetronomoEnReloj() {
    Reloj::Instala(&reloj);
    m.FijaPrecarga({});
    m.FijaReproductor([this](const QString& onda) {
      tics.push_back(Reloj::Actual().MonotonicoNs());
      ondas << onda;
    });
  }
  ~MetronomoEnReloj() override { Reloj::Instala(nullptr); }
  // The timer wakes late by retrasoNs after the moment due.
  bool DespiertaTarde(int64_t retrasoNs) {
    const int64_t destino = m.proximoNs() + retrasoNs;
    reloj.Duerme(destino - reloj.MonotonicoNs());
    return m.Atiende();
  }

  RelojFijo reloj{QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59))};
  Metronomo m;
  std::vector<int64_t> tics;
  QStringList ondas;
};

// 500 ticks with the wake-up of each up to 3 ms late: every tick is played
// at its moment plus that tick's own lateness, never the ones before it, so
// the 500th is as far from the start as 500 intervals.
TEST_F(MetronomoEnReloj, QuinientosTicsSinDerivaConUnTemporizadorIrregular) {
  for (const double ritmo : {60.0, 200.0, 70.0}) {
    SCOPED_TRACE(ritmo);
    tics.clear();
    m.Configura(ritmo, 1, QStringLiteral("Metro1.wav"), QStringLiteral("Metro2.wav"));
    const int64_t inicio = reloj.MonotonicoNs();
    m.ConmutaSinEtiqueta();
    const int64_t periodo = m.periodoNs();
    EXPECT_EQ(periodo, 60'000'000'000LL / static_cast<int64_t>(ritmo));
    for (int k = 1; k <= 500; ++k) {
      const int64_t retraso = (k * 7919LL % 3001) * 1'000;
      ASSERT_TRUE(DespiertaTarde(retraso)) << k;
      ASSERT_EQ(tics.back(), inicio + k * periodo + retraso) << k;
    }
    EXPECT_EQ(m.proximoNs(), inicio + 501 * periodo);
    m.Para();
    EXPECT_FALSE(m.enMarcha());
  }
}

// A wake-up that comes after several moments have passed plays one tick;
// the schedule goes on from the next moment ahead, not from the late tick.
TEST_F(MetronomoEnReloj, UnTicTardioNoSeRepite) {
  m.Configura(60, 1, QStringLiteral("Metro1.wav"), QStringLiteral("Metro2.wav"));
  const int64_t inicio = reloj.MonotonicoNs();
  m.ConmutaSinEtiqueta();
  ASSERT_TRUE(DespiertaTarde(2'500'000'000));
  EXPECT_FALSE(m.Atiende());
  EXPECT_EQ(tics.size(), 1u);
  EXPECT_EQ(m.proximoNs(), inicio + 4'000'000'000);
  ASSERT_TRUE(DespiertaTarde(0));
  EXPECT_EQ(tics.back(), inicio + 4'000'000'000);
  EXPECT_EQ(ondas, (QStringList{QStringLiteral("Metro2.wav"), QStringLiteral("Metro1.wav")}));
}

// F12 between two ticks: the tick due keeps its moment, the new interval
// counts from it. A measured rate leaves a running metronome as it is until
// its button sets it.
TEST_F(MetronomoEnReloj, UnRitmoNuevoCuentaDesdeElTicSiguiente) {
  m.Configura(60, 60, QStringLiteral("Metro1.wav"), QStringLiteral("Metro2.wav"));
  const int64_t inicio = reloj.MonotonicoNs();
  m.Conmuta();
  ASSERT_TRUE(DespiertaTarde(0));
  reloj.Duerme(200'000'000);
  m.MasRapido();
  EXPECT_EQ(m.ritmo(), 120);
  EXPECT_EQ(m.proximoNs(), inicio + 2'000'000'000);
  ASSERT_TRUE(DespiertaTarde(1'000'000));
  EXPECT_EQ(m.proximoNs(), inicio + 2'500'000'000);
  ASSERT_TRUE(DespiertaTarde(0));
  EXPECT_EQ(tics.back(), inicio + 2'500'000'000);

  m.FijaRitmo(30);
  EXPECT_EQ(m.intervaloMs(), 500);
  EXPECT_EQ(m.proximoNs(), inicio + 3'000'000'000);
  m.ConmutaSinEtiqueta();
  EXPECT_FALSE(m.enMarcha());
  m.ConmutaSinEtiqueta();
  EXPECT_EQ(m.intervaloMs(), 2000);
  EXPECT_EQ(m.proximoNs(), reloj.MonotonicoNs() + 2'000'000'000);
}

// Counted by period: F11 and F12 step it by 0.1 s, F12 never below 0.1 s,
// and the ticks follow the period in force.
TEST_F(MetronomoEnReloj, PorPeriodoPasaDeDecimaEnDecima) {
  m.ConfiguraPorPeriodo(1, QStringLiteral("Metro1.wav"), QStringLiteral("Metro2.wav"));
  EXPECT_EQ(m.intervaloMs(), 1000);
  m.MasLento();
  EXPECT_EQ(m.intervaloMs(), 1100);
  for (int k = 0; k < 30; ++k) m.MasRapido();
  EXPECT_EQ(m.intervaloMs(), 100);
  EXPECT_EQ(m.periodoDecimas(), 1);
  for (int k = 0; k < 7; ++k) m.MasLento();
  EXPECT_EQ(m.intervaloMs(), 800);
  const int64_t inicio = reloj.MonotonicoNs();
  m.Conmuta();
  ASSERT_TRUE(DespiertaTarde(0));
  ASSERT_TRUE(DespiertaTarde(0));
  EXPECT_EQ(tics.back(), inicio + 1'600'000'000);
  m.Para();
}

// A tick's handler that stops the metronome stops it: nothing is re-armed.
TEST_F(MetronomoEnReloj, ParadoDesdeUnTicQuedaParado) {
  m.Configura(120, 1, QStringLiteral("Metro1.wav"), QStringLiteral("Metro2.wav"));
  QObject::connect(&m, &Metronomo::Tic, &m, [this] { m.Para(); });
  m.ConmutaSinEtiqueta();
  ASSERT_TRUE(DespiertaTarde(0));
  EXPECT_FALSE(m.enMarcha());
}

TEST(Metronomo, PeriodoDelRitmoAlNanosegundo) {
  const struct {
    double ritmo;
    int64_t ns;
  } casos[] = {{60, 1'000'000'000}, {70, 857'142'857}, {72.5, 833'333'333}, {0, 60'000'000'000}, {1e300, 1'000'000}};
  for (const auto& c : casos) EXPECT_EQ(PeriodoMetronomoNs(c.ritmo), c.ns) << c.ritmo;
}

}  // namespace
}  // namespace zev
