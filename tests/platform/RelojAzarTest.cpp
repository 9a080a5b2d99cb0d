/*
 * Checks the replaceable clock and the random generator that can be seeded from it. A fixed clock
 * installed through Reloj makes time-based seeding repeatable, and explicit seeds make the
 * sequences comparable. The installed clock is global state, so each test that sets one removes it
 * on leaving its scope.
 */
#include "Azar.h"
#include "Reloj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace zev {
namespace {

const QDateTime kFecha(QDate(2001, 3, 15), QTime(10, 30));

// Installs a clock for one test and restores the system clock after it.
class RelojInstalado {
 public:
  // Keeps a pointer and not a copy, so the clock must outlive this object; the tests declare it
  // first for that reason.
  explicit RelojInstalado(RelojFijo& reloj) { Reloj::Instala(&reloj); }
  ~RelojInstalado() { Reloj::Instala(nullptr); }
};

std::vector<double> Saca(Azar& azar, int cuantos) {
  std::vector<double> valores;
  for (int i = 0; i < cuantos; ++i) valores.push_back(azar.Siguiente());
  return valores;
}

TEST(Reloj, ElRelojInstaladoSustituyeAlDelSistemaHastaQueSeQuita) {
  RelojFijo fijo(kFecha);
  {
    RelojInstalado instalado(fijo);
    EXPECT_EQ(Reloj::Actual().Ahora(), kFecha);
    fijo.Avanza(1500);
    EXPECT_EQ(Reloj::Actual().Ahora(), kFecha.addMSecs(1500));
    // The monotonic count of a fixed clock starts at 0 and moves with Avanza.
    EXPECT_EQ(Reloj::Actual().MonotonicoMs(), 1500);
  }
  EXPECT_NE(&Reloj::Actual(), &fijo);
  EXPECT_GT(Reloj::Actual().Ahora().date().year(), 2001);
  const int64_t antes = Reloj::Actual().MonotonicoMs();
  EXPECT_GE(Reloj::Actual().MonotonicoMs(), antes);
}

TEST(Azar, LaMismaSemillaRepiteLaSecuencia) {
  Azar a, b;
  a.Siembra(42);
  b.Siembra(42);
  EXPECT_EQ(Saca(a, 20), Saca(b, 20));
  b.Siembra(43);
  a.Siembra(42);
  EXPECT_NE(Saca(a, 20), Saca(b, 20));
}

TEST(Azar, LaSemillaFijaSeImponeAlRelojDelSistema) {
  Azar fija, referencia;
  fija.FijaSemilla(7);
  referencia.Siembra(7);
  const auto primera = Saca(fija, 10);
  EXPECT_EQ(primera, Saca(referencia, 10));
  // After FijaSemilla, seeding from the clock restarts the fixed sequence instead of choosing a
  // new one.
  fija.SiembraReloj();
  EXPECT_EQ(Saca(fija, 10), primera);
}

TEST(Azar, SiembraRelojDependeDeLaFechaYDelContadorMonotonico) {
  RelojFijo reloj(kFecha);
  RelojInstalado instalado(reloj);
  Azar a, b;
  a.SiembraReloj();
  b.SiembraReloj();
  const auto inicial = Saca(a, 10);
  // Carriers written one after another in one clock tick must not repeat.
  EXPECT_NE(Saca(b, 10), inicial) << "two seedings in the same instant";

  reloj.Avanza(1);
  a.SiembraReloj();
  const auto trasUnMs = Saca(a, 10);
  EXPECT_NE(trasUnMs, inicial);

  // With the date back at its first value, only the monotonic count can make this seed differ.
  reloj.Fija(kFecha);  // the date goes back, the monotonic count does not
  a.SiembraReloj();
  const auto mismaFecha = Saca(a, 10);
  EXPECT_NE(mismaFecha, inicial);
  EXPECT_NE(mismaFecha, trasUnMs);
}

TEST(Azar, SiguienteYEnteroQuedanEnSuIntervalo) {
  Azar azar;
  azar.Siembra(2024);
  double suma = 0;
  for (double v : Saca(azar, 10000)) {
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    suma += v;
  }
  // The fixed seed makes this mean the same on each run.
  EXPECT_NEAR(suma / 10000, 0.5, 0.02);

  struct Caso {
    int desde, hasta;
  };
  // Limits may come reversed or equal, and the full int range has a width that overflows int.
  const std::vector<Caso> casos = {{1, 6}, {-3, 3}, {5, 5}, {6, 1}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
  for (const auto& c : casos) {
    const int menor = std::min(c.desde, c.hasta);
    const int mayor = std::max(c.desde, c.hasta);
    std::set<int> vistos;
    for (int i = 0; i < 2000; ++i) {
      const int v = azar.Entero(c.desde, c.hasta);
      ASSERT_GE(v, menor) << c.desde << ".." << c.hasta;
      ASSERT_LE(v, mayor) << c.desde << ".." << c.hasta;
      vistos.insert(v);
    }
    // Only narrow ranges can be covered in 2000 draws; the widening avoids overflow in the
    // subtraction.
    if (static_cast<int64_t>(mayor) - menor < 10) {
      EXPECT_EQ(static_cast<int64_t>(vistos.size()), static_cast<int64_t>(mayor) - menor + 1) << "every value comes up";
    }
  }
}

}  // namespace
}  // namespace zev
