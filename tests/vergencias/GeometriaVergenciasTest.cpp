// The targets at their true separation: the dioptres of a twip from the
// screen and distance, the places about the centre, their size and
// separation measured in the drawn pixels, the OR of an overlap, the step
// grid and the motion by the time elapsed on the clock.

#include "GeometriaVergencias.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace zev::vergencias {
namespace {

constexpr double kTwipsPorPixel = 15;

TEST(GeometriaVergencias, DioptriasDeUnTwip) {
  // 48 cm across 19200 twips at 250 cm: a thousandth of a dioptre.
  EXPECT_NEAR(*DioptriasTwip(48, false, 19200, 250), 0.001, 1e-15);
  EXPECT_NEAR(*DioptriasTwip(48 / 2.54, true, 19200, 250), 0.001, 1e-12);
  EXPECT_FALSE(DioptriasTwip(0, false, 19200, 250));
  EXPECT_FALSE(DioptriasTwip(48, false, 19200, 0));
}

TEST(GeometriaVergencias, LugaresDeLosBlancos) {
  // The centre stands half a target size left of and above the middle.
  EXPECT_EQ(CentroBlancos(19200, 10800, 307.2), QPointF(9446, 5246));
  const QPointF c(1000, 800);
  const PosicionesBlancos h = ColocaBlancos(c, 50, 0);
  EXPECT_EQ(h.verde, QPointF(950, 800));
  EXPECT_EQ(h.rojo, QPointF(1050, 800));
  // Vertical: as d grows the green target goes down and the red one up.
  const PosicionesBlancos v = ColocaBlancos(c, 50, 1);
  EXPECT_EQ(v.verde, QPointF(1000, 850));
  EXPECT_EQ(v.rojo, QPointF(1000, 750));
}

// The run of pixels of one colour through a point along a row.
int Tramo(const QImage& img, QPoint p, QRgb color) {
  while (img.rect().contains(p - QPoint(1, 0)) && img.pixel(p - QPoint(1, 0)) == color) p.rx() -= 1;
  int n = 0;
  while (img.rect().contains(p) && img.pixel(p) == color) p.rx() += 1, ++n;
  return n;
}

// Square targets on two screens at two distances: each is its thousandths
// of the screen's width across, and a displacement of a given number of
// prism dioptres puts their centres that far apart, within a pixel.
TEST(GeometriaVergencias, TamanoYSeparacionEnLosPixeles) {
  struct Caso {
    int pixeles;
    double anchoCm;
    double distanciaCm;
    double tamano;
    double dioptrias;
  };
  for (const Caso& c : {Caso{1920, 48, 250, 16, 4}, Caso{1280, 30, 100, 30, 10}}) {
    SCOPED_TRACE(c.pixeles);
    const double W = c.pixeles * kTwipsPorPixel, H = 0.5 * W;
    const double k = *DioptriasTwip(c.anchoCm, false, W, c.distanciaCm);
    VistaBlancos v;
    v.fondo = QColor(30, 30, 30);
    v.verde = QColor(0, 80, 80);
    v.rojo = QColor(140, 26, 26);
    v.tipo = TipoBlanco::Cuadrado;
    v.s = MedioTamano(c.tamano, W);
    // The separation between the targets is 2 d.
    const double d = c.dioptrias / (2 * k);
    const QPointF centro = CentroBlancos(W, H, v.s);
    QImage img(c.pixeles, c.pixeles / 2, QImage::Format_RGB32);
    DibujaBlancos(img, kTwipsPorPixel, ColocaBlancos(centro, d, 0), v);
    const QPoint verde((centro.x() - d) / kTwipsPorPixel, centro.y() / kTwipsPorPixel);
    const QPoint rojo((centro.x() + d) / kTwipsPorPixel, centro.y() / kTwipsPorPixel);
    // Each target's colour is OR-ed into the background's.
    const QRgb enVerde = v.fondo.rgb() | v.verde.rgb(), enRojo = v.fondo.rgb() | v.rojo.rgb();
    const int anchoVerde = Tramo(img, verde, enVerde);
    const double mmPorPixel = c.anchoCm * 10 / c.pixeles;
    EXPECT_NEAR(anchoVerde * mmPorPixel, 2 * c.tamano / 1000 * c.anchoCm * 10, mmPorPixel);
    EXPECT_EQ(Tramo(img, rojo, enRojo), anchoVerde);
    // The centres' distance in cm at the distance gives the dioptres.
    int izquierdaV = verde.x(), izquierdaR = rojo.x();
    while (img.pixel(izquierdaV - 1, verde.y()) == enVerde) --izquierdaV;
    while (img.pixel(izquierdaR - 1, rojo.y()) != v.fondo.rgb()) --izquierdaR;
    const double cm = (izquierdaR - izquierdaV) * mmPorPixel / 10;
    EXPECT_NEAR(100 * cm / c.distanciaCm, c.dioptrias, 100 * mmPorPixel / 10 / c.distanciaCm);
  }
}

// Where the targets overlap each pixel is the OR of both colours, every
// shape drawn without smoothing.
TEST(GeometriaVergencias, ElSolapeEsElOrDeLosColores) {
  VistaBlancos v;
  v.fondo = QColor(30, 30, 30);
  v.verde = QColor(0, 80, 80);
  v.rojo = QColor(140, 26, 26);
  v.s = 600;
  const QRgb suma = qRgb(30 | 0 | 140, 30 | 80 | 26, 30 | 80 | 26);
  for (const TipoBlanco t : {TipoBlanco::Cuadrado, TipoBlanco::Circulo, TipoBlanco::LetraE}) {
    SCOPED_TRACE(static_cast<int>(t));
    v.tipo = t;
    v.grosor = 5;
    QImage img(200, 200, QImage::Format_RGB32);
    const QPointF c(1500, 1500);
    DibujaBlancos(img, kTwipsPorPixel, ColocaBlancos(c, 30, 0), v);
    int solapes = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        EXPECT_TRUE(p == v.fondo.rgb() || p == qRgb(30 | 0, 30 | 80, 30 | 80) || p == qRgb(30 | 140, 30 | 26, 30 | 26) ||
                    p == suma)
            << x << "," << y;
        if (p == suma) ++solapes;
      }
    EXPECT_GT(solapes, 0);
  }
  // A flash leaves the dark target out.
  v.tipo = TipoBlanco::Cuadrado;
  v.rojoEncendido = false;
  QImage img(200, 200, QImage::Format_RGB32);
  DibujaBlancos(img, kTwipsPorPixel, ColocaBlancos({1500, 1500}, 30, 0), v);
  EXPECT_EQ(img.pixel(100, 100), qRgb(30 | 0, 30 | 80, 30 | 80));
}

