// The pieces drawn on a pixel board: at every piece size down to the
// smallest, every type and rotation index, a piece's fill stays inside its
// outline (the board's far corner keeps the background) and its middle
// shows its colour wherever the piece is large enough to have an inside;
// a silhouette model shows no line between its pieces.

#include "ModeloParquetry.h"
#include "PintaParquetry.h"

#include "TableroPixel.h"

#include <gtest/gtest.h>

namespace zev::parquetry {
namespace {

const ColoresDibujo kColores = {QColor(180, 180, 180), QColor(255, 222, 173), QColor(0, 0, 0)};

TEST(PintaParquetry, ElRellenoNoSaleDeLaPieza) {
  TableroPixel t;
  t.resize(300, 300);
  Construccion k;
  k.FijaCampo(t.Ancho(), t.Alto());
  const TablaTonos tonos = PreparaTonosPiezas(ColoresDefecto());
  for (double tamano : {1.0, 2.0, 3.0, 5.0, 10.0, 50.0, 100.0}) {
    k.FijaMedidas(CalculaMedidasPiezas(tamano));
    for (int tipo = 0; tipo < kTiposPieza; ++tipo)
      for (int giro = 0; giro <= UltimoGiro(static_cast<TipoPieza>(tipo)); ++giro) {
        SCOPED_TRACE(testing::Message() << tamano << " " << tipo << " " << giro);
        k.Vacia();
        ASSERT_TRUE(k.Anade(static_cast<TipoPieza>(tipo), 1, tonos));
        for (int g = 0; g < giro; ++g) k.Gira(1);
        PintaCampo(t, k, kColores);
        EXPECT_EQ(t.ColorEn(15, 15), kColores.fondo);
        EXPECT_EQ(t.ColorEn(t.Ancho() - 15, t.Alto() - 15), kColores.fondo);
        if (tamano >= 10) {
          const QColor centro = t.ColorEn(k.cx(), k.cy());
          EXPECT_EQ(centro.red() | centro.green() << 8 | centro.blue() << 16, k.piezas()[0].color);
        }
      }
  }
}

TEST(PintaParquetry, LaSiluetaNoTieneLineasInteriores) {
  TableroPixel t;
  t.resize(400, 300);
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  Modelo modelo = ModeloDeFichero({{-750, 0, 0, 255, 0, 0}, {750, 0, 0, 65280, 0, 1}}, 100);
  PintaModelo(t, modelo, m, kColores, true);
  const double cx = std::floor(t.Ancho() / 2), cy = std::floor(t.Alto() / 2);
  for (double x = cx - 1500; x <= cx + 1500; x += 15) EXPECT_EQ(t.ColorEn(x, cy), kColores.silueta) << x;
  PintaModelo(t, modelo, m, kColores, false);
  EXPECT_EQ(t.ColorEn(cx, cy), kColores.perfil);
  EXPECT_EQ(t.ColorEn(cx - 800, cy), QColor(255, 0, 0));
}

}  // namespace
}  // namespace zev::parquetry
