/*
 * Moves and turns the painter's origin, draws the text there and restores the painter's state.
 */
#include "ImprimeVertical.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zev {

void ImprimeVertical(QPainter& pintor, const QString& texto, QPointF posicion, double puntos, double anguloGrados) {
  if (!pintor.isActive()) return;
  pintor.save();
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(puntos > 0 ? puntos : 10);
  letra.setBold(true);
  pintor.setFont(letra);
  pintor.translate(posicion);
  pintor.rotate(-anguloGrados);
  // drawText places the baseline, so the ascent lowers it to bring the text's top to the origin.
  pintor.drawText(QPointF(0, QFontMetricsF(letra, pintor.device()).ascent()), texto);
  pintor.restore();
}

}  // namespace zev