TEST(GeometriaVergencias, RejillaDelPasoDeTeclado) {
  struct Caso {
    double d;
    int k;
    double destino;
  };
  // The nearest point of the half-step grid, halves to even, then one
  // half-step further.
  for (const Caso& c : {Caso{0, 1, 500}, Caso{0, -1, -500}, Caso{730, 1, 1000}, Caso{750, 1, 1500},
                        Caso{1250, -1, 500}, Caso{-260, 1, 0}})
    EXPECT_DOUBLE_EQ(DestinoPaso(c.d, 500, c.k), c.destino) << c.d << " " << c.k;
  // A step of 1 dioptre is two half-steps: the legend counts whole steps.
  EXPECT_DOUBLE_EQ(LeyendaPaso(500, 500, 1, 1), 1);
  EXPECT_DOUBLE_EQ(LeyendaPaso(0, 500, 1, 1), 0);
  EXPECT_DOUBLE_EQ(LeyendaPaso(1000, 500, -1, 0.5), -1);
}

TEST(GeometriaVergencias, LasMarcasLeenLaSeparacion) {
  // 2 d k in prism dioptres, to one decimal in automatic mode.
  EXPECT_DOUBLE_EQ(MarcaAutomatica(5100, 0.001, -1), -10.2);
  EXPECT_DOUBLE_EQ(MarcaAutomatica(-5100, 0.001, -1), 10.2);
  EXPECT_DOUBLE_EQ(MarcaAutomatica(25, 0.001, 1), 0);  // 0.05: half to even
  EXPECT_DOUBLE_EQ(MarcaManual(5123, 0.001, 1), 10.246);
}

// Irregular ticks: the displacement is the speed times the time elapsed,
// within a twip, whatever the ticks' count.
TEST(GeometriaVergencias, ElMovimientoSigueAlReloj) {
  Movimiento m;
  m.FijaVelocidad(100);
  m.FijaSentido(-1);
  int64_t t = 5'000'000'000;
  m.Arranca(t);
  for (const int ms : {13, 71, 50, 3, 190, 49, 51, 400, 1}) {
    t += ms * 1'000'000LL;
    m.Avanza(t);
  }
  EXPECT_NEAR(m.desplazamiento(), -100 * 0.828, 1e-9);
  EXPECT_NEAR(m.Separacion(), -82.8, 1);
  // The reversal one second after a moment takes effect at that moment,
  // however the ticks fall about it.
  Movimiento r;
  r.FijaVelocidad(100);
  r.FijaSentido(1);
  r.Arranca(0);
  r.ProgramaCambio(1'000'000'000, -1);
  r.Avanza(700'000'000);
  EXPECT_TRUE(r.cambioPendiente());
  r.Avanza(1'300'000'000);
  EXPECT_FALSE(r.cambioPendiente());
  EXPECT_NEAR(r.desplazamiento(), 100 * 1.0 - 100 * 0.3, 1e-9);
  EXPECT_EQ(r.sentido(), -1);
}

TEST(GeometriaVergencias, UnPasoLlegaALaRejilla) {
  Movimiento m;
  m.FijaVelocidad(100);
  m.FijaDesplazamiento(120);
  m.IniciaPaso(0, DestinoPaso(120, 500, 1), 1);
  int64_t t = 0;
  int ticks = 0;
  while (!m.AvanzaPaso(t += 37'000'000)) ++ticks;
  EXPECT_DOUBLE_EQ(m.desplazamiento(), 500);
  EXPECT_FALSE(m.pasoEnCurso());
  // 380 twips at 100 twips a second: 3.8 s of 37 ms ticks.
  EXPECT_EQ(ticks, 102);
}

}  // namespace
}  // namespace zev::vergencias
