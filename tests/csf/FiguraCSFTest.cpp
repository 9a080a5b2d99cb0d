// The grating patch drawn offscreen and measured pixel by pixel over a
// table of screens, distances, frequencies, contrasts and orientations:
// every pixel of the full-contrast disc against the grating computed here
// from the screen size and the distance, the patch's width against its
// side, the background outside it, and the period and contrast read off
// the centre row.

#include "FiguraCSF.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zev::csf {
namespace {

struct Caso {
  double anchoPantallaMm;
  int anchoVentanaPx;
  double distanciaCm;
  double frecuencia;
  double contraste;
  int fondo;
  double ladoMm;
  double difuminado;
};

// A screen width, the window's pixel count, and the grating.
const std::vector<Caso> kCasos = {
    {520, 1920, 300, 6, 16, 180, 100, 30},   {520, 1920, 400, 6, 25, 180, 100, 30},
    {340, 1024, 40, 1.5, 10, 128, 100, 30},  {600, 2560, 1000, 18, 2.5, 180, 150, 30},
    {1020, 1920, 300, 12, 60, 200, 80, 0},   // the bright bars clipped at 255
    {520, 1920, 200, 3, 0.3, 180, 120, 50},  // below 0.4 %: no faded band
};

constexpr double kTwipsPorPixel = 15;

struct Dibujo {
  QImage imagen;
  double mmPorPixel = 0;
  double mmPorGrado = 0;
  RadiosFigura radios;
};

Dibujo Dibuja(const Caso& c, Orientacion o) {
  Dibujo d;
  d.mmPorPixel = c.anchoPantallaMm / c.anchoVentanaPx;
  const double mmPorTwip = c.anchoPantallaMm / (c.anchoVentanaPx * kTwipsPorPixel);
  const TamanoFigura t = DimensionaFigura(c.ladoMm, mmPorTwip, 1, 1, kTwipsPorPixel);
  d.imagen = QImage(t.anchoPixeles, t.altoPixeles, QImage::Format_RGB32);
  d.mmPorGrado = MmPorGrado(c.distanciaCm);
  Figura f;
  f.frecuencia = c.frecuencia;
  f.contraste = c.contraste;
  f.fondo = c.fondo;
  f.difuminado = c.difuminado;
  f.orientacion = o;
  f.ciclosPorPixel = CiclosPorPixel(c.frecuencia, d.mmPorPixel, d.mmPorGrado, 1);
  DibujaFigura(d.imagen, f);
  d.radios = RadiosDe(t.anchoPixeles, c.contraste, c.difuminado);
  return d;
}

int Gris(const QImage& img, int x, int y) { return qRed(img.pixel(x, y)); }

TEST(FiguraCSF, CadaPixelEsLaRedDeLaPantallaYLaDistancia) {
  for (const Caso& c : kCasos)
    for (Orientacion o : {Orientacion::Izquierda, Orientacion::Vertical, Orientacion::Derecha}) {
      const Dibujo d = Dibuja(c, o);
      const QImage& img = d.imagen;
      const int W = img.width();
      // The patch is its side, within one pixel.
      EXPECT_NEAR(W, c.ladoMm / d.mmPorPixel, 1.0) << c.anchoPantallaMm << " " << c.ladoMm;
      // Degrees along the grating per pixel, from the tangent of one degree.
      const double mmPorGrado = c.distanciaCm * 10 * std::tan(std::numbers::pi / 180);
      const double tilt = o == Orientacion::Vertical ? 0 : (o == Orientacion::Izquierda ? 15.0 : -15.0);
      const double s = std::sin(tilt * std::numbers::pi / 180), co = std::cos(tilt * std::numbers::pi / 180);
      const int cx = W / 2, cy = img.height() / 2;
      const double R = W / 2.0;
      int fuera = 0, dentro = 0, mal = 0;
      for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < W; ++px) {
          const double x = px - cx, y = cy - py;
          const double r = std::hypot(x, y);
          const int g = Gris(img, px, py);
          ASSERT_EQ(qRed(img.pixel(px, py)), qBlue(img.pixel(px, py)));
          if (r > R + 1.5) {
            ++fuera;
            if (g != c.fondo) ++mal;
          } else if (r < d.radios.Ri - 1) {
            ++dentro;
            const double theta = (x * co + y * s) * d.mmPorPixel / mmPorGrado;
            const double esperado = std::clamp(
                c.fondo + c.contraste * c.fondo / 100 * std::cos(2 * std::numbers::pi * c.frecuencia * theta), 0.0, 255.0);
            if (std::abs(g - esperado) > 1.0) ++mal;
          }
        }
      EXPECT_GT(dentro, 1000);
      EXPECT_EQ(mal, 0) << "screen " << c.anchoPantallaMm << " at " << c.distanciaCm << " cm, F " << c.frecuencia
                        << " C " << c.contraste << " orientation " << static_cast<int>(o) << " (" << fuera
                        << " outside, " << dentro << " inside)";
    }
}

