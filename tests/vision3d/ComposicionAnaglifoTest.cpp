// The composition of the viewing screen on small pictures: the geometry
// (the worked 640 x 480 case and the lower bound of the size step), the
// AND of mode 0, the OR and the edge strips for X and Y of either sign, the
// side-by-side cells, the previews (the anaglyph one pixel by pixel) and
// the disparity as a table.

#include "ComposicionAnaglifo.h"

#include <gtest/gtest.h>

namespace zev::vision3d {
namespace {

constexpr QRgb kIzq = 0xff005a5aU;   // (0, 90, 90)
constexpr QRgb kDer = 0xff780000U;   // (120, 0, 0)
constexpr QRgb kFondo = 0xff0a141eU; // (10, 20, 30)
constexpr QRgb kJuntas = 0xff785a5aU;

QImage Lisa(int w, int h, QRgb color) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(color);
  return im;
}

// A filtered pair of 40 x 20 pictures as mode 1 leaves it, its corners
// recorded as the background (10, 20, 30).
Filtradas ParFiltrado() {
  Filtradas f;
  f.izquierda = Lisa(40, 20, kIzq);
  f.derecha = Lisa(40, 20, kDer);
  f.esquinas.rojo = 10;
  f.esquinas.verde = 20;
  f.esquinas.azul = 30;
  return f;
}

TEST(ComposicionAnaglifo, Geometria) {
  const GeometriaAnaglifo g = CalculaGeometria({640, 480}, {1600, 900}, 192, 4, 0);
  EXPECT_EQ(g.w, 832);
  EXPECT_EQ(g.h, 624);
  EXPECT_EQ(g.porcentaje, 130);
  EXPECT_EQ(g.derecha.topLeft(), QPoint(388, 138));
  EXPECT_EQ(g.izquierda.topLeft(), QPoint(380, 138));
  EXPECT_EQ(g.sx, 3);
  EXPECT_EQ(g.sy, 0);
  // The size step never makes the shown width 16 pixels or less.
  EXPECT_EQ(PasoMinimoPara(640), -623);
  EXPECT_EQ(CalculaGeometria({640, 480}, {1600, 900}, -768, 0, 0).w, 17);
  EXPECT_EQ(CalculaGeometria({641, 480}, {1600, 900}, 0, 0, 0).w0, 640);
}

TEST(ComposicionAnaglifo, SinDesplazamientoUnaSolaCaja) {
  QImage v = Lisa(100, 60, 0);
  const GeometriaAnaglifo g = ComponeAnaglifo(v, ParFiltrado(), 1, 0, 0, 0);
  EXPECT_EQ(g.derecha, g.izquierda);
  EXPECT_EQ(g.derecha, QRect(30, 20, 40, 20));
  EXPECT_EQ(v.pixel(30, 20), kJuntas);
  EXPECT_EQ(v.pixel(69, 39), kJuntas);
  EXPECT_EQ(v.pixel(29, 20), kFondo);
  EXPECT_EQ(v.pixel(70, 39), kFondo);
  EXPECT_EQ(v.pixel(30, 40), kFondo);
}

TEST(ComposicionAnaglifo, LasFranjasIgualanLaZonaSolapada) {
  // 40 x 20 on 100 x 60 unscaled: centre (50, 30). Each case names the
  // first and last column (or row) of the combined box and a point outside.
  struct Caso {
    int x, y;
    QPoint dentro1, dentro2, fuera1, fuera2;
  };
  const Caso casos[] = {
      {3, 0, {27, 25}, {72, 25}, {26, 25}, {73, 25}},
      {-3, 0, {27, 25}, {72, 25}, {26, 25}, {73, 25}},
      {0, 2, {50, 18}, {50, 41}, {50, 17}, {50, 42}},
      {0, -2, {50, 18}, {50, 41}, {50, 17}, {50, 42}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "X " << c.x << " Y " << c.y);
    QImage v = Lisa(100, 60, 0);
    ComponeAnaglifo(v, ParFiltrado(), 1, 0, c.x, c.y);
    EXPECT_EQ(v.pixel(c.dentro1), kJuntas);
    EXPECT_EQ(v.pixel(c.dentro2), kJuntas);
    EXPECT_EQ(v.pixel(c.fuera1), kFondo);
    EXPECT_EQ(v.pixel(c.fuera2), kFondo);
  }
  // Without the strips the one-picture edge would be the left picture OR
  // the background: (10, 94, 94).
  QImage v = Lisa(100, 60, 0);
  ComponeAnaglifo(v, ParFiltrado(), 1, 0, 3, 0);
  EXPECT_EQ(v.pixel(30, 25), kJuntas);
}

TEST(ComposicionAnaglifo, ElModoOriginalCombinaPorYSinFranjas) {
  Filtradas f;
  f.izquierda = Lisa(40, 20, qRgb(200, 100, 50));
  f.derecha = Lisa(40, 20, qRgb(100, 200, 50));
  QImage v = Lisa(100, 60, 0);
  ComponeAnaglifo(v, f, 0, 0, 3, 0);
  EXPECT_EQ(v.pixel(50, 25), qRgb(64, 64, 50));    // both pictures: AND
  EXPECT_EQ(v.pixel(30, 25), qRgb(200, 100, 50));  // left only, on its own background
  EXPECT_EQ(v.pixel(70, 25), qRgb(100, 200, 50));  // right only: no strip is drawn
  EXPECT_EQ(v.pixel(20, 25), qRgb(200, 100, 50));  // background: the left corner
}

TEST(ComposicionAnaglifo, LadoALado) {
  // The left picture's corner is the background; columns beyond a cell's
  // source show it.
  QImage izq = Lisa(10, 6, qRgb(0, 0, 200));
  izq.setPixel(0, 0, qRgb(9, 9, 9));
  const QImage der = Lisa(10, 6, qRgb(200, 0, 0));
  struct Caso {
    bool paralelo;
    QRgb primera, segunda;
  };
  for (const Caso& c : {Caso{true, qRgb(0, 0, 200), qRgb(200, 0, 0)}, Caso{false, qRgb(200, 0, 0), qRgb(0, 0, 200)}}) {
    SCOPED_TRACE(c.paralelo);
    QImage v = Lisa(40, 20, 0);
    // X = 2, Y = 2: w = 12, top = 7; first cell at (6, 8), second at (20, 6).
    ComponeLadoALado(v, izq, der, {}, c.paralelo, 2, 2);
    EXPECT_EQ(v.pixel(7, 9), c.primera);
    EXPECT_EQ(v.pixel(15, 13), c.primera);
    EXPECT_EQ(v.pixel(16, 9), qRgb(9, 9, 9));  // past the first picture's right edge
    EXPECT_EQ(v.pixel(7, 14), qRgb(9, 9, 9));
    EXPECT_EQ(v.pixel(21, 7), qRgb(9, 9, 9));  // before the second picture's left edge
    EXPECT_EQ(v.pixel(23, 7), c.segunda);
    EXPECT_EQ(v.pixel(31, 11), c.segunda);
    EXPECT_EQ(v.pixel(31, 12), qRgb(9, 9, 9));
  }
  // The gains last computed apply to both cells.
  QImage v = Lisa(40, 20, 0);
  ComponeLadoALado(v, izq, der, {0.5F, 0.5F, 0.5F}, true, 0, 0);
  EXPECT_EQ(v.pixel(25, 10), qRgb(100, 0, 0));
}

TEST(ComposicionAnaglifo, Vistas) {
  QImage pizarra = Lisa(8, 4, 0);
  PintaVistaAnaglifo(pizarra, ParFiltrado());
  EXPECT_EQ(pizarra.pixel(0, 0), kJuntas);
  EXPECT_EQ(pizarra.pixel(7, 3), kJuntas);
  PintaVistaOriginal(pizarra, Lisa(2, 2, qRgb(200, 100, 50)), Lisa(3, 3, qRgb(100, 200, 50)));
  EXPECT_EQ(pizarra.pixel(7, 3), qRgb(64, 64, 50));
  // Side by side: each picture in half the board, as high as its
  // proportions give (10 x 6 in 4 columns: 2 rows, from row 1).
  QImage lado = Lisa(8, 4, 0);
  QImage izq = Lisa(10, 6, qRgb(0, 0, 200));
  izq.setPixel(0, 0, qRgb(9, 9, 9));
  PintaVistaLadoALado(lado, izq, Lisa(10, 6, qRgb(200, 0, 0)), {}, true);
  EXPECT_EQ(lado.pixel(3, 0), qRgb(9, 9, 9));
  EXPECT_EQ(lado.pixel(3, 2), qRgb(0, 0, 200));
  EXPECT_EQ(lado.pixel(4, 2), qRgb(200, 0, 0));
  EXPECT_EQ(lado.pixel(4, 3), qRgb(9, 9, 9));
}

// The anaglyph preview over boards smaller, equal to and larger than the
// pictures: each board pixel is its nearest source pixel of the right
// picture OR the same of the left one.
TEST(ComposicionAnaglifo, LaVistaAnaglifoTomaElPixelDeCadaFuente) {
  Filtradas f;
  f.izquierda = QImage(40, 20, QImage::Format_RGB32);
  f.derecha = QImage(40, 20, QImage::Format_RGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      f.izquierda.setPixel(x, y, qRgb(0, 3 * x, 7 * y));
      f.derecha.setPixel(x, y, qRgb(5 * x + y, 1 << (x % 8), 0));
    }
  for (const QSize tablero : {QSize(7, 5), QSize(40, 20), QSize(97, 61), QSize(3, 2), QSize(1, 1)}) {
    SCOPED_TRACE(testing::Message() << tablero.width() << " x " << tablero.height());
    QImage pizarra = Lisa(tablero.width(), tablero.height(), 0);
    PintaVistaAnaglifo(pizarra, f);
    for (int y = 0; y < tablero.height(); ++y)
      for (int x = 0; x < tablero.width(); ++x) {
        const int fx = x * 40 / tablero.width();
        const int fy = y * 20 / tablero.height();
        ASSERT_EQ(pizarra.pixel(x, y), f.derecha.pixel(fx, fy) | f.izquierda.pixel(fx, fy)) << x << ", " << y;
      }
  }
}

TEST(ComposicionAnaglifo, DisparidadEnMinutosDeArco) {
  struct Caso {
    int a, b;
    Pantalla pantalla;
    int fw, fh;
    double distancia;
    double x, y;
  };
  const Disparidad previa{1.5, -2.5};
  const Caso casos[] = {
      {8, 0, {40, 30, false}, 1600, 900, 100, 6.9, 0},
      {-8, 0, {40, 30, false}, 1600, 900, 100, -6.9, 0},
      {0, 0, {40, 30, false}, 1600, 900, 100, 0, 0},
      {8, 6, {40, 30, false}, 1600, 900, 50, 13.8, 13.8},
      // The inches flag: 15.748 inches is 40 cm.
      {8, 0, {15.748, 10, true}, 1600, 900, 100, 6.9, 0},
      {200, -200, {52, 29, false}, 1920, 1080, 57, 325.7, -322.9},
      // Distance 0 keeps the previous values.
      {8, 8, {40, 30, false}, 1600, 900, 0, 1.5, -2.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " d " << c.distancia);
    const Disparidad d = CalculaDisparidad(previa, c.a, c.b, c.pantalla, c.fw, c.fh, c.distancia);
    EXPECT_DOUBLE_EQ(d.x, c.x);
    EXPECT_DOUBLE_EQ(d.y, c.y);
  }
  EXPECT_EQ(TextoDisparidad("Disparidad", {6.9, 0}), QStringLiteral("Disparidad X = 6.9'"));
  EXPECT_EQ(TextoDisparidad("Disparidad", {-1, 2.5}),
            QStringLiteral("Disparidad X = -1'       Disparidad Y = 2.5'"));
}

}  // namespace
}  // namespace zev::vision3d

namespace zev::vision3d {
namespace {

// Pictures moved wholly off the window, or a window smaller than the
// pictures: what falls outside is left out, nothing is written beyond the
// window's pixels.
TEST(ComposicionAnaglifo, CajasFueraDeLaVentana) {
  for (int x : {-200, -60, 60, 200})
    for (int y : {-100, 0, 100}) {
      QImage v = Lisa(100, 60, 0);
      ComponeAnaglifo(v, ParFiltrado(), 1, 0, x, y);
      EXPECT_EQ(v.size(), QSize(100, 60));
      QImage pequena = Lisa(8, 6, 0);
      ComponeAnaglifo(pequena, ParFiltrado(), 1, 0, x, y);
    }
  QImage v = Lisa(100, 60, 0);
  RellenaCaja(v, 120, 10, 130, 20, kIzq);
  RellenaCaja(v, 10, -30, 20, -5, kIzq);
  EXPECT_EQ(v, Lisa(100, 60, 0));
}

}  // namespace
}  // namespace zev::vision3d
