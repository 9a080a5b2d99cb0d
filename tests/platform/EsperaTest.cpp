// The one blocking wait and the grid of retraces of a display that cannot
// tell its own.

#include "Espera.h"
#include "Fotogramas.h"
#include "Reloj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace zev {
namespace {

// A wait on a clock that only moves when told ends, having lasted its
// length on that clock; the date is not moved.
TEST(Espera, UnaEsperaSobreElRelojFijoTerminaYDuraSuLongitud) {
  const QDateTime fecha(QDate(2026, 1, 2), QTime(9, 0));
  RelojFijo fijo(fecha);
  Reloj::Instala(&fijo);
  EXPECT_GE(EsperaNs(250'000'000), 250'000'000);
  EXPECT_LT(fijo.MonotonicoNs(), 252'000'000);
  EXPECT_EQ(fijo.Ahora(), fecha);
  EXPECT_EQ(EsperaNs(0), 0);
  Reloj::Instala(nullptr);
}

TEST(Espera, ElRetrazoSiguienteEsElPrimeroDespuesDeAhora) {
  struct Caso {
    int64_t ahora, origen;
    double periodo;
    int64_t retrazo;
  };
  const double p60 = 1e12 / 60'000;
  const std::vector<Caso> casos = {
      {0, 0, p60, 16'666'667},          {1, 0, p60, 16'666'667},
      {16'666'667, 0, p60, 33'333'333}, {16'666'666, 0, p60, 16'666'667},
      {100, 100, 10'000, 10'100},       {-5, 0, 10'000, 0},
      {1'000'000'000, 0, p60, 1'016'666'667},
  };
  for (const auto& c : casos) EXPECT_EQ(RetrazoSiguiente(c.ahora, c.origen, c.periodo), c.retrazo) << c.ahora;
}

// A clock whose one sleep from a set time on lasts longer than asked, as
// when the system gives the program its processor back late.
class RelojQueSeDuermeDeMas final : public Reloj {
 public:
  RelojQueSeDuermeDeMas(int64_t desdeNs, int64_t excesoNs) : m_desde(desdeNs), m_exceso(excesoNs) {}
  QDateTime Ahora() const override { return QDateTime::currentDateTime(); }
  int64_t MonotonicoMs() const override { return m_ns / 1'000'000; }
  int64_t MonotonicoNs() const override { return m_ns; }
  void Duerme(int64_t ns) const override {
    m_ns += std::max<int64_t>(ns, 0);
    if (m_ns >= m_desde && m_exceso > 0) m_ns += std::exchange(m_exceso, 0);
  }
  void Gira() const override { m_ns += 1'000; }

 private:
  int64_t m_desde;
  mutable int64_t m_exceso;
  mutable int64_t m_ns = 0;
};

// Woken after the retrace it waited for, the program is told the retrace,
// not the moment it woke, so the delay of what it sends then shows as its
// own; the grid stays where it was.
TEST(Espera, UnDespertarTardioDaElRetrazoEsperado) {
  RelojQueSeDuermeDeMas reloj(12'000'000, 7'000'000);
  Reloj::Instala(&reloj);
  FotogramasFijos pantalla(60'000);
  EXPECT_EQ(pantalla.EsperaRetrazo(), 16'666'667);
  EXPECT_GT(reloj.MonotonicoNs(), 16'666'667 + 1'000'000);
  EXPECT_EQ(pantalla.EsperaRetrazo(), 33'333'333);
  Reloj::Instala(nullptr);
}

}  // namespace
}  // namespace zev
