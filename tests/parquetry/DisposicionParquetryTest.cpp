// Where the parquetry puts things: the play screen for the eight layout
// flags, the plan of the screen, the panels after the data panel and the
// preview.

#include "DisposicionParquetry.h"

#include <gtest/gtest.h>

namespace zev {

bool operator==(const RectTw& a, const RectTw& b) {
  return a.izquierda == b.izquierda && a.arriba == b.arriba && a.ancho == b.ancho && a.alto == b.alto;
}

void PrintTo(const RectTw& r, std::ostream* o) {
  *o << '(' << r.izquierda << ',' << r.arriba << ' ' << r.ancho << 'x' << r.alto << ')';
}

}  // namespace zev

namespace zev::parquetry {
namespace {

// 1920 x 1080 in twips with the 1500-twip strip: a quarter of 27300.
TEST(DisposicionParquetry, LaPantallaDeJuegoParaCadaDistribucion) {
  const struct {
    Distribucion d;
    RectTw dibujo, campo, comandos;
  } casos[] = {
      {{true, false, true}, {0, 0, 13650, 16200}, {13650, 0, 13650, 16200}, {27300, 0, 1500, 16200}},
      {{true, false, false}, {13650, 0, 13650, 16200}, {0, 0, 13650, 16200}, {27300, 0, 1500, 16200}},
      {{false, false, true}, {1500, 0, 13650, 16200}, {15150, 0, 13650, 16200}, {0, 0, 1500, 16200}},
      {{false, false, false}, {15150, 0, 13650, 16200}, {1500, 0, 13650, 16200}, {0, 0, 1500, 16200}},
      {{true, true, true}, {0, 0, 27300, 8100}, {0, 8100, 27300, 8100}, {27300, 0, 1500, 16200}},
      {{true, true, false}, {0, 8100, 27300, 8100}, {0, 0, 27300, 8100}, {27300, 0, 1500, 16200}},
      {{false, true, true}, {1500, 0, 27300, 8100}, {1500, 8100, 27300, 8100}, {0, 0, 1500, 16200}},
      {{false, true, false}, {1500, 8100, 27300, 8100}, {1500, 0, 27300, 8100}, {0, 0, 1500, 16200}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.d.ladoComandos << c.d.divisionHorizontal << c.d.modeloPrimero);
    const PantallaJuego j = DisponeJuego(28800, 16200, c.d, 1500);
    EXPECT_EQ(j.dibujo, c.dibujo);
    EXPECT_EQ(j.campo, c.campo);
    EXPECT_EQ(j.comandos, c.comandos);
    EXPECT_EQ(j.verV, c.d.divisionHorizontal);
  }
}

// A width whose quarter is no whole number: the model and the field keep
// one size of whole quarters and the strip takes the rest.
TEST(DisposicionParquetry, LaTiraTomaElResto) {
  for (bool division : {false, true}) {
    const PantallaJuego j = DisponeJuego(20490, 11520, {false, division, true}, 1500);
    EXPECT_EQ(j.dibujo.ancho, division ? 18988 : 9494);
    EXPECT_EQ(j.campo.ancho, j.dibujo.ancho);
    EXPECT_EQ(j.campo.alto, j.dibujo.alto);
    EXPECT_EQ(j.comandos.ancho, division ? 1502 : 1502);
    EXPECT_EQ(j.dibujo.izquierda, 1502);
  }
}

TEST(DisposicionParquetry, ElEsquemaParaCadaDistribucion) {
  const struct {
    Distribucion d;
    int xBorde;
    RectTw caja;
    int x1, y1, x2, y2, izquierdaM, arribaM;
  } casos[] = {
      {{true, false, true}, 2304, {2304, 0, 576, 1800}, 1152, 0, 1152, 1800, 200, 600},
      {{true, false, false}, 2304, {2304, 0, 576, 1800}, 1152, 0, 1152, 1800, 1360, 600},
      {{false, false, true}, 576, {0, 0, 576, 1800}, 1728, 0, 1728, 1800, 760, 600},
      {{false, false, false}, 576, {0, 0, 576, 1800}, 1728, 0, 1728, 1800, 1920, 600},
      {{true, true, true}, 2304, {2304, 0, 576, 1800}, 0, 900, 2304, 900, 840, 180},
      {{true, true, false}, 2304, {2304, 0, 576, 1800}, 0, 900, 2304, 900, 840, 1060},
      {{false, true, true}, 576, {0, 0, 576, 1800}, 2880, 900, 576, 900, 1400, 180},
      {{false, true, false}, 576, {0, 0, 576, 1800}, 2880, 900, 576, 900, 1400, 1060},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.d.ladoComandos << c.d.divisionHorizontal << c.d.modeloPrimero);
    const Esquema e = CalculaEsquema(2880, 1800, c.d);
    EXPECT_EQ(e.xBorde, c.xBorde);
    EXPECT_EQ(e.caja, c.caja);
    EXPECT_EQ((std::array<int, 4>{e.x1, e.y1, e.x2, e.y2}), (std::array<int, 4>{c.x1, c.y1, c.x2, c.y2}));
    EXPECT_EQ(e.izquierdaM, c.izquierdaM);
    EXPECT_EQ(e.arribaM, c.arribaM);
    // The point that tells the plain area lies off the box and the lines.
    const int x = XReferenciaEsquema(2880), y = YReferenciaEsquema(1800);
    EXPECT_FALSE(x >= e.caja.izquierda && x <= e.caja.Derecha());
    EXPECT_NE(x, e.x1);
    EXPECT_NE(y, e.y1);
  }
}

EntradaPaneles Entrada(double ancho, double alto) {
  EntradaPaneles e;
  e.anchoPantallaTw = ancho;
  e.altoPantallaTw = alto;
  e.datos = {2268, 3175, 5735, 5425};
  e.propio = {0, 0, 4215, 3015};
  e.resultados = {0, 0, 4215, 3015};
  e.color = {0, 0, 2895, 3635};
  e.paletas = {0, 0, 8175, 3255};
  return e;
}

TEST(DisposicionParquetry, LaCadenaDePaneles) {
  const PanelesAjustes p = ColocaPanelesParquetry(Entrada(28800, 16200));
  EXPECT_EQ(p.propio, (RectTw{8123, 3175, 4215, 3015}));
  EXPECT_EQ(p.resultados, (RectTw{12458, 3175, 4215, 3015}));
  EXPECT_EQ(p.color, (RectTw{8123, 6310, 2895, 3635}));
  // The palettes at the rotation panel's left, 240 above the data panel,
  // ending level with the results panel.
  ASSERT_TRUE(p.paletas);
  EXPECT_EQ(p.paletas->izquierda, 8123);
  EXPECT_EQ(p.paletas->arriba, 3175 - 240);
  EXPECT_EQ(ColocaPanta(p.color), (RectTw{8123, 10065, 2880, 1800}));
  // Too narrow for the row: the results under the data panel, at the
  // rotation panel's place while the slider shows; the colours stay.
  EntradaPaneles estrecha = Entrada(15360, 11520);
  estrecha.anchoBusca = 3255;
  const PanelesAjustes n = ColocaPanelesParquetry(estrecha);
  EXPECT_EQ(n.resultados, (RectTw{2268, 8720, 4215, 3015}));
  ASSERT_TRUE(n.resultadosConDeslizador);
  EXPECT_EQ(*n.resultadosConDeslizador, (RectTw{8123, 3175, 4215, 3015}));
  EXPECT_EQ(n.color, (RectTw{8123, 6310, 2895, 3635}));
  ASSERT_TRUE(n.paletas);
  EXPECT_EQ(n.paletas->Derecha(), 15360 - 120);
  // A screen wide enough but for the open search's column.
  EXPECT_TRUE(ColocaPanelesParquetry(estrecha).resultadosConDeslizador);
  EXPECT_FALSE(ColocaPanelesParquetry(Entrada(20490, 11520)).resultadosConDeslizador);
}

// The preview 120 right of the colour panel and under the results panel,
// in the form's proportions, 120 inside the right edge, or shrunk to end
// 120 above the bottom.
TEST(DisposicionParquetry, LaMuestraGuardaLasProporciones) {
  const RectTw giro{8123, 3175, 4215, 3015}, color{8123, 6310, 2895, 3635}, resultados{12458, 3175, 4215, 3015};
  const RectTw ancha = ColocaMuestra(color, resultados, giro, 28800, 16200, 28800, 16200);
  EXPECT_EQ(ancha.izquierda, 11138);
  EXPECT_EQ(ancha.arriba, 6310);
  EXPECT_EQ(ancha.alto, 16200 - 6310 - 120);
  EXPECT_DOUBLE_EQ(ancha.ancho / ancha.alto, 28800.0 / 16200);
  // 4:3, with room below: it reaches 120 inside the right edge.
  const RectTw cuatro = ColocaMuestra(color, resultados, giro, 21000, 25000, 21000, 15750);
  EXPECT_EQ(cuatro.Derecha(), 21000 - 120);
  EXPECT_DOUBLE_EQ(cuatro.ancho / cuatro.alto, 4.0 / 3);
  // The results under the data panel: under the rotation panel.
  const RectTw estrecha = ColocaMuestra(color, {2268, 8720, 4215, 3015}, giro, 15360, 11520, 15360, 11520);
  EXPECT_EQ(estrecha.izquierda, 11138);
  EXPECT_EQ(estrecha.arriba, 6310);
  EXPECT_EQ(estrecha.Derecha(), 15360 - 120);
}

}  // namespace
}  // namespace zev::parquetry
