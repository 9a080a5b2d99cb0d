// The shell's page print of a window picture, which keeps its proportions,
// and the flood fill of a picture in its two modes.

#include "AreaFill.h"
#include "ImprimeVentana.h"
#include "PdfPrueba.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

int Cuenta(const QImage& img, const QColor& c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == c.rgb();
  return n;
}

// A white picture with a black square outline (10..29) and a one-pixel
// diagonal from its top-left corner to its bottom-right inside it.
QImage Cuadro() {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int i = 10; i < 30; ++i) {
    img.setPixel(i, 10, qRgb(0, 0, 0));
    img.setPixel(i, 29, qRgb(0, 0, 0));
    img.setPixel(10, i, qRgb(0, 0, 0));
    img.setPixel(29, i, qRgb(0, 0, 0));
    img.setPixel(i, i, qRgb(0, 0, 0));
  }
  return img;
}

TEST(AreaFill, SuperficieLlenaSoloElAreaConectadaYUnaDiagonalLaCierra) {
  QImage img = Cuadro();
  ASSERT_TRUE(AreaFill(img, {25, 12}, QColor(255, 0, 0)));
  // The triangle above the diagonal: rows 11..28, x from y + 1 to 28.
  int esperados = 0;
  for (int y = 11; y <= 28; ++y) esperados += std::max(0, 28 - y);
  EXPECT_EQ(Cuenta(img, QColor(255, 0, 0)), esperados);
  EXPECT_EQ(img.pixel(12, 25), qRgb(255, 255, 255));  // below the diagonal
  EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));    // outside the square
}

TEST(AreaFill, BordeSeDetieneEnSuColorYNoEnOtrosParecidos) {
  // The band drawn in the fill colour and filled up to it, as the norm band
  // is; a line one unit away from the border colour does not stop it.
  const QColor banda(230, 230, 230);
  QImage img = Cuadro();
  QPainter p(&img);
  p.setPen(banda);
  p.drawRect(5, 5, 30, 30);
  p.setPen(QColor(229, 230, 230));
  p.drawLine(6, 20, 34, 20);
  p.end();
  ASSERT_TRUE(AreaFill(img, {7, 7}, banda, banda));
  EXPECT_EQ(img.pixel(20, 20), banda.rgb());  // the black lines gave way to the fill
  EXPECT_EQ(img.pixel(7, 33), banda.rgb());   // across the line one unit off
  EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
  // A seed on the border colour, or outside the picture, fills nothing.
  QImage otra = Cuadro();
  EXPECT_FALSE(AreaFill(otra, {10, 10}, QColor(255, 0, 0), QColor(0, 0, 0)));
  EXPECT_FALSE(AreaFill(otra, {40, 3}, QColor(255, 0, 0)));
  EXPECT_EQ(otra, Cuadro());
}

TEST(ImprimeVentana, AjusteALaPaginaConservaLaProporcion) {
  const struct {
    QSizeF ventana;
    double e;
    QSizeF escala;
    QRectF imagen;
  } casos[] = {
      {{2000, 500}, 1.5, {2000, 2000 / 1.5}, {0, (2000 / 1.5 - 500) / 2, 2000, 500}},
      {{1000, 1000}, 1.5, {1500, 1000}, {250, 0, 1000, 1000}},
      {{1500, 1000}, 1.5, {1500, 1000}, {0, 0, 1500, 1000}},
  };
  for (const auto& c : casos) {
    const AjustePagina a = AjustaAPagina(c.ventana, c.e);
    EXPECT_EQ(a.escala, c.escala);
    EXPECT_EQ(a.imagen, c.imagen);
  }
}

TEST(ImprimeVentana, ImprimeLaVentanaSinDeformarla) {
  prueba::ImpresoraPdf pdf(QStringLiteral("ventana.pdf"));
  QImage ventana(1000, 200, QImage::Format_RGB32);
  ventana.fill(Qt::black);
  const Resultado r = ImprimeVentana(ventana, Orientacion::Apaisada, QStringLiteral("window"));
  pdf.Retira();
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const QImage pagina = pdf.Pagina(30);
  ASSERT_FALSE(pagina.isNull());
  EXPECT_GT(pagina.width(), pagina.height());  // landscape
  QRect negro;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x)
      if (qGray(pagina.pixel(x, y)) < 60) negro |= QRect(x, y, 1, 1);
  ASSERT_FALSE(negro.isEmpty());
  EXPECT_NEAR(double(negro.width()) / negro.height(), 5.0, 0.3);
  EXPECT_NEAR(negro.center().y(), pagina.height() / 2.0, 3);
}

}  // namespace
}  // namespace zev
