// The cards game's help slides show, under their text, cards drawn by the
// program's own card drawing in its default colours.

#include "DiapositivasCartas.h"
#include "PaginaAyuda.h"
#include "PintadosAyuda.h"

#include "DibujoCartas.h"
#include "PrefeCartas.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

int Cuenta(const QImage& imagen, const QColor& color) {
  int n = 0;
  for (int y = 330; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) n += imagen.pixelColor(x, y) == color;
  return n;
}

TEST(DiapositivasCartas, CadaDiapositivaLlevaSuDibujo) {
  for (int idioma : {0, 1})
    for (int j = 0; j < kDiapositivasCartas; ++j) {
      const QImage imagen = DibujaDiapositivaCartas(j, idioma);
      ASSERT_EQ(imagen.size(), QSize(kAnchoPaginaAyuda, kAltoPaginaAyuda));
      EXPECT_GT(PintadosBajoElTexto(imagen), 4000) << idioma << " " << j;
    }
  EXPECT_NE(DibujaDiapositivaCartas(1, 0), DibujaDiapositivaCartas(1, 1));
}

// The board and the conditions are real cards: the board's background,
// the card face and the figures' dense colours all show, as the game
// paints them (the cards are drawn pixel for pixel, unsmoothed).
TEST(DiapositivasCartas, LasCartasSonLasDelJuego) {
  const cartas::ColoresTablero c = cartas::ColoresDeModo(cartas::ColoresDefecto(), 1);
  for (int j : {0, 1}) {
    const QImage imagen = DibujaDiapositivaCartas(j, 0).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(Cuenta(imagen, c.fondo), 2000) << j;
    EXPECT_GT(Cuenta(imagen, c.cara), 2000) << j;
  }
  const QImage tablero = DibujaDiapositivaCartas(0, 0).convertToFormat(QImage::Format_RGB32);
  for (int k = 0; k < 3; ++k) EXPECT_GT(Cuenta(tablero, c.figuras[0][k]), 20) << k;
}

}  // namespace
}  // namespace zev
