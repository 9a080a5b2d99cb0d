// The Hess geometry measured on drawn pixels: the bars and the target
// places against the screen fractions the data fields give, the preview on
// the same screen pixels as the full screen, and a cross laid a known
// distance from a target read back in prism dioptres.

#include "GeometriaHess.h"
#include "GraficoHess.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace zev::hess {
namespace {

struct Pantalla {
  int anchoPx, altoPx;
  double ancho, alto;  // as Comunes holds them
  bool pulgadas;
  double distancia;
};

constexpr double kTwipsPorPixel = 15;

// The run of `color` pixels along a row or a column from a point inside it.
int Tramo(const QImage& img, QPoint p, QPoint paso, QRgb color) {
  int n = 0;
  for (QPoint q = p; img.rect().contains(q) && img.pixel(q) == color; q += paso) ++n;
  for (QPoint q = p - paso; img.rect().contains(q) && img.pixel(q) == color; q -= paso) ++n;
  return n;
}

// The first column of `color` in a row.
int PrimeraColumna(const QImage& img, int fila, QRgb color, int desde = 0) {
  for (int x = desde; x < img.width(); ++x)
    if (img.pixel(x, fila) == color) return x;
  return -1;
}

VistaCampo Todo(double x, double y) {
  VistaCampo v;
  v.superior.fill(true);
  v.inferior.fill(true);
  v.cruz = true;
  v.x = x;
  v.y = y;
  v.fondo = Qt::black;
  v.dianas = Qt::red;
  v.cruzColor = Qt::green;
  return v;
}

class GeometriaEnPantalla : public ::testing::TestWithParam<Pantalla> {};

TEST_P(GeometriaEnPantalla, BarrasYDianasEnSuFraccionDePantalla) {
  const Pantalla s = GetParam();
  const double W = s.anchoPx * kTwipsPorPixel, H = s.altoPx * kTwipsPorPixel;
  const Ajustes a{s.distancia, 3, 2, 85, 80};
  const auto g = CalculaGeometria(W, H, s.ancho, s.alto, s.pulgadas, a);
  ASSERT_TRUE(g);
  const Dianas d = ColocaDianas(*g, W, H, W);
  QImage img(s.anchoPx, s.altoPx, QImage::Format_RGB32);
  // The cross far from every target.
  DibujaCampo(img, *g, d, Todo(W * 0.25, H * 0.3), kTwipsPorPixel);
  const QRgb rojo = QColor(Qt::red).rgb();
  const double anchoBarra = 2 * 0.005 * s.anchoPx;
  const double sx = 85 * 0.005 * s.anchoPx, sy = 80 * 0.005 * s.altoPx;
  const double cx = s.anchoPx / 2.0, cy = s.altoPx / 2.0;
  for (int k = 1; k <= 9; ++k) {
    const double xk = cx + ((k - 1) % 3 - 1) * sx, yk = cy + ((k - 1) / 3 - 1) * sy;
    // A point inside the upper bar: half a bar width plus a bar width above the centre.
    const QPoint dentro(static_cast<int>(xk), static_cast<int>(yk - 1.5 * anchoBarra));
    ASSERT_EQ(img.pixel(dentro), rojo) << k;
    EXPECT_NEAR(Tramo(img, dentro, {1, 0}, rojo), anchoBarra, 1) << k;
    EXPECT_NEAR(Tramo(img, dentro, {0, 1}, rojo), 3 * anchoBarra, 1) << k;
    const int izquierda = PrimeraColumna(img, dentro.y(), rojo, static_cast<int>(xk - anchoBarra));
    EXPECT_NEAR(izquierda + anchoBarra / 2, xk, 1) << k;
    // The gap of one bar width at the target's centre.
    EXPECT_NE(img.pixel(static_cast<int>(xk), static_cast<int>(yk)), rojo) << k;
  }
}

TEST_P(GeometriaEnPantalla, LaVistaPreviaDibujaLasDianasEnLosMismosPixeles) {
  const Pantalla s = GetParam();
  const double W = s.anchoPx * kTwipsPorPixel, H = s.altoPx * kTwipsPorPixel;
  const auto g = CalculaGeometria(W, H, s.ancho, s.alto, s.pulgadas, {s.distancia, 3, 2, 85, 80});
  ASSERT_TRUE(g);
  const int inicioPx = s.anchoPx / 3;  // the preview starts at a third of the screen
  const double anchoVista = W - inicioPx * kTwipsPorPixel;
  const Dianas completa = ColocaDianas(*g, W, H, W);
  const Dianas vista = ColocaDianas(*g, anchoVista, H, W);
  QImage grande(s.anchoPx, s.altoPx, QImage::Format_RGB32), chica(s.anchoPx - inicioPx, s.altoPx, QImage::Format_RGB32);
  VistaCampo v = Todo(0, 0);
  v.cruz = false;
  DibujaCampo(grande, *g, completa, v, kTwipsPorPixel);
  DibujaCampo(chica, *g, vista, v, kTwipsPorPixel);
  for (int fila = 0; fila < chica.height(); fila += 7)
    for (int x = 0; x < chica.width(); ++x)
      ASSERT_EQ(chica.pixel(x, fila), grande.pixel(x + inicioPx, fila)) << x << "," << fila;
}

TEST_P(GeometriaEnPantalla, UnaCruzDesplazadaDaLasDioptriasDeSuDistancia) {
  const Pantalla s = GetParam();
  const double W = s.anchoPx * kTwipsPorPixel, H = s.altoPx * kTwipsPorPixel;
  const auto g = CalculaGeometria(W, H, s.ancho, s.alto, s.pulgadas, {s.distancia, 3, 2, 85, 80});
  ASSERT_TRUE(g);
  const double cmAncho = s.ancho * (s.pulgadas ? 2.54 : 1), cmAlto = s.alto * (s.pulgadas ? 2.54 : 1);
  // Small and large deviations (the second switches to one decimal).
  for (const auto& [px, py] : {std::pair{12, -7}, std::pair{-150, 90}}) {
    PuntosOjo puntos{};
    for (int k = 1; k <= 9; ++k) puntos[k] = {px * kTwipsPorPixel, py * kTwipsPorPixel, {}, {}};
    ConvierteDioptrias(puntos, 9, *g, u'.');
    const double dpH = 100 * (px * cmAncho / s.anchoPx) / s.distancia;
    const double dpV = 100 * (py * cmAlto / s.altoPx) / s.distancia;
    const double margen = std::abs(dpH) > 9 || std::abs(dpV) > 9 ? 0.05 : 0.005;
    EXPECT_NEAR(puntos[5].h.toDouble(), dpH, margen + 1e-9) << puntos[5].h.toStdString();
    EXPECT_NEAR(puntos[5].v.toDouble(), dpV, margen + 1e-9) << puntos[5].v.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, GeometriaEnPantalla,
                         ::testing::Values(Pantalla{1920, 1080, 53.1, 29.9, false, 100},
                                           Pantalla{1024, 768, 13.4, 10.05, true, 250},
                                           Pantalla{2560, 1440, 59.7, 33.6, false, 40},
                                           Pantalla{1280, 1024, 37.6, 30.1, false, 600}));

TEST(GeometriaHess, DosCentimetrosACienCentimetrosSonDosDioptrias) {
  const double W = 28800, H = 16200;
  const auto g = CalculaGeometria(W, H, 50, 28.125, false, {100, 3, 2, 85, 80});
  ASSERT_TRUE(g);
  PuntosOjo p{};
  p[1].dx = 20 * W / 500;  // 2 cm on a 50 cm screen
  ConvierteDioptrias(p, 1, *g, u'.');
  EXPECT_EQ(p[1].h, QStringLiteral("2.00"));
  EXPECT_EQ(p[1].v, QStringLiteral("0.00"));
  EXPECT_FALSE(CalculaGeometria(W, H, 0, 28, false, {100, 3, 2, 85, 80}));
  EXPECT_FALSE(CalculaGeometria(W, H, 50, 28, false, {0, 3, 2, 85, 80}));
}

TEST(GeometriaHess, NueveDioptriasGuardanDosDecimalesYMasPasanTodoAUno) {
  Geometria g;
  g.dpPorTwipH = g.dpPorTwipV = 0.01;
  PuntosOjo p{};
  p[1].dx = 900;
  p[2].dy = -123;
  ConvierteDioptrias(p, 2, g, u',');
  EXPECT_EQ(p[1].h, QStringLiteral("9,00"));
  EXPECT_EQ(p[2].v, QStringLiteral("-1,23"));
  p[3].dx = 901;
  ConvierteDioptrias(p, 3, g, u'.');
  EXPECT_EQ(p[1].h, QStringLiteral("9.0"));
  EXPECT_EQ(p[2].v, QStringLiteral("-1.2"));
  EXPECT_EQ(p[3].h, QStringLiteral("9.0"));
  // Halves go to the even neighbour.
  p[1].dx = 112.5;
  ConvierteDioptrias(p, 1, g, u'.');
  EXPECT_EQ(p[1].h, QStringLiteral("1.12"));
}

TEST(GeometriaHess, ReglasDeColorYParpadeo) {
  struct Caso {
    int ojo, filtro, flash;
    bool enA, dianas, cruz;
  };
  for (const Caso c : {Caso{0, 0, 1, true, true, false}, Caso{1, 1, 2, true, false, true},
                       Caso{0, 1, 1, false, false, true}, Caso{1, 0, 3, false, true, true},
                       Caso{0, 0, 0, true, false, false}}) {
    EXPECT_EQ(DianasEnColorA(c.ojo, c.filtro), c.enA);
    const Parpadean p = ReglaParpadeo(c.flash, c.enA);
    EXPECT_EQ(p.dianas, c.dianas) << c.ojo << c.filtro << c.flash;
    EXPECT_EQ(p.cruz, c.cruz) << c.ojo << c.filtro << c.flash;
  }
}

TEST(GeometriaHess, ResumenConUnOjoYConLosDos) {
  std::array<PuntosOjo, 2> p{};
  EXPECT_EQ(Resumen(p, {"O.D.", "O.I."}, "Desviación"), QStringList{"Hess-Lancaster"});
  for (int k = 1; k <= 9; ++k) p[1][k] = {0, 0, QString::number(k) + ".00", "-" + QString::number(k) + ".5"};
  QStringList r = Resumen(p, {"O.D.", "O.I."}, "Desviación");
  ASSERT_EQ(r.size(), 5);
  EXPECT_EQ(r[1], QStringLiteral("O.I.  Desviación"));
  EXPECT_EQ(r[2], QStringLiteral("    1.00    2.00    3.00") + QStringLiteral("     ") + QStringLiteral("    -1.5    -2.5    -3.5"));
  p[0] = p[1];
  r = Resumen(p, {"O.D.", "O.I."}, "Desviación");
  ASSERT_EQ(r.size(), 9);
  EXPECT_EQ(r[1], QStringLiteral("O.D.  Desviación"));
  EXPECT_EQ(r[5], QStringLiteral("O.I.  Desviación"));
}

TEST(GeometriaHess, ValoresDelPanelYFactoresDeUnFicheroViejo) {
  Geometria g;
  g.twipsPorMmH = g.twipsPorMmV = 57;
  EXPECT_EQ(TextoMmV(150, g, u'.'), QStringLiteral("-2.6"));
  EXPECT_EQ(TextoDioptrias(QStringLiteral("12.3"), u'.'), QStringLiteral("12.30"));
  EXPECT_EQ(TextoDioptrias(QString(), u'.'), QString());
  const Factores f = FactoresViejo(34, false, 19200, 14400);
  EXPECT_NEAR(f.f, 200.0 * 24000 / 340 / 19200, 1e-9);
  EXPECT_EQ(std::nearbyint(100 * f.f), 74);
  EXPECT_EQ(f.g * std::nearbyint(50 * f.f), 74);
}

TEST(GeometriaHess, ElGraficoPintaLosPuntosEnAzulSobreLaRejilla) {
  PuntosOjo p{};
  DatosGrafico d;
  d.anchoVentanaTw = 28800;
  d.altoVentanaTw = 16200;
  d.puntos = &p;
  const QImage img = DibujaGrafico({320, 180}, 1, d);
  // Target 5 at the box's centre: the blue path over it.
  const QColor c = img.pixelColor(160, 90);
  EXPECT_GT(c.blue(), 200);
  EXPECT_LT(c.red(), 100);
}

// With the widest target spacing the grid reaches the box's corner where
// the eye's caption stands: the caption moves clear of every grid line.
TEST(GeometriaHess, ElTituloDelOjoNoLoCruzaLaRejilla) {
  for (const double espaciado : {20.0, 95.0}) {
    SCOPED_TRACE(espaciado);
    DatosGrafico d;
    d.anchoVentanaTw = 28800;
    d.altoVentanaTw = 16200;
    d.horizontal = espaciado;
    d.vertical = espaciado;
    const QImage rejilla = DibujaGrafico({320, 180}, 1, d);
    d.titulo = QStringLiteral("O.I.");
    const QImage con = DibujaGrafico({320, 180}, 1, d);
    // Where the caption's letters are drawn, the grid alone is white.
    int letras = 0, cruces = 0;
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 320; ++x) {
        if (con.pixelColor(x, y) == rejilla.pixelColor(x, y)) continue;
        ++letras;
        cruces += rejilla.pixelColor(x, y) != QColor(Qt::white);
      }
    EXPECT_GT(letras, 20);
    EXPECT_EQ(cruces, 0);
  }
}

}  // namespace
}  // namespace zev::hess
