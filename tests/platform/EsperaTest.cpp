// The one blocking wait and the grid of retraces of a display that cannot
// tell its own.

#include "Espera.h"
#include "Fotogramas.h"
#include "Reloj.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zev
