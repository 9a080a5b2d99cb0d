// The pictures drawn in code: each entry position its own picture, the
// arrow at the height it names; the spark filled at its centre and clear
// at its corners.

#include "DisenosLaberinto.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev::laberinto {
namespace {

TEST(DisenosLaberinto, CadaEntradaYLaChispa) {
  std::vector<QImage> entradas;
  for (int k = 0; k < 4; ++k) entradas.push_back(ImagenEntrada(k).toImage());
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(entradas[a], entradas[b]) << a << " " << b;
  // The arrow's green at the left of its row: upper, centre, lower.
  const QColor verde(0, 160, 0);
  for (int k = 1; k <= 3; ++k) {
    const int y = static_cast<int>(8 + 48.0 * (2 * k - 1) / 6.0);
    EXPECT_EQ(entradas[k].pixelColor(8, y), verde) << k;
    for (int otra = 1; otra <= 3; ++otra) {
      if (otra != k) {
        EXPECT_NE(entradas[otra].pixelColor(8, y), verde) << k << " " << otra;
      }
    }
  }
  const QImage chispa = ImagenChispa().toImage();
  EXPECT_EQ(chispa.pixelColor(chispa.width() / 2, chispa.height() / 2), QColor(255, 230, 0));
  EXPECT_EQ(chispa.pixelColor(1, 1).alpha(), 0);
  EXPECT_EQ(chispa.pixelColor(chispa.width() - 2, chispa.height() - 2).alpha(), 0);
}

}  // namespace
}  // namespace zev::laberinto
