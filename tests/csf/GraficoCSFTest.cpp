// The sensitivity graph drawn into a picture: the axes' ends, the band
// filled between the norms and nowhere else, one eye alone, and black
// curves with their line styles when colours are off.

#include "GraficoCSF.h"

#include "TablasCSF.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev::csf {
namespace {

DatosGraficoCSF Ejemplo() {
  const TablasCSF t = TablasDefecto();
  DatosGraficoCSF d;
  for (int i = 1; i <= kPruebas; ++i) {
    d.frecuenciasPrueba[i] = t.frecuenciasPrueba[i];
    d.superior[i] = t.norma(i, FilaNorma::Superior).sensibilidad;
    d.inferior[i] = t.norma(i, FilaNorma::Inferior).sensibilidad;
  }
  d.filas = {{1.5f, {150, 20, 0}}, {3, {210, 0, 0}}, {6, {250, 30, 0}}, {12, {150, 0, 0}}, {18, {100, 10, 0}}};
  d.fecha = QStringLiteral("2026-01-02");
  d.textos = {"Sensibilidad al contraste", "Frecuencia", "Sensibilidad", "Contraste %", "Sensibilidad", "Frecuencia",
              {"O.D.", "O.I.", "A.O."}};
  return d;
}

int Cuenta(const QImage& img, const QColor& c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
  return n;
}

TEST(GraficoCSF, EscalasYBandaRellenaEntreLasNormas) {
  EXPECT_DOUBLE_EQ(XFrecuencia(1), 0);
  EXPECT_DOUBLE_EQ(XFrecuencia(25), 500);
  EXPECT_NEAR(XFrecuencia(0.5), -107.7, 0.1);
  EXPECT_DOUBLE_EQ(YSensibilidad(2), 0);
  EXPECT_NEAR(YSensibilidad(300), 1000, 1e-9);
  QImage img(600, 900, QImage::Format_RGB32);
  const DatosGraficoCSF d = Ejemplo();
  DibujaGraficoCSF(img, d);
  const auto punto = [&](double f, double s) {
    return PuntoGrafico(img.size(), false, XFrecuencia(f), YSensibilidad(s)).toPoint();
  };
  // Inside the band at 3 and at 12 cycles per degree, off the grid lines.
  EXPECT_EQ(img.pixelColor(punto(3, 120) + QPoint(6, 0)), kColorBanda);
  EXPECT_EQ(img.pixelColor(punto(12, 50) + QPoint(6, 0)), kColorBanda);
  // Above and below it, white.
  EXPECT_EQ(img.pixelColor(punto(3, 280) + QPoint(6, 0)), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(punto(12, 12) + QPoint(6, 0)), QColor(Qt::white));
  EXPECT_GT(Cuenta(img, QColor(0, 0, 255)), 100);
  EXPECT_GT(Cuenta(img, QColor(0, 200, 0)), 50);
}

TEST(GraficoCSF, UnOjoSoloYSinColores) {
  QImage img(600, 900, QImage::Format_RGB32);
  DatosGraficoCSF d = Ejemplo();
  d.ojos = 1;
  DibujaGraficoCSF(img, d);
  EXPECT_EQ(Cuenta(img, QColor(0, 0, 255)), 0);
  EXPECT_GT(Cuenta(img, QColor(0, 200, 0)), 50);
  d.ojos = kTodosLosOjos;
  d.color = false;
  DibujaGraficoCSF(img, d);
  EXPECT_EQ(Cuenta(img, QColor(0, 0, 255)), 0);
  EXPECT_EQ(Cuenta(img, QColor(0, 200, 0)), 0);
  // The O.D. curve dashed: along its segment from 3 to 6 cycles per degree
  // some columns hold no black.
  const auto punto = [&](double f, double s) {
    return PuntoGrafico(img.size(), false, XFrecuencia(f), YSensibilidad(s));
  };
  const QPointF a = punto(3, 210), b = punto(6, 250);
  int huecos = 0;
  for (int x = qRound(a.x()) + 3; x < qRound(b.x()) - 3; ++x) {
    const double y = a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    bool negro = false;
    for (int dy = -2; dy <= 2; ++dy) negro = negro || img.pixelColor(x, qRound(y) + dy) == QColor(Qt::black);
    huecos += !negro;
  }
  EXPECT_GT(huecos, 3);
}

}  // namespace
}  // namespace zev::csf
