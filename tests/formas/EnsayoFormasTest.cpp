// The trials without the screen: new trials from fixed draws, the grade at
// its bounds, the beeps, the mean errors and the copy's bounds.

#include "EnsayoFormas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace zev::formas {
namespace {

// Draws handed out in order, then 0.5 for ever.
std::function<double()> Sorteos(std::vector<double> v) {
  auto i = std::make_shared<size_t>(0);
  return [v, i] { return *i < v.size() ? v[(*i)++] : 0.5; };
}

TEST(EnsayoFormas, NuevoEnsayoDeSorteosFijos) {
  // Shape 14 × 0.2 = 3 (level on); model 3 + 3 × 0.5 = 4.5 sixtieths; the
  // copy's first draw (0.55: 4.65 sixtieths) is within 10 % and is drawn
  // again, the second (0.0 and 1.0 → 3 and 6 sixtieths) is kept.
  const Ensayo e = NuevoEnsayo(Sorteos({0.2, 0.5, 0.5, 0.55, 0.55, 0.0, 0.999}), 28800, 16200, true, 0);
  EXPECT_EQ(e.forma, 3);
  EXPECT_DOUBLE_EQ(e.w0, 4.5 * 28800 / 60);
  EXPECT_DOUBLE_EQ(e.h0, 4.5 * 16200 / 60);
  EXPECT_DOUBLE_EQ(e.w1, 3 * 28800 / 60.0);
  EXPECT_NEAR(e.h1, 5.997 * 16200 / 60, 1e-6);
}

TEST(EnsayoFormas, NuncaLaMismaFormaDosVeces) {
  // Without the level option the shapes alternate 0, 1, 0, ...: a draw of
  // the shape before is drawn again.
  EXPECT_EQ(NuevoEnsayo(Sorteos({0.1, 0.1, 0.7, 0.5, 0.5, 0, 0}), 15000, 12000, false, 0).forma, 1);
  EXPECT_EQ(NuevoEnsayo(Sorteos({0.9, 0.2, 0.5, 0.5, 0, 0}), 15000, 12000, false, 1).forma, 0);
  // With it, a draw equal to the one before is drawn again too.
  EXPECT_EQ(NuevoEnsayo(Sorteos({7.0 / 15, 8.0 / 15, 0.5, 0.5, 0, 0}), 15000, 12000, true, 7).forma, 8);
}

TEST(EnsayoFormas, LaCopiaDifiereAlMenosUnDiezPorCiento) {
  std::mt19937 motor(7);
  std::uniform_real_distribution<double> r(0, 1);
  int forma = -1;
  for (int i = 0; i < 500; ++i) {
    const Ensayo e = NuevoEnsayo([&] { return r(motor); }, 28800, 16200, i % 2 == 0, forma);
    EXPECT_NE(e.forma, forma);
    EXPECT_GE(std::abs(e.w1 - e.w0), 0.1 * e.w0 - 1e-3);
    EXPECT_GE(std::abs(e.h1 - e.h0), 0.1 * e.h0 - 1e-3);
    EXPECT_GE(e.w0, 3 * 28800 / 60.0);
    EXPECT_LT(e.w0, 6 * 28800 / 60.0);
    forma = e.forma;
  }
}

TEST(EnsayoFormas, CalificacionEnSusLimites) {
  struct Caso {
    float x, y;
    int nota;
  };
  for (const Caso& c : {Caso{10.f, -3.f, 1}, Caso{0.f, 4.99f, 3}, Caso{0.f, 5.f, 2}, Caso{-4.99f, 4.99f, 3},
                        Caso{9.99f, -9.99f, 2}, Caso{24.99f, 0.f, 1}, Caso{25.f, 0.f, 0}, Caso{0.f, -25.f, 0},
                        Caso{-60.f, 1.f, 0}})
    EXPECT_EQ(Calificacion({c.x, c.y}), c.nota) << c.x << " " << c.y;
}

TEST(EnsayoFormas, ErroresConSigno) {
  const Errores e = ErroresDe({1, 1000, 2000, 1100, 1900});
  EXPECT_FLOAT_EQ(e.x, 10.f);
  EXPECT_FLOAT_EQ(e.y, -5.f);
  // A model of no size gives no division by zero.
  EXPECT_EQ(ErroresDe({1, 0, 0, 10, 10}).x, 0.f);
}

TEST(EnsayoFormas, PitidoDeCadaNota) {
  EXPECT_EQ(PitidoDe(0, true).hercios, 400);
  EXPECT_EQ(PitidoDe(3, true).hercios, 760);
  EXPECT_EQ(PitidoDe(2, true).ms, 80);
  EXPECT_EQ(PitidoDe(3, false).hercios, 10);
  EXPECT_EQ(PitidoDe(3, false).ms, 1);
}

TEST(EnsayoFormas, MediasADosDecimales) {
  EXPECT_DOUBLE_EQ(MediaError(0, 0), 0);
  EXPECT_DOUBLE_EQ(MediaError(10.f - 10.f, 2), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(MediaError(10.f, 3)), 3.33f);
  // 0.125 × 100 = 12.5 rounds to 12: halves to even.
  EXPECT_FLOAT_EQ(static_cast<float>(MediaError(0.25f, 2)), 0.12f);
  EXPECT_FLOAT_EQ(static_cast<float>(MediaError(-7.5f, 1)), -7.5f);
}

TEST(EnsayoFormas, DisposicionesYCotas) {
  EXPECT_DOUBLE_EQ(DisposicionDe(2).modeloY, 0.40);
  EXPECT_DOUBLE_EQ(DisposicionDe(3).copiaY, 0.25);
  EXPECT_DOUBLE_EQ(DisposicionDe(4).respuestaY, 0.6);
  EXPECT_DOUBLE_EQ(AcotaMitad(-40, 315, 7200), 315);
  EXPECT_DOUBLE_EQ(AcotaMitad(9000, 315, 7200), 7200);
  EXPECT_DOUBLE_EQ(AcotaMitad(1000, 315, 7200), 1000);
  // A field too small for the pen keeps the lower bound.
  EXPECT_DOUBLE_EQ(AcotaMitad(100, 315, 200), 315);
}

}  // namespace
}  // namespace zev::formas
