// The geoboard's installed data: each help slide draws a peg board under
// its text, and the figure table is read with its faults refused and
// written as the program reads its figure files.

#include "DiapositivasGeoboard.h"
#include "PaginaAyuda.h"
#include "PintadosAyuda.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DiapositivasGeoboard, CadaDiapositivaLlevaSuTablero) {
  for (int idioma : {0, 1})
    for (int j = 0; j < kDiapositivasGeoboard; ++j) {
      const QImage imagen = DibujaDiapositivaGeoboard(j, idioma);
      ASSERT_EQ(imagen.size(), QSize(kAnchoPaginaAyuda, kAltoPaginaAyuda));
      EXPECT_GT(PintadosBajoElTexto(imagen), 20000) << idioma << " " << j;
      // The board's ground between its first pegs is light yellow.
      EXPECT_EQ(imagen.pixelColor(293, 413), QColor(255, 255, 192))
          << idioma << " " << j;
    }
}

TEST(DiapositivasGeoboard, LaTablaDeFigurasSeComprueba) {
  const struct {
    const char* que;
    QByteArray tabla;
    int figuras;  // -1: refused
  } casos[] = {
      {"two figures and comments", "# comment\n1\t0,0 1,0 0,1\n\n2\t-1,-1 1,-1 1,1 -1,1\n", 2},
      {"a gap in the numbering", "1\t0,0 1,0 0,1\n3\t0,0 1,0 0,1\n", -1},
      {"two vertices", "1\t0,0 1,0\n", -1},
      {"a vertex off the largest board", "1\t0,0 21,0 0,1\n", -1},
      {"no tab", "1 0,0 1,0 0,1\n", -1},
      {"a vertex no pair", "1\t0,0 1 0,1\n", -1},
      {"21 vertices", [] {
         QByteArray t = "1\t";
         for (int k = 0; k < 21; ++k) t += QByteArray::number(k - 10) + ",0 ";
         return t + "\n";
       }(), -1},
  };
  for (const auto& c : casos) {
    std::vector<std::vector<QPoint>> figuras;
    const Resultado r = LeeTablaGeoplanos(c.tabla, figuras);
    EXPECT_EQ(static_cast<bool>(r), c.figuras >= 0) << c.que;
    if (c.figuras >= 0) { EXPECT_EQ(static_cast<int>(figuras.size()), c.figuras) << c.que; }
  }
  EXPECT_EQ(BytesGeoplano({{-1, -1}, {1, -1}, {1, 1}}), "3\r\n-1,-1\r\n1,-1\r\n1,1\r\n");
  // The installed source table reads whole.
  QFile fuente(QStringLiteral(ZEV_DATOS_FUENTE "/geoboard/Figuras.tsv"));
  ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
  std::vector<std::vector<QPoint>> figuras;
  EXPECT_TRUE(LeeTablaGeoplanos(fuente.readAll(), figuras));
  EXPECT_GE(figuras.size(), 8u);
}

}  // namespace
}  // namespace zev
