/*
 * Draws the two 64 x 64 sound buttons with QPainter and, through GrabaBotonesAV, saves each state
 * as a PNG, stopping at the first failure.
 */
#include "BotonesAV.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace zev {
namespace {

constexpr int kLadoBoton = 64;

}  // namespace

QImage DibujaBotonVozAV(bool conVoz) {
  QImage imagen(kLadoBoton, kLadoBoton, QImage::Format_ARGB32);
  imagen.fill(QColor(233, 237, 244));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath altavoz;
  altavoz.moveTo(12, 24);
  altavoz.lineTo(22, 24);
  altavoz.lineTo(34, 12);
  altavoz.lineTo(34, 52);
  altavoz.lineTo(22, 40);
  altavoz.lineTo(12, 40);
  altavoz.closeSubpath();
  p.fillPath(altavoz, QColor(20, 20, 70));
  if (conVoz) {
    p.setPen(QPen(QColor(20, 20, 70), 3, Qt::SolidLine, Qt::RoundCap));
    // Both arcs are centred on the mouth of the loudspeaker at (34, 32), with radii 8 and 15. Qt
    // counts arc angles in sixteenths of a degree from three o'clock, so a start of -50 * 16 and a
    // span of 100 * 16 run from -50 to +50 degrees.
    for (int r : {8, 15})
      p.drawArc(QRectF(34 - r, 32 - r, 2.0 * r, 2.0 * r), -50 * 16, 100 * 16);
  } else {
    p.setPen(QPen(QColor(192, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(40, 22, 54, 42);
    p.drawLine(54, 22, 40, 42);
  }
  return imagen;
}

Resultado GrabaBotonesAV(const QString& carpeta) {
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  for (const bool conVoz : {true, false}) {
    const QString ruta = carpeta + (conVoz ? QStringLiteral("/ConVoz.png") : QStringLiteral("/SinVoz.png"));
    if (!DibujaBotonVozAV(conVoz).save(ruta, "PNG")) return Resultado::Fallo(QStringLiteral("cannot write ") + ruta);
  }
  return Resultado::Bien();
}

}  // namespace zev
