// The 15 figures drawn offscreen at several sizes and pen widths and read
// back pixel by pixel: the outline passes through the shape's vertices,
// the fill never leaves the outline, and the centre is filled unless the
// outline covers it.

#include "DibujoForma.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zev::formas {
namespace {

constexpr double kTwipsPorPixel = 15;
const QColor kFondo(0, 0, 100);
const QColor kRelleno(255, 255, 128);
const QColor kBorde(0, 204, 102);

// The pixels a figure may cover: its inside and a band of `ancho` pixels
// along its outline, rasterised independently of the drawing under test.
QImage Permitido(int codigo, const Figura& f, const std::vector<QPoint>& v, QSize tamano, double ancho) {
  QImage mascara(tamano, QImage::Format_RGB32);
  mascara.fill(Qt::black);
  QPainter p(&mascara);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::white, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  if (codigo == 0) {
    // The ellipse grown by half the band on each axis holds its outline of
    // that width (Qt's stroker is not used here: at pens far wider than a
    // small ellipse it leaves holes of its own).
    p.setPen(Qt::NoPen);
    const double a = f.w / kTwipsPorPixel + ancho / 2 + 1;
    const double b = f.h / kTwipsPorPixel + ancho / 2 + 1;
    p.drawEllipse(QPointF(f.x, f.y) / kTwipsPorPixel, a, b);
  } else {
    QPolygonF poligono;
    for (const QPoint& q : v) poligono << QPointF(q) / kTwipsPorPixel;
    p.drawPolygon(poligono, Qt::WindingFill);
  }
  return mascara;
}

double DistanciaAElipse(const Figura& f, QPointF p) {
  double menor = 1e9;
  for (int i = 0; i < 2000; ++i) {
    const double t = i * 2 * M_PI / 2000;
    const QPointF q(f.x / kTwipsPorPixel + f.w / kTwipsPorPixel * std::cos(t),
                    f.y / kTwipsPorPixel + f.h / kTwipsPorPixel * std::sin(t));
    menor = std::min(menor, std::hypot(p.x() - q.x(), p.y() - q.y()));
  }
  return menor;
}

struct Caso {
  double w;
  double h;
};

TEST(DibujoForma, CadaFiguraPorPixeles) {
  const Caso casos[] = {{1500, 1500}, {3000, 1200}, {900, 2700}, {4200, 3000}, {150, 90}};
  for (int codigo = 0; codigo < kFormas; ++codigo)
    for (const Caso& c : casos)
      for (int grosor : {1, 2, 5, 13, 20, 50}) {
        SCOPED_TRACE(::testing::Message() << "forma " << codigo << " " << c.w << "x" << c.h << " pen " << grosor);
        QImage imagen(600, 460, QImage::Format_RGB32);
        imagen.fill(kFondo);
        const Figura f{4500, 3450, c.w, c.h, kBorde, kRelleno};
        DibujaForma(imagen, kTwipsPorPixel, f, codigo, {true, true, grosor});
        const auto v = VerticesForma(codigo, 4500, 3450, static_cast<int>(c.w), static_cast<int>(c.h));
        // The outline runs through every vertex (within a pixel for the
        // thinnest pen, which the rasteriser may place a pixel aside).
        for (const QPoint& q : v) {
          const int x = static_cast<int>(std::floor(q.x() / kTwipsPorPixel));
          const int y = static_cast<int>(std::floor(q.y() / kTwipsPorPixel));
          bool hay = false;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) hay = hay || imagen.pixelColor(x + dx, y + dy) == kBorde;
          EXPECT_TRUE(hay) << "vertex " << q.x() << "," << q.y();
        }
        // No fill outside the outline, and no ink beyond its pen.
        const QImage paraRelleno = Permitido(codigo, f, v, imagen.size(), 3);
        const QImage paraTinta = Permitido(codigo, f, v, imagen.size(), grosor + 4);
        int fuera = 0;
        for (int y = 0; y < imagen.height(); ++y) {
          const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
          const auto* relleno = reinterpret_cast<const QRgb*>(paraRelleno.constScanLine(y));
          const auto* tinta = reinterpret_cast<const QRgb*>(paraTinta.constScanLine(y));
          for (int x = 0; x < imagen.width(); ++x) {
            if (fila[x] == kFondo.rgb()) continue;
            bool permitido = fila[x] == kRelleno.rgb() ? qRed(relleno[x]) != 0 : qRed(tinta[x]) != 0;
            // Where an ellipse curves sharply its outline bulges past the
            // grown ellipse: the distance to the curve decides there.
            if (!permitido && codigo == 0 && fila[x] == kBorde.rgb())
              permitido = DistanciaAElipse(f, QPointF(x + 0.5, y + 0.5)) <= grosor / 2.0 + 1.5;
            if (!permitido && fuera++ < 3) ADD_FAILURE() << x << "," << y << " " << std::hex << fila[x];
          }
        }
        EXPECT_EQ(fuera, 0);
        const QColor centro = imagen.pixelColor(300, 230);
        if (centro != kBorde) {
          EXPECT_EQ(centro, kRelleno);
        }
      }
}

