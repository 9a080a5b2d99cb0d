// The arrows exercise's help slides show, under their text, drawings made
// with the program's own arrow and answer table.

#include "DiapositivasFlechas.h"
#include "PaginaAyuda.h"
#include "PintadosAyuda.h"

#include "TablaFlechas.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DiapositivasFlechas, CadaDiapositivaLlevaSuDibujo) {
  for (int idioma : {0, 1})
    for (int j = 0; j < kDiapositivasFlechas; ++j) {
      const QImage imagen = DibujaDiapositivaFlechas(j, idioma);
      ASSERT_EQ(imagen.size(), QSize(kAnchoPaginaAyuda, kAltoPaginaAyuda));
      EXPECT_GT(PintadosBajoElTexto(imagen), 4000) << idioma << " " << j;
    }
}

// The example turns a right arrow by 90º: the arrow is drawn pointing
// right in its box, and of the screen's nine regions only the one the
// answer table gives is shaded.
TEST(DiapositivasFlechas, ElEjemploMarcaLaCeldaDeLaTabla) {
  const QImage imagen = DibujaDiapositivaFlechas(0, 0);
  const auto amarillo = [&](int x, int y) {
    const QColor c = imagen.pixelColor(x, y);
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
  };
  // The box is 240 px square at (150, 380): the shaft runs through its
  // centre and the tip stands right of it.
  EXPECT_TRUE(amarillo(270 + 40, 500));
  EXPECT_FALSE(amarillo(270 - 40, 500 - 40));
  const int marcada = flechas::TablaRespuestas(6, 1);
  for (int celda = 1; celda <= 9; ++celda) {
    const int fila = 2 - (celda - 1) / 3;
    const int columna = (celda - 1) % 3;
    const QColor c = imagen.pixelColor(570 + columna * 80 + 40, 380 + fila * 80 + 40);
    EXPECT_EQ(c == QColor(79, 129, 189), celda == marcada) << celda;
  }
}

}  // namespace
}  // namespace zev
