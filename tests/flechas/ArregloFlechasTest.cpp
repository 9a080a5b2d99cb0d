// The arrows screen's arrangement of its settings panels.

#include "ArregloFlechas.h"

#include <gtest/gtest.h>

namespace zev::flechas {
namespace {

EntradaPaneles Entrada(double ancho, double alto, double anchoDatos) {
  EntradaPaneles e;
  e.anchoPantallaTw = ancho;
  e.altoPantallaTw = alto;
  e.datos = {2916, 3110.4, anchoDatos, 4335.75};
  e.color = {0, 0, 3330, 2485};
  e.propio = {0, 0, 3330, 3825};
  e.resultados = {0, 0, 4575, 3375};
  e.anchoBusca = 3255;
  return e;
}

// On the design's screen: results 240 right of the data panel, the
// rotation panel 240 under it, the colour panel 240 right of the results,
// all from the data panel's top.
TEST(ArregloFlechas, ElDeLaPantallaDeDiseno) {
  const PanelesAjustes p = ColocaPanelesFlechas(Entrada(28800, 16200, 6765));
  EXPECT_EQ(p.resultados.izquierda, 2916 + 6765 + 240);
  EXPECT_EQ(p.resultados.arriba, 3110.4);
  EXPECT_EQ(p.propio.izquierda, p.resultados.izquierda);
  EXPECT_EQ(p.propio.arriba, 3110.4 + 3375 + 240);
  EXPECT_EQ(p.color.izquierda, p.resultados.izquierda + 4575 + 240);
  EXPECT_EQ(p.color.arriba, 3110.4);
  EXPECT_FALSE(p.resultadosConDeslizador);
  // A longer caption widens the data panel by a row: every panel moves
  // right with it.
  const PanelesAjustes q = ColocaPanelesFlechas(Entrada(28800, 16200, 6765 + 615));
  for (auto [antes, ahora] : {std::pair{p.resultados, q.resultados}, {p.propio, q.propio}, {p.color, q.color}})
    EXPECT_EQ(ahora.izquierda - antes.izquierda, 615);
}

// While the search is open the summary stands 240 in from the left, at the
// data panel's top and size, and the panels follow it as they follow the
// data panel.
TEST(ArregloFlechas, ConLaBusquedaTrasElResumen) {
  const EntradaPaneles e = Entrada(28800, 16200, 6765);
  const RectTw resumen = LugarResumenTw(e.datos);
  EXPECT_EQ(resumen.izquierda, 240);
  EXPECT_EQ(resumen.arriba, 3110.4);
  EXPECT_EQ(resumen.ancho, 6765);
  const PanelesAjustes p = ColocaPanelesFlechas(e, true);
  EXPECT_EQ(p.resultados.izquierda, 240 + 6765 + 240);
  EXPECT_EQ(p.propio.izquierda, p.resultados.izquierda);
  EXPECT_EQ(p.color.izquierda, p.resultados.Derecha() + 240);
  EXPECT_EQ(p.color.arriba, 3110.4);
}

// Where the colour panel and the sample box would pass the right edge,
// the shell's arrangement, the rotation panel under the colour panel and
// inside the screen.
TEST(ArregloFlechas, SinSitioElDelShellConElGiroBajoElColor) {
  const EntradaPaneles e = Entrada(15360, 11520, 7380);
  const PanelesAjustes p = ColocaPanelesFlechas(e);
  EXPECT_EQ(p.color.izquierda, 2916 + 7380 + 120);
  EXPECT_EQ(p.propio.izquierda, p.color.izquierda);
  EXPECT_GE(p.propio.arriba, p.color.Abajo() + 240);
  EXPECT_LE(p.propio.Derecha(), 15360 - 120);
  EXPECT_LE(p.resultados.Derecha(), 15360 - 120);
}

}  // namespace
}  // namespace zev::flechas
