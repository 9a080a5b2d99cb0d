// The Worth target drawn offscreen and measured in pixels: its size as a
// share of the screen width, the distance between the circle centres in
// millimetres of the screen size of Comunes, prism dioptres as 100 ×
// centimetres / distance, and the OR of overlapping colours.

#include "LucesWorth.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

namespace zev::worth {
namespace {

constexpr double kTwipsPorPixel = 15;

TEST(LucesWorth, EscalaDelEjemploTrabajado) {
  const auto e = CalculaEscala(19200, 40, false, 70);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->twipsPorMm, 48);
  EXPECT_NEAR(e->dpPorTwip, 0.0029762, 1e-7);
  EXPECT_NEAR(e->twipsPorDp, 336, 1e-9);
  const Medida m = MideSeparacion(336, *e);
  EXPECT_DOUBLE_EQ(m.mm, 14);
  EXPECT_DOUBLE_EQ(m.dp, 2.0);
  // A speed of 0.2 prism dioptres a second drifts 67.2 twips a second.
  EXPECT_NEAR(0.2 / e->dpPorTwip, 67.2, 1e-9);
  // Inches are turned into centimetres; a screen or distance of 0 gives no scale.
  const auto pulgadas = CalculaEscala(19200, 40 / 2.54, true, 70);
  ASSERT_TRUE(pulgadas);
  EXPECT_EQ(pulgadas->twipsPorMm, 48);
  EXPECT_FALSE(CalculaEscala(19200, 0, false, 70));
  EXPECT_FALSE(CalculaEscala(19200, 40, false, 0));
}

// The columns of the picture's middle row that hold a colour.
struct Tramo {
  int primero = -1;
  int ultimo = -1;
};
Tramo TramoEnFila(const QImage& img, int y, QRgb color) {
  Tramo t;
  for (int x = 0; x < img.width(); ++x)
    if (img.pixel(x, y) == color) {
      if (t.primero < 0) t.primero = x;
      t.ultimo = x;
    }
  return t;
}

TEST(LucesWorth, TamanoYSeparacionMedidosEnPixeles) {
  struct Caso {
    int anchoPx;
    double pantallaCm;
    double distanciaCm;
    double tamano;
  };
  const Caso casos[] = {{1920, 52, 70, 25}, {1024, 30, 40, 40}, {2560, 60, 100, 25}, {1280, 34, 250, 60}};
  const QColor fondo(0, 0, 0), a(200, 0, 0), b(0, 150, 150);
  for (const Caso& c : casos) {
    const double W = c.anchoPx * kTwipsPorPixel;
    const auto e = CalculaEscala(W, c.pantallaCm, false, c.distanciaCm);
    ASSERT_TRUE(e);
    // The field as tall as the screen at 16:9.
    const int altoPx = c.anchoPx * 9 / 16;
    QImage img(c.anchoPx, altoPx, QImage::Format_RGB32);
    const Geometria g = CalculaGeometria(c.tamano, W, W, altoPx * kTwipsPorPixel);
    const int s = static_cast<int>(std::lround(3 * g.d));
    DibujaLuces(img, g, ColoresDe(fondo, a, b, 0), {s, false, true}, kTwipsPorPixel);
    // Option 0: red circles, on the centre row at cx - s and cx + s.
    const int fila = static_cast<int>(g.cy / kTwipsPorPixel);
    const QRgb rojo = a.rgb();
    Tramo izq{-1, -1}, der{-1, -1};
    for (int x = 0; x < c.anchoPx; ++x) {
      if (img.pixel(x, fila) != rojo) continue;
      Tramo& t = x < c.anchoPx / 2 ? izq : der;
      if (t.primero < 0) t.primero = x;
      t.ultimo = x;
    }
    ASSERT_GE(izq.primero, 0);
    ASSERT_GE(der.primero, 0);
    const double diametroPx = izq.ultimo - izq.primero + 1;
    // The target's size as a share of the screen width, within one pixel.
    EXPECT_NEAR(diametroPx, c.tamano / 1000 * c.anchoPx, 1.0) << c.anchoPx;
    const double centrosPx = (der.primero + der.ultimo) / 2.0 - (izq.primero + izq.ultimo) / 2.0;
    const double mmPantalla = centrosPx * c.pantallaCm * 10 / c.anchoPx;
    const Medida m = MideSeparacion(s, *e);
    // The shown millimetres are whole and count twips per millimetre as a
    // whole number: within half a millimetre, that rounding and a pixel.
    const double mmPorPixel = c.pantallaCm * 10 / c.anchoPx;
    const double exactos = W / (c.pantallaCm * 10);
    const double tolerancia = 0.5 + mmPantalla * std::abs(exactos - e->twipsPorMm) / e->twipsPorMm + mmPorPixel;
    EXPECT_NEAR(std::round(m.mm), mmPantalla, tolerancia) << c.anchoPx;
    const double dp = 100 * (mmPantalla / 10) / c.distanciaCm;
    EXPECT_NEAR(m.dp, dp, 0.005 + 100 * (mmPorPixel / 10) / c.distanciaCm) << c.anchoPx;
  }
}

TEST(LucesWorth, CienCentimetrosUnaDioptriaPorCentimetro) {
  const auto e = CalculaEscala(1920 * kTwipsPorPixel, 48, false, 100);
  ASSERT_TRUE(e);
  // 2s of 10 cm at 100 cm: 10 prism dioptres.
  const int s = static_cast<int>(50 * e->twipsPorMm);
  const Medida m = MideSeparacion(s, *e);
  EXPECT_DOUBLE_EQ(m.mm, 100);
  EXPECT_DOUBLE_EQ(m.dp, 10);
}

TEST(LucesWorth, LasPartesSeSuperponenConOR) {
  const QColor fondo(10, 10, 10), a(180, 82, 82), b(70, 140, 140);
  QImage img(400, 400, QImage::Format_RGB32);
  const Geometria g = CalculaGeometria(100, 400 * kTwipsPorPixel, 400 * kTwipsPorPixel, 400 * kTwipsPorPixel);
  // With s = 0 the cross lies on the square and the circles on each other.
  DibujaLuces(img, g, ColoresDe(fondo, a, b, 0), {0, true, true}, kTwipsPorPixel);
  const QColor cruz(a.red(), b.green(), b.blue());
  const auto OR = [](QColor x, QColor y) {
    return QColor(x.red() | y.red(), x.green() | y.green(), x.blue() | y.blue()).rgb();
  };
  // The centre: cross, square and circle; a corner of the square: square only.
  EXPECT_EQ(img.pixel(200, 200), OR(OR(fondo, cruz), OR(b, a)));
  const int esquina = static_cast<int>(g.x1 / kTwipsPorPixel) + 1;
  EXPECT_EQ(img.pixel(esquina, esquina), OR(fondo, b));
  EXPECT_EQ(img.pixel(2, 2), fondo.rgb());
  // No antialiasing: every pixel is one of the combinations.
  QSet<QRgb> vistos;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) vistos.insert(img.pixel(x, y));
  EXPECT_LE(vistos.size(), 8);
  // Option 1: green circles, red square; the circle alone shows B.
  DibujaLuces(img, g, ColoresDe(fondo, a, b, 1), {0, false, true}, kTwipsPorPixel);
  const Tramo t = TramoEnFila(img, static_cast<int>((g.cy + g.d / 3) / kTwipsPorPixel), OR(fondo, b));
  EXPECT_GE(t.primero, 0);
}

TEST(LucesWorth, PasosYDeriva) {
  // A step up from 1.4 half steps ends near 2, from 1.6 near 3.
  EXPECT_DOUBLE_EQ(LargoPaso(140, 100, 1), 60);
  EXPECT_DOUBLE_EQ(LargoPaso(160, 100, 1), 140);
  EXPECT_DOUBLE_EQ(LargoPaso(160, 100, -1), 60);
  EXPECT_EQ(Deriva(336, 1, 67.2, 1.0), 403);
  EXPECT_EQ(Deriva(336, -1, 67.2, 10.0), -336);
  EXPECT_EQ(Deriva(2147483000, 1, 1e9, 100), 2147483647);
}

}  // namespace
}  // namespace zev::worth
