// The results-first arrangement of the settings panels: results beside
// the data panel, the own panel under them, the colour panel beyond, and
// the shell's arrangement where the screen has no room for that.

#include "ArregloResultadosJunto.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

EntradaPaneles Entrada(double ancho, double alto, double anchoBusca = 3255) {
  EntradaPaneles e;
  e.anchoPantallaTw = ancho;
  e.altoPantallaTw = alto;
  e.datos = {2722, 3110, 6765, 4335};
  e.color = {0, 0, 3330, 2430};
  e.propio = {0, 0, 3330, 3825};
  e.resultados = {0, 0, 4575, 3375};
  e.anchoBusca = anchoBusca;
  return e;
}

void EsperaIgual(const RectTw& a, const RectTw& b, const char* que) {
  EXPECT_EQ(a.izquierda, b.izquierda) << que;
  EXPECT_EQ(a.arriba, b.arriba) << que;
  EXPECT_EQ(a.ancho, b.ancho) << que;
  EXPECT_EQ(a.alto, b.alto) << que;
}

bool Solapan(const RectTw& a, const RectTw& b) {
  return a.izquierda < b.Derecha() && b.izquierda < a.Derecha() && a.arriba < b.Abajo() && b.arriba < a.Abajo();
}

// With room: the three panels from the data panel's top, the gap apart.
TEST(ArregloResultadosJunto, ResultadosJuntoADatosGiroDebajoColorDetras) {
  for (const double hueco : {240.0, 120.0}) {
    DescripcionResultadosJunto d;
    d.hueco = hueco;
    const EntradaPaneles e = Entrada(28800, 16200);
    const PanelesAjustes p = ColocaResultadosJunto(e, d);
    EsperaIgual(p.resultados, {e.datos.Derecha() + hueco, 3110, 4575, 3375}, "results");
    EsperaIgual(p.propio, {p.resultados.izquierda, p.resultados.Abajo() + hueco, 3330, 3825}, "own");
    EsperaIgual(p.color, {p.resultados.Derecha() + hueco, 3110, 3330, 2430}, "colour");
    EXPECT_FALSE(p.resultadosConDeslizador);
    EXPECT_FALSE(p.paletas);
    EXPECT_FALSE(p.letra);
  }
}

// No room, for each reason: the shell's arrangement, the own panel kept
// on the screen under the colour panel; what stands with the panels
// counts as they do.
TEST(ArregloResultadosJunto, SinSitioElDelShell) {
  struct Caso {
    const char* que;
    EntradaPaneles e;
    double anexoAlto;  // 0: no sample
  };
  const Caso casos[] = {
      {"narrow screen", Entrada(15360, 11520), 0},
      {"colour panel under the search", Entrada(20490, 11520), 0},
      {"sample past the bottom", Entrada(28800, 11520), 6000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    DescripcionResultadosJunto d;
    if (c.anexoAlto > 0)
      d.anexo = [&](const PanelesAjustes& p) -> std::optional<RectTw> {
        return RectTw{p.color.izquierda, p.color.Abajo() + 240, 3330, c.anexoAlto};
      };
    const PanelesAjustes p = ColocaResultadosJunto(c.e, d);
    const EntradaPaneles& e = c.e;
    const PanelesAjustes shell = ColocaPanelesAjustes(e.anchoPantallaTw, e.datos, e.color.alto, e.propio, e.resultados,
                                                      e.conColor, e.color.ancho, e.altoPantallaTw, e.anchoBusca);
    EsperaIgual(p.color, shell.color, "colour");
    EsperaIgual(p.resultados, shell.resultados, "results");
    if (shell.propio.Derecha() <= e.anchoPantallaTw - 120) {
      EsperaIgual(p.propio, shell.propio, "own");
    } else {
      EXPECT_EQ(p.propio.izquierda, p.color.izquierda);
      EXPECT_GE(p.propio.arriba, p.color.Abajo() + 240);
      EXPECT_FALSE(Solapan(p.propio, p.resultados));
    }
    EXPECT_LE(p.propio.Derecha(), e.anchoPantallaTw - 120);
  }
  // The same screens without the sample, or without the search, have room.
  const PanelesAjustes sinMuestra = ColocaResultadosJunto(Entrada(28800, 11520));
  EXPECT_EQ(sinMuestra.color.izquierda, sinMuestra.resultados.Derecha() + 240);
  const PanelesAjustes sinBusca = ColocaResultadosJunto(Entrada(20490, 11520, 0));
  EXPECT_EQ(sinBusca.color.izquierda, sinBusca.resultados.Derecha() + 240);
}

// The palettes' place follows the panels as placed, in either
// arrangement; without the setting the shell's places stand.
TEST(ArregloResultadosJunto, LasPaletasDondeLasPone) {
  DescripcionResultadosJunto d;
  EXPECT_FALSE(ColocaResultadosJunto(Entrada(28800, 16200), d).paletas);
  d.paletas = [](const PanelesAjustes& p) -> std::optional<RectTw> {
    return RectTw{p.color.Derecha() + 120, p.color.arriba, 0, 0};
  };
  for (const double ancho : {28800.0, 15360.0}) {
    const PanelesAjustes p = ColocaResultadosJunto(Entrada(ancho, 11520), d);
    ASSERT_TRUE(p.paletas);
    EXPECT_EQ(p.paletas->izquierda, p.color.Derecha() + 120) << ancho;
    EXPECT_EQ(p.paletas->arriba, p.color.arriba) << ancho;
  }
}

// On a screen larger than the design's the form's arrangement keeps the
// panels' sizes and grows the gaps: the edges keep their fractions.
TEST(ArregloResultadosJunto, EnPantallaGrandeCrecenLosHuecos) {
  const ArregloResultadosJunto arreglo;
  EntradaPaneles e = Entrada(38400, 21600);
  e.datos.izquierda *= 38400 / 28800.0;
  e.datos.arriba *= 21600 / 16200.0;
  const PanelesAjustes p = arreglo.Coloca(e);
  const PanelesAjustes diseno = ColocaResultadosJunto(Entrada(28800, 16200));
  EXPECT_DOUBLE_EQ(p.resultados.izquierda, diseno.resultados.izquierda * 38400 / 28800);
  EXPECT_DOUBLE_EQ(p.color.izquierda, diseno.color.izquierda * 38400 / 28800);
  EXPECT_DOUBLE_EQ(p.propio.arriba, diseno.propio.arriba * 21600 / 16200);
  EXPECT_EQ(p.color.ancho, 3330);
}

}  // namespace
}  // namespace zev
