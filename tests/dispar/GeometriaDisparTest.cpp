// The stimulus at its true size: the scale from the screen and distance,
// the lines of cross and arrows, what they measure in pixels once drawn,
// readings and base directions, the random positions and the letter
// background's clear disc.

#include "GeometriaDispar.h"

#include "Prismas.h"

#include "Azar.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace zev::dispar {
namespace {

constexpr double kTwipsPorPixel = 15;

TEST(GeometriaDispar, EscalaDeLaPantallaYLaDistancia) {
  const auto e = CalculaEscala(20535, 11520, 40, 22.5, 250);
  ASSERT_TRUE(e);
  EXPECT_NEAR(e->kH, 0.000779, 5e-7);
  EXPECT_NEAR(e->kV, 100 * 22.5 / (250 * 11520.0), 1e-12);
  EXPECT_DOUBLE_EQ(e->twipsPorMmX, 20535 / 400.0);
  EXPECT_FALSE(CalculaEscala(20535, 11520, 0, 22.5, 250));
  EXPECT_FALSE(CalculaEscala(20535, 11520, 40, 22.5, 0));
}

TEST(GeometriaDispar, FlechaYSeparacionEnMilimetros) {
  const double tpm = 20535 / 400.0;
  const Figura f = CalculaFigura(50, 5, 40, 106, tpm);
  EXPECT_NEAR(f.L / tpm, 53, 1e-9);
  const Trazos t = ColocaTrazos(f, {1000, 1000}, 1000, 1000);
  // The tip of the arrow under the cross stands 10 mm below the arm's end.
  EXPECT_NEAR((t.flechaArriba[0].a.y() - t.cruz[0].b.y()) / tpm, 10, 1e-9);
  EXPECT_NEAR((t.flechaArriba[0].b.y() - t.flechaArriba[0].a.y()) / tpm, 53, 1e-9);
  // Left of the cross, the other arrow's tip 10 mm before the arm.
  EXPECT_NEAR((t.cruz[1].a.x() - t.flechaDerecha[0].a.x()) / tpm, 10, 1e-9);
  // Every line is shifted by -w/2 across itself.
  EXPECT_DOUBLE_EQ(t.cruz[0].a.x(), 1000 - 2.5);
  EXPECT_DOUBLE_EQ(t.cruz[1].a.y(), 1000 - 2.5);
}

// The run of pixels of one colour from a point along a direction.
int Tramo(const QImage& img, QPoint p, QPoint paso, QRgb color) {
  while (img.rect().contains(p - paso) && img.pixel(p - paso) == color) p -= paso;
  int n = 0;
  while (img.rect().contains(p) && img.pixel(p) == color) p += paso, ++n;
  return n;
}

// Drawn on screens of a few sizes at a few cross sizes, the arm, the line
// width, the arrow and its gap measure their millimetres within a pixel, in
// the exact colours, with no smoothing.
TEST(GeometriaDispar, DibujadoMideSusMilimetros) {
  struct Caso {
    int ancho, alto;
    double anchoCm;
    double cruzMm, grosor, separacion, longitud;
  };
  const QColor fondo(86, 86, 86), cruz(70, 140, 140), flecha(180, 82, 82);
  for (const Caso& c : std::initializer_list<Caso>{{1920, 1080, 53, 50, 5, 40, 106},
                                                   {1024, 768, 30, 30, 3, 60, 80},
                                                   {2560, 1440, 60, 60, 8, 20, 120}}) {
    SCOPED_TRACE(c.ancho);
    const double W = c.ancho * kTwipsPorPixel;
    const double pxPorMm = c.ancho / (c.anchoCm * 10);
    const auto e = CalculaEscala(W, c.alto * kTwipsPorPixel, c.anchoCm, c.anchoCm * c.alto / c.ancho, 100);
    ASSERT_TRUE(e);
    const Figura f = CalculaFigura(c.cruzMm, c.grosor, c.separacion, c.longitud, e->twipsPorMmX);
    const QPointF centro(W / 2, c.alto * kTwipsPorPixel / 2);
    const Trazos t = ColocaTrazos(f, centro, centro.x(), centro.y());
    QImage img(c.ancho, c.alto, QImage::Format_RGB32);
    img.fill(fondo);
    DibujaEstimulo(img, kTwipsPorPixel, f, t, {fondo, cruz, flecha, true, true, false});
    const QPoint p((centro / kTwipsPorPixel).toPoint());
    // The horizontal arm at the row of the cross centre, a little off the
    // vertical arm.
    const int fila = static_cast<int>(t.cruz[1].a.y() / kTwipsPorPixel);
    EXPECT_NEAR(Tramo(img, {p.x() - 3 * f.w, fila}, {1, 0}, cruz.rgb()), c.cruzMm * pxPorMm, 1);
    EXPECT_NEAR(Tramo(img, {p.x() + 3 * f.w, fila}, {0, 1}, cruz.rgb()), f.w, 1);
    // The shaft of the arrow under the cross, and its gap to the arm.
    const int columna = static_cast<int>(t.flechaArriba[0].a.x() / kTwipsPorPixel);
    const int bajoShaft = static_cast<int>((t.flechaArriba[0].b.y()) / kTwipsPorPixel) - 1;
    EXPECT_NEAR(Tramo(img, {columna, bajoShaft}, {0, 1}, flecha.rgb()), c.longitud / 100 * c.cruzMm * pxPorMm, 1);
    const int finBrazo = static_cast<int>(t.cruz[0].b.y() / kTwipsPorPixel);
    EXPECT_NEAR(Tramo(img, {columna, finBrazo + 1}, {0, 1}, fondo.rgb()),
                c.separacion / 100 * c.cruzMm / 2 * pxPorMm, 1);
    // Three colours and nothing between them.
    for (int y = 0; y < img.height(); y += 7)
      for (int x = 0; x < img.width(); x += 3) {
        const QRgb v = img.pixel(x, y);
        ASSERT_TRUE(v == fondo.rgb() || v == cruz.rgb() || v == flecha.rgb()) << x << "," << y;
      }
  }
}

// An arrow k pixels off the cross reads k × 15 twips × kH, right and up
// positive, in prism dioptres and in minutes of arc.
TEST(GeometriaDispar, FlechaDesplazadaLeeSuGeometria) {
  const auto e = CalculaEscala(28800, 16200, 53, 29.8, 100);
  ASSERT_TRUE(e);
  for (int k : {-40, -2, 0, 2, 40}) {
    const double h = LecturaHorizontal(5000 + k * kTwipsPorPixel, 5000, e->kH);
    EXPECT_NEAR(h, k * kTwipsPorPixel * 100 * 53 / (28800.0 * 100), 1e-12) << k;
    const double v = LecturaVertical(5000 - k * kTwipsPorPixel, 5000, e->kV);
    EXPECT_GT(v * k, -1e-12) << k;
    EXPECT_NEAR(PasaAMinutos(static_cast<float>(h)), std::atan(h / 100) * 10800 / M_PI, 1e-3) << k;
  }
  EXPECT_NEAR(LecturaHorizontal(30, 0, 0.002), 0.06, 1e-12);
}

TEST(GeometriaDispar, DireccionDeLaBase) {
  struct Caso {
    bool oscuro, igual;
    int positiva;
  };
  // Code 1 is "B Int" (horizontal) and "B Inf" (vertical).
  for (const Caso& c : std::initializer_list<Caso>{{true, true, 1}, {true, false, 0}, {false, true, 0},
                                                   {false, false, 1}}) {
    EXPECT_EQ(CodigoBase(0.5, c.oscuro, c.igual), c.positiva) << c.oscuro << c.igual;
    EXPECT_EQ(CodigoBase(-0.5, c.oscuro, c.igual), 1 - c.positiva) << c.oscuro << c.igual;
    EXPECT_EQ(CodigoBase(0, c.oscuro, c.igual), 0);
  }
}

TEST(GeometriaDispar, PosicionesAlAzarDentroDeSusMargenes) {
  Azar azar;
  azar.Siembra(7);
  const double W = 28800, H = 16440, mx = W / 2, my = H / 2;
  bool izquierda = false, derecha = false;
  for (int i = 0; i < 2000; ++i) {
    const Posicion p = SorteaPosicion(azar, W, H);
    ASSERT_LE(std::abs(p.cx - mx), 0.05 * mx + 1e-9);
    ASSERT_LE(std::abs(p.cy - my), 0.10 * my + 1e-9);
    const double dx = p.ax - p.cx, dy = p.ay - p.cy;
    ASSERT_GE(std::abs(dx), 0.03 * mx - 1e-9);
    ASSERT_LE(std::abs(dx), 0.10 * mx + 1e-9);
    ASSERT_GE(std::abs(dy), 0.03 * my - 1e-9);
    ASSERT_LE(std::abs(dy), 0.10 * my + 1e-9);
    // Left of the cross, the arrow is also above it.
    if (dx < 0) { ASSERT_LT(dy, 0); }
    izquierda |= dx < 0;
    derecha |= dx > 0;
  }
  EXPECT_TRUE(izquierda && derecha);
}

// No letter starts inside the clear disc; moving the cross moves the disc.
TEST(GeometriaDispar, FondoDeLetrasDejaElCirculoLibre) {
  for (const QPointF centro : {QPointF(14400, 8100), QPointF(10000, 6000)}) {
    QImage img(1920, 1080, QImage::Format_RGB32);
    img.fill(Qt::black);
    const FondoTexto fondo{14, 28, 160};
    DibujaFondoTexto(img, kTwipsPorPixel, 28800, 16200, centro, fondo);
    const QPointF c = centro / kTwipsPorPixel;
    // Letters begin at their points and reach right and down by less than
    // a pitch; inside the radius less that reach no pixel may be lit.
    const double radioPx = 16200 * 0.28 / kTwipsPorPixel - 60;
    int encendidos = 0, dentro = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (img.pixel(x, y) == QColor(Qt::black).rgb()) continue;
        ++encendidos;
        EXPECT_EQ(QColor(img.pixel(x, y)), QColor(160, 160, 160));
        if (std::hypot(x - c.x(), y - c.y()) < radioPx) ++dentro;
      }
    EXPECT_GT(encendidos, 1000);
    EXPECT_EQ(dentro, 0) << centro.x();
  }
}

}  // namespace
}  // namespace zev::dispar