TEST(DibujoForma, VerticesDeLaTabla) {
  // Integer divisions of the rounded half-sizes, truncated.
  EXPECT_EQ(VerticesForma(7, 1000, 2000, 99, 51),
            (std::vector<QPoint>{{1000, 1949}, {1019, 1990}, {1099, 2000}, {1019, 2010},
                                 {1000, 2051}, {981, 2010}, {901, 2000}, {981, 1990}}));
  EXPECT_EQ(VerticesForma(2, 0, 0, 7, 4), (std::vector<QPoint>{{3, -4}, {7, 4}, {-7, 4}, {-3, -4}}));
  // The pentagon's factors in single precision: 1000 × 0.9510565 and
  // 1000 × 0.309017, rounded.
  const auto pentagono = VerticesForma(9, 0, 0, 1000, 1000);
  ASSERT_EQ(pentagono.size(), 5u);
  EXPECT_EQ(pentagono[1], QPoint(951, -309));
  EXPECT_EQ(pentagono[2], QPoint(588, 809));
  // The five-pointed star's inner point under the centre: h / 2.53.
  EXPECT_EQ(VerticesForma(11, 0, 0, 1000, 1000)[5], QPoint(0, 395));
  EXPECT_EQ(VerticesForma(14, 0, 0, 400, 400).size(), 12u);
  EXPECT_TRUE(VerticesForma(0, 0, 0, 10, 10).empty());
  EXPECT_TRUE(VerticesForma(15, 0, 0, 10, 10).empty());
}

TEST(DibujoForma, ElipseConSusSemiejes) {
  QImage imagen(400, 400, QImage::Format_RGB32);
  imagen.fill(kFondo);
  // Taller than wide: half-axes 60 and 150 pixels.
  DibujaForma(imagen, kTwipsPorPixel, {3000, 3000, 900, 2250, kBorde, kRelleno}, 0, {false, true, 1});
  EXPECT_EQ(imagen.pixelColor(200, 200), kRelleno);  // filled without the fill flag
  // The outline at 150 pixels above and 60 beside the centre.
  bool arriba = false;
  for (int y = 49; y <= 51; ++y) arriba = arriba || imagen.pixelColor(200, y) == kBorde;
  EXPECT_TRUE(arriba);
  EXPECT_EQ(imagen.pixelColor(200, 47), kFondo);
  EXPECT_EQ(imagen.pixelColor(137, 200), kFondo);
  EXPECT_EQ(imagen.pixelColor(145, 200), kRelleno);
  EXPECT_EQ(imagen.pixelColor(200, 340), kRelleno);
  EXPECT_EQ(imagen.pixelColor(200, 353), kFondo);
}

TEST(DibujoForma, SinBordeLaFiguraEsDeUnColorYElRellenoSePara) {
  QImage imagen(300, 300, QImage::Format_RGB32);
  imagen.fill(kFondo);
  DibujaForma(imagen, kTwipsPorPixel, {2250, 2250, 1500, 1500, kBorde, kRelleno}, 4, {true, false, 3});
  int borde = 0;
  int relleno = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) {
      const QColor c = imagen.pixelColor(x, y);
      borde += c == kBorde;
      relleno += c == kRelleno;
      // The rhombus |dx| + |dy| ≤ 100 pixels around (150, 150), with its pen.
      if (c == kRelleno) {
        EXPECT_LE(std::abs(x + 0.5 - 150) + std::abs(y + 0.5 - 150), 104) << x << "," << y;
      }
    }
  EXPECT_EQ(borde, 0);
  EXPECT_GT(relleno, 15000);
}

TEST(DibujoForma, SinRellenoSoloElContorno) {
  QImage imagen(300, 300, QImage::Format_RGB32);
  imagen.fill(kFondo);
  DibujaForma(imagen, kTwipsPorPixel, {2250, 2250, 1500, 1500, kBorde, kRelleno}, 1, {false, true, 2});
  EXPECT_EQ(imagen.pixelColor(150, 150), kFondo);
  EXPECT_EQ(imagen.pixelColor(250, 150), kBorde);
}

}  // namespace
}  // namespace zev::formas
