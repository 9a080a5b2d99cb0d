/*
 * Paints a printer on a transparent square, every measure scaled from lado.
 */
#include "IconoImpresora.h"

#include <QPainter>

namespace zev {

QPixmap DibujaIconoImpresora(int lado) {
  QPixmap icono(lado, lado);
  icono.fill(Qt::transparent);
  QPainter p(&icono);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), lado / 24.0 + 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(lado * 0.28, lado * 0.08, lado * 0.44, lado * 0.34));
  p.setBrush(QColor(150, 160, 175));
  // Painted after the top sheet to hide its lower edge (0.38 to 0.42); the front sheet comes last,
  // over the body.
  p.drawRoundedRect(QRectF(lado * 0.08, lado * 0.38, lado * 0.84, lado * 0.36), lado * 0.06, lado * 0.06);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(lado * 0.28, lado * 0.62, lado * 0.44, lado * 0.3));
  return icono;
}

}  // namespace zev
