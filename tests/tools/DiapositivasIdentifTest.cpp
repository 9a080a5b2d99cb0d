// The identification exercise's installed pictures: each help slide
// carries its text in both languages, and the toggle pictures tell every
// shape, type and grid apart.

#include "DiapositivasIdentif.h"
#include "PaginaAyuda.h"
#include "PintadosAyuda.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DiapositivasIdentif, CadaDiapositivaEnLasDosLenguas) {
  for (int j = 0; j < kDiapositivasIdentif; ++j) {
    const QImage es = DibujaDiapositivaIdentif(j, 0), en = DibujaDiapositivaIdentif(j, 1);
    ASSERT_EQ(es.size(), QSize(kAnchoPaginaAyuda, kAltoPaginaAyuda));
    EXPECT_NE(es, en) << j;
    for (int k = 0; k < j; ++k) EXPECT_NE(es, DibujaDiapositivaIdentif(k, 0)) << j << " " << k;
  }
}

TEST(DiapositivasIdentif, ConmutadoresDistintos) {
  std::vector<QImage> imagenes;
  for (int k = 0; k < 4; ++k) imagenes.push_back(ImagenFormaIdentif(k));
  for (int k = 0; k < 4; ++k) imagenes.push_back(ImagenTipoIdentif(k));
  for (int k = 0; k < 2; ++k) imagenes.push_back(ImagenRejillaIdentif(k));
  for (size_t i = 0; i < imagenes.size(); ++i) {
    EXPECT_EQ(imagenes[i].size(), QSize(96, 96)) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(imagenes[i], imagenes[j]) << i << " " << j;
  }
  // The 2x2 grid has one inner line each way, the 3x3 grid two: along the
  // grid's middle row the light ink is crossed 3 and 4 times.
  const auto cruces = [](const QImage& imagen, int y) {
    int n = 0;
    bool dentro = false;
    for (int x = 22; x <= 76; ++x) {
      const bool tinta = imagen.pixelColor(x, y).lightness() > 180;
      if (tinta && !dentro) ++n;
      dentro = tinta;
    }
    return n;
  };
  EXPECT_EQ(cruces(ImagenRejillaIdentif(0), 35), 3);
  EXPECT_EQ(cruces(ImagenRejillaIdentif(1), 30), 4);
}

}  // namespace
}  // namespace zev
