/*
 * Paints the common rounded cell and then lends its open painter to the caller's callback, which
 * adds the symbol and may letter it through Texto.
 */
#include "CeldaConmutador.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>

namespace zev::celda {

QImage Celda(const QColor& colorEncendido, bool encendido, const std::function<void(QPainter&)>& dibuja) {
  QImage imagen(kLado, kLado, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels; this fill makes the area outside the rounded corners
  // transparent.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath camino;
  // The 3-pixel inset leaves room for the frame, whose pen reaches 1.5 pixels outside the path.
  camino.addRoundedRect(QRectF(3, 3, kLado - 6, kLado - 6), 14, 14);
  p.fillPath(camino, encendido ? colorEncendido : kApagado);
  p.setPen(QPen(kTinta, 3));
  p.drawPath(camino);
  p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  dibuja(p);
  return imagen;
}

void Texto(QPainter& p, const QRectF& caja, const QString& texto, int pixeles, bool negrita) {
  QFont letra(QStringLiteral("DejaVu Sans"));
  letra.setPixelSize(pixeles);
  letra.setBold(negrita);
  p.setFont(letra);
  p.setPen(kTinta);
  p.drawText(caja, Qt::AlignCenter, texto);
}

}  // namespace zev::celda
