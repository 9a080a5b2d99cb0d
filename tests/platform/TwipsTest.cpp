/*
 * Checks the conversion between twips and pixels, first for given resolutions and then on the
 * primary screen, where the fixture skips its tests unless it has 96 dpi.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace zev {
namespace {

// The result is 1440 over the resolution, so 144 gives 10; zero and negative resolutions fall back
// to 15, as for 96.
TEST(Twips, TwipsPorPixelDeUnaResolucion) {
  const std::vector<std::pair<double, double>> casos = {{96, 15}, {120, 12}, {144, 10}, {72, 20}, {0, 15}, {-96, 15}};
  for (const auto& [dpi, esperado] : casos) EXPECT_DOUBLE_EQ(TwipsPorPixel(dpi), esperado) << dpi;
}

// The screen is the offscreen platform's, of the application the test
// support starts for the whole test program; the cases are for 96 dpi.
class TwipsPantalla : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(QGuiApplication::instance(), nullptr);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96) GTEST_SKIP() << "the cases are for 96 dpi";
  }
};

// Halves go to the even neighbour: 22.5 and 37.5 twips are 1.5 and 2.5 pixels, and both give 2.
// Values too large for an int stop at INT_MAX.
TEST_F(TwipsPantalla, APixelesRedondeaAlPar) {
  EXPECT_EQ(TwipsPorPixelPantalla(), 15.0);
  const std::vector<std::pair<double, int>> casos = {
      {1440, 96}, {22.5, 2}, {37.5, 2}, {52.5, 4}, {7.5, 0}, {-7.5, 0}, {-22.5, -2}, {14, 1}, {1e30, INT_MAX},
  };
  for (const auto& [twips, esperado] : casos) EXPECT_EQ(APixeles(twips), esperado) << twips;
  EXPECT_EQ(ATwips(96), 1440.0);
  EXPECT_EQ(ATwips(-3), -45.0);
}

TEST_F(TwipsPantalla, ColocaTwipsYTamanoDePantalla) {
  QWidget w;
  ColocaTwips(&w, 150, 300, 1500, 37.5);
  EXPECT_EQ(w.geometry(), QRect(10, 20, 100, 2));
  // A null widget must be accepted; returning without a crash is the whole check.
  ColocaTwips(nullptr, 0, 0, 10, 10);

  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(AnchoPantallaTwips(), pantalla.width() * 15);
  EXPECT_EQ(AltoPantallaTwips(), pantalla.height() * 15);
}

}  // namespace
}  // namespace zev
