/*
 * Paints a sample of a colour mode into one image through a single QPainter. DibujaMuestra fills
 * the background, sets composition mode and font, then hands the painter to helpers that choose
 * their own pens but keep that mode and font. Rows, arrows and discs are placed by fractions of
 * the image size, while the ruler's squares follow the pixels per millimetre.
 */
#include "MuestraColores.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zev {
namespace {

// A row of five characters in their frame, centred across the field.
void DibujaFila(QPainter& p, const DatosMuestra& d, double W, double arriba, const QString& textos,
                double celdaAncho, double celdaAlto, const QColor& colorTexto) {
  const double s = d.espaciadoPixeles;
  const double v = 5 * celdaAncho + 4 * s;
  const double x0 = (W - v) / 2;
  p.setPen(QPen(d.segundo, 3));
  p.setBrush(Qt::NoBrush);
  // The frame's margins are 120 and 80 twips, 8 and about 5 pixels at 96 dpi.
  p.drawRect(QRectF(x0 - 8, arriba - 5, v + 16, celdaAlto + 10));
  p.setPen(colorTexto);
  for (int k = 0; k < 5; ++k)
    p.drawText(QRectF(x0 + k * (celdaAncho + s), arriba, celdaAncho, celdaAlto), Qt::AlignCenter, textos.mid(k, 1));
}

// Lengths are in tenths of the width, vertical ones too, so the shapes keep their proportions in
// any image. Both arrow tips stop half a unit short of the cross: 5.5 against its left end at 6,
// and 1.5 below the centre against its lower end at 1.
void DibujaFlechas(QPainter& p, const DatosMuestra& d, double W, double H) {
  const double u = W / 10;
  const double m = H / 2;
  p.setPen(QPen(d.segundo, 3));
  p.drawLine(QPointF(6 * u, m), QPointF(8 * u, m));
  p.drawLine(QPointF(7 * u, m - u), QPointF(7 * u, m + u));
  p.setPen(QPen(d.primero, 3));
  p.drawLine(QPointF(3 * u, m), QPointF(5.5 * u, m));
  p.drawLine(QPointF(5.5 * u, m), QPointF(4.7 * u, m - 0.4 * u));
  p.drawLine(QPointF(5.5 * u, m), QPointF(4.7 * u, m + 0.4 * u));
  p.drawLine(QPointF(7 * u, m + 4 * u), QPointF(7 * u, m + 1.5 * u));
  p.drawLine(QPointF(7 * u, m + 1.5 * u), QPointF(6.6 * u, m + 2.3 * u));
  p.drawLine(QPointF(7 * u, m + 1.5 * u), QPointF(7.4 * u, m + 2.3 * u));
}

void DibujaRegla(QPainter& p, const DatosMuestra& d, double W, double H) {
  const double cuadro = 10 * d.pixelesPorMmX;
  const double alto = 10 * d.pixelesPorMmY;
  const int n = CuadrosRegla(W, cuadro);
  const double a = (W - n * cuadro) / 2;
  const double y = 0.9 * H;
  p.setPen(QPen(d.segundo, 3));
  p.drawLine(QPointF(a, y), QPointF(a + n * cuadro, y));
  p.drawLine(QPointF(a, y + alto), QPointF(a + n * cuadro, y + alto));
  for (int j = 0; j <= n; ++j) p.drawLine(QPointF(a + j * cuadro, y), QPointF(a + j * cuadro, y + alto));
}

}  // namespace

// An exact fit counts: with squares of 40 pixels, a width of 700 rejects 20 (800) and gives 15
// (600).
int CuadrosRegla(double anchoCampo, double cuadro) {
  int n = 20;
  while (n > 0 && anchoCampo - n * cuadro < 0) n -= 5;
  return n;
}

QImage DibujaMuestra(QSize tamano, const DatosMuestra& d) {
  QImage imagen(tamano, QImage::Format_RGB32);
  imagen.fill(d.fondo);
  if (tamano.isEmpty()) return imagen;
  QPainter p(&imagen);
  // Set after the fill, so the background is copied and only the shapes are ORed: pure red over
  // pure green gives yellow.
  if (d.mezcla == Mezcla::Suma) p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  const double W = tamano.width();
  const double H = tamano.height();
  p.setFont(d.fuente);
  const QFontMetricsF m(d.fuente);
  const double anchoCinco = m.horizontalAdvance(u'5');
  const double altoCinco = m.height();
  // Subtracting the height puts the bottom of the character cells at a sixth of the image, and at
  // a third for the letters.
  DibujaFila(p, d, W, H / 6 - altoCinco, QStringLiteral("85093"), anchoCinco, altoCinco, d.primero);
  DibujaFila(p, d, W, H / 3 - altoCinco, QStringLiteral("ajmhe"), m.horizontalAdvance(u'M'), m.height(),
             d.anaglifo ? d.segundo : d.primero);
  DibujaFlechas(p, d, W, H);
  p.setPen(Qt::NoPen);
  // The centres are also 0.15 W apart, so each disc's edge passes through the other's centre.
  const double r = 0.15 * W;
  p.setBrush(d.primero);
  p.drawEllipse(QPointF(0.32 * W, 0.7 * H), r, r);
  p.setBrush(d.segundo);
  p.drawEllipse(QPointF(0.47 * W, 0.7 * H), r, r);
  p.setBrush(Qt::NoBrush);
  DibujaRegla(p, d, W, H);
  return imagen;
}

}  // namespace zev
