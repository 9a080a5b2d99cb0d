/*
 * Paints the two instruction pictures in memory and returns them as images, leaving the saving to
 * the caller. The figures are tested with EnFigura, as the stimuli are, so both show the same
 * shapes.
 */
#include "AvisoEstereo.h"

#include "EstereogramasEstereo.h"

#include <QPainter>
#include <QPainterPath>

namespace zev::estereo {

QString NombreAviso(int k) { return QStringLiteral("AvisoEstereo%1.png").arg(k); }

QImage DibujaAvisoFiguras() {
  const int ancho = 4 * kCeldaAviso + 5 * kBordeAviso;
  const int alto = kCeldaAviso + 2 * kBordeAviso;
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(QColor(0, 0, 0));
  // Pixels run from 0 to 79, so the middle is 39.5 and the figures stay symmetrical.
  const double centro = (kCeldaAviso - 1) / 2.0;
  for (int f = 1; f <= 4; ++f) {
    // With cells of 80 and borders of 12, the cells start at 12, 104, 196 and 288.
    const int x0 = kBordeAviso + (f - 1) * (kCeldaAviso + kBordeAviso);
    for (int y = 0; y < kCeldaAviso; ++y)
      for (int x = 0; x < kCeldaAviso; ++x) {
        const bool dentro = EnFigura(f, x, y, centro, centro, 0.7 * kCeldaAviso);
        img.setPixel(x0 + x, kBordeAviso + y, dentro ? qRgb(255, 255, 255) : qRgb(60, 60, 60));
      }
  }
  return img;
}

QImage DibujaAvisoGafas() {
  QImage img(160, 72, QImage::Format_RGB32);
  img.fill(QColor(0, 0, 0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 200, 200), 5));
  // The bridge, then each lens in its frame: red left, cyan right.
  p.drawLine(QPointF(70, 32), QPointF(90, 32));
  // Only the brush changes; the grey pen stays for both frames.
  p.setBrush(QColor(220, 0, 0));
  p.drawRoundedRect(QRectF(6, 12, 64, 44), 14, 14);
  p.setBrush(QColor(0, 200, 200));
  p.drawRoundedRect(QRectF(90, 12, 64, 44), 14, 14);
  return img;
}

}  // namespace zev::estereo