// On the centre row of the vertical grating: the upward crossings of the
// background level are one period apart, and half the spread of the
// levels is the contrast.
TEST(FiguraCSF, ElPeriodoYElContrasteSeMidenEnLaFilaCentral) {
  for (const Caso& c : kCasos) {
    if (c.contraste < 1 || c.contraste * c.fondo / 100 + c.fondo > 255) continue;
    const Dibujo d = Dibuja(c, Orientacion::Vertical);
    const QImage& img = d.imagen;
    const int cy = img.height() / 2, cx = img.width() / 2;
    const int desde = cx - d.radios.Ri + 2, hasta = cx + d.radios.Ri - 2;
    std::vector<double> subidas;
    int minimo = 255, maximo = 0;
    for (int x = desde; x < hasta; ++x) {
      const int a = Gris(img, x, cy), b = Gris(img, x + 1, cy);
      minimo = std::min(minimo, a);
      maximo = std::max(maximo, a);
      if (a < c.fondo && b >= c.fondo) subidas.push_back(x + double(c.fondo - a) / (b - a));
    }
    const double periodoMm = d.mmPorGrado / c.frecuencia;
    if (subidas.size() >= 3) {
      const double periodo = (subidas.back() - subidas.front()) / (subidas.size() - 1);
      EXPECT_NEAR(periodo * d.mmPorPixel, periodoMm, 0.6 * d.mmPorPixel) << c.distanciaCm << " " << c.frecuencia;
    }
    if (periodoMm / d.mmPorPixel > 8) {
      EXPECT_NEAR((maximo - minimo) / 2.0 / c.fondo * 100, c.contraste, 100.0 / c.fondo) << c.contraste;
    }
  }
}

// At 400 cm a 6 cycles-per-degree grating has a period of 11.6 mm, what
// the operator measures with a ruler on the calibration panel.
TEST(FiguraCSF, A400cmSeisCiclosPorGradoSon116mm) {
  EXPECT_NEAR(MmPorGrado(400) / 6, 11.6, 0.05);
  EXPECT_NEAR(MmPorGrado(300), 52.365, 0.001);
  EXPECT_NEAR(100 / MmPorGrado(300), 1.91, 0.005);
}

TEST(FiguraCSF, RadiosDeLaBandaDifuminada) {
  // 30 % of R = 66.5: a disc of 47 and a band of 20.
  const RadiosFigura r = RadiosDe(133, 16, 30);
  EXPECT_EQ(r.m, 66);
  EXPECT_EQ(r.Ri, 47);
  EXPECT_EQ(r.o, 20);
  // No band at 0 % edge or below 0.4 % contrast: the disc reaches R.
  EXPECT_EQ(RadiosDe(133, 16, 0).Ri, 66);
  EXPECT_EQ(RadiosDe(134, 0.3, 30).Ri, 67);
  // A band of width 0 leaves no pixel undrawn and divides by nothing.
  QImage img(135, 135, QImage::Format_RGB32);
  Figura f;
  f.difuminado = 0.74;
  f.orientacion = Orientacion::Izquierda;
  f.ciclosPorPixel = 0.05;
  DibujaFigura(img, f);
  for (int x = 0; x < img.width(); ++x) ASSERT_LE(std::abs(Gris(img, x, 67) - 180), 29) << x;
}

TEST(FiguraCSF, ElAnchoSeCortaAPixelesEnterosYUnFactorNuloNoDimensiona) {
  // 100 mm at 0.05 mm per twip: 2000 twips, 133 whole pixels of 15.
  const TamanoFigura t = DimensionaFigura(100, 0.05, 1, 1, 15);
  EXPECT_EQ(t.anchoPixeles, 133);
  EXPECT_EQ(t.anchoTwips, 1995);
  EXPECT_EQ(t.altoPixeles, 133);
  EXPECT_EQ(DimensionaFigura(100, 0.05, 1.1, 1, 15).anchoPixeles, 146);
  for (const auto& [escala, x, xy] : {std::tuple{0.0, 1.0, 1.0}, std::tuple{0.05, 0.0, 1.0}, std::tuple{0.05, 1.0, 0.0}})
    EXPECT_EQ(DimensionaFigura(100, escala, x, xy, 15).anchoPixeles, 0);
}

TEST(FiguraCSF, LaTiraDeDoceCiclosPorGrado) {
  const double k = CiclosPorPixel(12, 0.25, MmPorGrado(300), 1);
  const std::vector<int> niveles = NivelesTira(200, 180, k);
  ASSERT_EQ(niveles.size(), 200u);
  EXPECT_EQ(niveles[0], 198);
  EXPECT_EQ(*std::max_element(niveles.begin(), niveles.end()), 198);
  EXPECT_EQ(*std::min_element(niveles.begin(), niveles.end()), 162);
}

}  // namespace
}  // namespace zev::csf
