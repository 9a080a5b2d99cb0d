// The shades that tell the pieces apart: for saturated, near and equal
// colours every one of the 84 colours is its own, none is a background,
// silhouette or outline colour, and every channel stays within 0..255.

#include "TonosPiezas.h"

#include <gtest/gtest.h>

#include <set>

namespace zev::parquetry {
namespace {

TEST(TonosPiezas, ElRojoSaturadoSeTomaComo253) {
  ColoresParquetry c = ColoresDefecto();
  const TablaTonos t = PreparaTonosPiezas(c);
  EXPECT_EQ(t[0][0], ValorRGB(255, 0, 0));
  // Red steps down from 253, green and blue up from 0.
  EXPECT_EQ(t[0][1], ValorRGB(252, 0, 0));
  EXPECT_EQ(t[0][2], ValorRGB(253, 1, 0));
  EXPECT_EQ(t[0][20], ValorRGB(251, 2, 2));
  // Yellow: red and green are its own.
  EXPECT_EQ(t[3][6], ValorRGB(252, 252, 0));
}

TEST(TonosPiezas, CadaColorEsUnicoYEstaEnRango) {
  const auto rgb = [](int r, int g, int b) { return ValorRGB(r, g, b); };
  const struct {
    const char* caso;
    ColoresParquetry colores;
  } casos[] = {
      {"defecto", ColoresDefecto()},
      {"extremos", {rgb(255, 255, 255), rgb(0, 0, 0), rgb(128, 128, 128),
                    {rgb(255, 255, 255), rgb(0, 0, 0), rgb(127, 128, 127), rgb(1, 254, 0)}}},
      {"cercanos", {rgb(100, 100, 100), rgb(101, 100, 100), rgb(100, 101, 100),
                    {rgb(100, 100, 100), rgb(101, 101, 100), rgb(100, 100, 101), rgb(102, 101, 100)}}},
      {"iguales", {rgb(180, 180, 180), rgb(180, 180, 180), rgb(0, 0, 0),
                   {rgb(50, 60, 70), rgb(50, 60, 70), rgb(50, 60, 70), rgb(50, 60, 70)}}},
      // Each slot's shades fall on its neighbours' colours and shades.
      {"vecinos", {rgb(10, 10, 10), rgb(11, 10, 10), rgb(10, 11, 10),
                   {rgb(10, 10, 10), rgb(12, 10, 10), rgb(10, 12, 10), rgb(11, 11, 11)}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const TablaTonos t = PreparaTonosPiezas(c.colores);
    std::set<int> vistos = {c.colores.fondo, c.colores.silueta, c.colores.perfil};
    for (int s = 0; s < 4; ++s) vistos.insert(c.colores.piezas[s]);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(t[s][0], c.colores.piezas[s]);
      std::set<int> delSlot = {t[s][0]};
      for (int k = 1; k < kTonos; ++k) {
        const int v = t[s][k];
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 0xFFFFFF);
        EXPECT_TRUE(vistos.insert(v).second) << "slot " << s << " shade " << k << " is taken";
        EXPECT_TRUE(delSlot.insert(v).second);
      }
      EXPECT_EQ(delSlot.size(), size_t(kTonos));
    }
  }
}

}  // namespace
}  // namespace zev::parquetry
