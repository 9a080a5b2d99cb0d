// The tic-tac exercise's help slides show, under their text, drawings of
// its board; the operations slide turns its pattern as the program's
// quarter turn does. Its toggle pictures differ value by value.

#include "DiapositivasTicTac.h"
#include "PaginaAyuda.h"
#include "PintadosAyuda.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DiapositivasTicTac, CadaDiapositivaLlevaSuDibujo) {
  for (int idioma : {0, 1})
    for (int j = 0; j < kDiapositivasTicTac; ++j) {
      const QImage imagen = DibujaDiapositivaTicTac(j, idioma);
      ASSERT_EQ(imagen.size(), QSize(kAnchoPaginaAyuda, kAltoPaginaAyuda));
      EXPECT_GT(PintadosBajoElTexto(imagen), 4000) << idioma << " " << j;
    }
}

// Cells 1, 2, 5 and 8 turned a quarter clockwise lie on 3, 6, 5 and 4
// (the program's map: target 3 takes cell 1's symbol).
TEST(DiapositivasTicTac, ElGiroDelEjemploEsElDelPrograma) {
  const QImage imagen = DibujaDiapositivaTicTac(1, 0);
  const auto simbolo = [&](int x0, int celda) {
    const int fila = (celda - 1) / 3, columna = (celda - 1) % 3;
    return imagen.pixelColor(x0 + columna * 80 + 40, 380 + fila * 80 + 40) == QColor(255, 255, 255);
  };
  for (int celda = 1; celda <= 9; ++celda) {
    EXPECT_EQ(simbolo(150, celda), celda == 1 || celda == 2 || celda == 5 || celda == 8) << celda;
    EXPECT_EQ(simbolo(570, celda), celda == 3 || celda == 6 || celda == 5 || celda == 4) << celda;
  }
}

TEST(DiapositivasTicTac, LosConmutadoresSeDistinguen) {
  EXPECT_NE(DibujaModoTicTac(0), DibujaModoTicTac(1));
  EXPECT_NE(DibujaModoTicTac(1), DibujaModoTicTac(2));
  EXPECT_NE(DibujaSimboloTicTac(0), DibujaSimboloTicTac(1));
  EXPECT_NE(DibujaSimboloTicTac(1), DibujaSimboloTicTac(2));
  EXPECT_NE(DibujaCentroTicTac(false), DibujaCentroTicTac(true));
  EXPECT_EQ(DibujaSimboloTicTac(2).size(), QSize(64, 64));
}

}  // namespace
}  // namespace zev
