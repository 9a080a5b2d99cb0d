// The size and shape exercise's help slides show, under their text,
// drawings made with the program's own figures and option pictures.

#include "DiapositivasFormas.h"
#include "PaginaAyuda.h"
#include "PintadosAyuda.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DiapositivasFormas, CadaDiapositivaLlevaSuDibujo) {
  for (int idioma : {0, 1})
    for (int j = 0; j < kDiapositivasFormas; ++j) {
      const QImage imagen = DibujaDiapositivaFormas(j, idioma);
      ASSERT_EQ(imagen.size(), QSize(kAnchoPaginaAyuda, kAltoPaginaAyuda));
      EXPECT_GT(PintadosBajoElTexto(imagen), 4000) << idioma << " " << j;
    }
  // The two languages differ in their lettering, also in the drawings.
  EXPECT_NE(DibujaDiapositivaFormas(1, 0), DibujaDiapositivaFormas(1, 1));
}

// The first slide's model and copy are filled figures of one shape: filled
// at their centres, the copy wider and shorter than the model.
TEST(DiapositivasFormas, ElModeloYLaCopia) {
  const QImage imagen = DibujaDiapositivaFormas(0, 0);
  const QColor relleno(255, 255, 102);
  const int y = 340 + 20 + 130;
  EXPECT_EQ(imagen.pixelColor(180 + 150, y), relleno);
  EXPECT_EQ(imagen.pixelColor(480 + 150, y), relleno);
  // Along the middle row: how far the fill reaches on each side.
  const auto ancho = [&](int x0) {
    int n = 0;
    for (int x = x0; x < x0 + 300; ++x) n += imagen.pixelColor(x, y) == relleno;
    return n;
  };
  const auto alto = [&](int x) {
    int n = 0;
    for (int yy = 360; yy < 620; ++yy) n += imagen.pixelColor(x, yy) == relleno;
    return n;
  };
  EXPECT_GT(ancho(480), ancho(180));
  EXPECT_LT(alto(480 + 150), alto(180 + 150));
}

}  // namespace
}  // namespace zev
