// The board's arithmetic by tables (the step on several screens, a 5K one
// included; the board's place; the model's pegs; the derived colours), the
// probe on a rendered board (a side, a vertex, nothing), the model filled
// (a triangle too) and the preview's fill of a triangle and of a concave
// figure, and a figure whose every fill would leak.

#include "DibujoGeoboard.h"

#include "TableroPixel.h"

#include "Twips.h"

#include <gtest/gtest.h>

namespace zev::geoboard {
namespace {

TEST(DibujoGeoboard, ElPasoYElLugarDelTablero) {
  const struct {
    double ancho, alto;
    int tamano, columnas, filas;
    int64_t paso;
  } casos[] = {{15360, 11520, 100, 16, 14, 768},  // 1024 x 768: the height limits it
               {28800, 16200, 100, 16, 14, 1080},
               {28800, 16200, 80, 41, 31, 405},
               // 5K: H x a passes 32 bits.
               {76800, 43200, 100, 16, 14, 2880},
               {0, 16200, 100, 16, 14, 0}};
  for (const auto& c : casos)
    EXPECT_EQ(CalculaPaso(c.ancho, c.alto, c.tamano, c.columnas, c.filas), c.paso) << c.ancho << " " << c.tamano;
  // Beside a panel 2515 twips wide: 1024 x 768 lowers the step, 1920 x
  // 1080 keeps it.
  EXPECT_EQ(PasoJuntoAlPanel(768, 15360, 2515, 16), 688);
  EXPECT_EQ(PasoJuntoAlPanel(1080, 28800, 2515, 16), 1080);
  EXPECT_EQ(PasoJuntoAlPanel(1080, 28800, 2515, 1), 1080);
  EXPECT_EQ(PasoJuntoAlPanel(768, 3000, 2515, 16), 0);
  const LugarTablero l = ColocaTablero(15360, 11520, 768, 16, 14);
  EXPECT_EQ(l.ancho, 13056);
  EXPECT_EQ(l.alto, 11520);
  EXPECT_EQ(l.izquierda, 1152);
  EXPECT_EQ(l.arriba, 0);
  EXPECT_EQ(Puntos(768, 16, 14, 16, 14), QPoint(16 * 768, 14 * 768));
  EXPECT_EQ(Puntos(768, 16, 14, 17, 1), QPoint(0, 0));
  EXPECT_EQ(Puntos(768, 16, 14, 1, 0), QPoint(0, 0));
  // Figure column 0 on board column C \ 2 + 1: 9 of 16, 8 of 15.
  const Figura f{{{0, 0}, {1, 0}, {0, -1}}};
  EXPECT_EQ(ColocaModelo(f, 100, 16, 14)[0], QPoint(900, 800));
  EXPECT_EQ(ColocaModelo(f, 100, 15, 15)[0], QPoint(800, 800));
  EXPECT_EQ(ColocaModelo(f, 100, 16, 14)[2], QPoint(900, 700));
}

TEST(DibujoGeoboard, LosColoresDerivados) {
  ColoresGeoplano c = ColoresDefecto();
  ColoresTablero t = DerivaColores(c);
  EXPECT_EQ(t.lados, QColor(96, 96, 96));
  EXPECT_EQ(t.vertices, QColor(97, 96, 96));
  EXPECT_EQ(t.relleno, QColor(43, 255, 255));
  c[3] = {255, 0, 0};
  c[4] = {255, 10, 10};
  t = DerivaColores(c);
  EXPECT_EQ(t.vertices, QColor(254, 0, 0));
  EXPECT_EQ(t.relleno, QColor(254, 10, 10));
}

// A 6 x 6 board of step 300 with the 2 x 2 square at its middle: the probe
// names the side or vertex drawn last over it.
class Sonda : public ::testing::Test {
 protected:
  Sonda() {
    tablero.resize(APixeles(7 * 300), APixeles(7 * 300));
    trazo = {6, 6, 300, 60, 3};
    colores = DerivaColores(ColoresDefecto());
    modelo.vertices = ColocaModelo(Figura{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, 300, 6, 6);
    modelo.linea = colores.lados;
    modelo.vertice = colores.vertices;
  }
  int Prueba(double x, double y) { return DibujaTablero(tablero, trazo, colores, modelo, {}, 0, QPointF(x, y)); }
  TableroPixel tablero;
  Trazo trazo;
  ColoresTablero colores;
  Poligono modelo;
};

TEST_F(Sonda, LadoVerticeONada) {
  ASSERT_EQ(modelo.vertices[0], QPoint(900, 900));
  const struct {
    double x, y;
    int indice;
  } casos[] = {{900, 1200, 1},   // the left side, from the last vertex to the first
               {1050, 900, 2},   // the top side
               {1500, 1050, 3},  // the right side
               {1200, 1500, 4},  // the bottom side
               {1500, 900, 2},   // a vertex
               {1500, 1500, 3},
               {1050, 1050, 0},  // inside, on nothing drawn over it
               {150, 150, 0}};   // the margin
  for (const auto& c : casos) EXPECT_EQ(Prueba(c.x, c.y), c.indice) << c.x << "," << c.y;
  // Without a probe nothing is read, and the model is filled.
  EXPECT_EQ(DibujaTablero(tablero, trazo, colores, modelo, {}, 0, std::nullopt), 0);
  EXPECT_EQ(tablero.ColorEn(1050, 1050), colores.relleno);
  EXPECT_EQ(tablero.ColorEn(150, 150), colores.fondo);
  EXPECT_EQ(tablero.ColorEn(300, 300), colores.puntos);
  EXPECT_EQ(tablero.ColorEn(900, 900), colores.vertices);
}

// The selected band is drawn last, over the model, and takes the probe.
TEST_F(Sonda, LaGomaElegidaTomaLaSonda) {
  Poligono goma;
  goma.vertices = {{300, 900}, {1200, 900}, {1200, 300}};
  goma.linea = QColor(0, 192, 1);
  goma.vertice = QColor(0, 192, 3);
  EXPECT_EQ(DibujaTablero(tablero, trazo, colores, modelo, {goma}, 1, QPointF(1050, 900)), 2);
  EXPECT_EQ(tablero.ColorEn(1050, 900), goma.linea);
  EXPECT_EQ(DibujaTablero(tablero, trazo, colores, modelo, {goma}, 1, QPointF(1200, 300)), 3);
}

// A triangle's diagonals are its sides: the fill starts at the middle of
// three vertices instead, on the board and in the preview.
TEST_F(Sonda, ElTrianguloSeRellena) {
  modelo.vertices = ColocaModelo(Figura{{{-2, -2}, {2, 2}, {-2, 2}}}, 300, 6, 6);
  DibujaTablero(tablero, trazo, colores, modelo, {}, 0, std::nullopt);
  EXPECT_EQ(tablero.ColorEn(700, 1500), colores.relleno);
  EXPECT_EQ(tablero.ColorEn(1500, 700), colores.fondo);
}

int Cuenta(TableroPixel& campo, const QColor& color) {
  int n = 0;
  const QImage img = campo.Imagen();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == color;
  return n;
}

TEST(DibujoGeoboard, LaVistaPreviaRellenaSinEscaparse) {
  TableroPixel campo;
  campo.resize(APixeles(4800), APixeles(3600));
  const ColoresGeoplano c = ColoresDefecto();
  const QColor relleno = ColorSlot(c, 4);
  const Trazo t{16, 14, 300, 60, 3};
  const struct {
    const char* nombre;
    Figura figura;
    QPointF dentro, fuera;
  } casos[] = {
      {"triangle", {{{0, 0}, {3, 0}, {0, 3}}}, {2500, 2200}, {3600, 2600}},
      // An L with its notch at the upper right: the first diagonal middle
      // falls in the notch, outside the figure.
      {"L", {{{1, -2}, {1, 0}, {3, 0}, {3, 1}, {0, 1}, {0, -2}}}, {2500, 1950}, {3100, 1400}},
  };
  // 4800 / 301 = 15 columns, 3600 / 301 = 11 rows; the origin peg (7, 5).
  for (const auto& k : casos) {
    EXPECT_TRUE(DibujaGeoplano(campo, t, c, k.figura)) << k.nombre;
    EXPECT_EQ(campo.ColorEn(k.dentro.x(), k.dentro.y()), relleno) << k.nombre;
    EXPECT_EQ(campo.ColorEn(k.fuera.x(), k.fuera.y()), ColorSlot(c, 0)) << k.nombre;
    EXPECT_EQ(campo.ColorEn(1, 1), ColorSlot(c, 0)) << k.nombre;
  }
  // Three pegs in a row enclose nothing: the outline and pegs, no fill.
  EXPECT_FALSE(DibujaGeoplano(campo, t, c, Figura{{{0, 0}, {1, 0}, {2, 0}}}));
  EXPECT_EQ(Cuenta(campo, relleno), 0);
  EXPECT_GT(Cuenta(campo, ColorSlot(c, 3)), 0);
}

}  // namespace
}  // namespace zev::geoboard
