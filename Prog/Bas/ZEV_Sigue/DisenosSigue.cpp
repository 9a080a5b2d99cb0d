/*
 * Paints the option pictures and the field's cross cursor with QPainter. ImagenTipo and
 * ImagenForma start from the same LienzoIcono canvas and share the background and stroke colours;
 * each has one drawing for 0 and another for any other value.
 */
#include "DisenosSigue.h"

#include "IconosBarra.h"

#include <QPainter>
#include <QPainterPath>

namespace zev::sigue {
namespace {

const QColor kFondo(71, 78, 112);
const QColor kTrazo(233, 237, 244);

QPen Trazo(double grosor) { return QPen(kTrazo, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

}  // namespace

QPixmap ImagenTipo(int valor) {
  QPixmap p = LienzoIcono(kFondo);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Trazo(5));
  pintor.setBrush(Qt::NoBrush);
  if (valor == 0) {
    // A bell: its body, its lip and its clapper.
    QPainterPath campana;
    campana.moveTo(28, 64);
    campana.cubicTo(34, 56, 30, 24, 48, 22);
    campana.cubicTo(66, 24, 62, 56, 68, 64);
    campana.closeSubpath();
    pintor.drawPath(campana);
    pintor.setBrush(kTrazo);
    pintor.drawEllipse(QPointF(48, 72), 5, 5);
  } else {
    QPainterPath onda;
    onda.moveTo(16, 60);
    // Four pulses, each 8 wide high and 8 low; y grows downwards, so 36 is the top. The last pulse
    // starts at 64 and ends at 80.
    for (int x = 16; x < 80; x += 16) {
      onda.lineTo(x, 36);
      onda.lineTo(x + 8, 36);
      onda.lineTo(x + 8, 60);
      onda.lineTo(x + 16, 60);
    }
    pintor.drawPath(onda);
  }
  return p;
}

QPixmap ImagenForma(int valor) {
  QPixmap p = LienzoIcono(kFondo);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Trazo(6));
  pintor.setBrush(Qt::NoBrush);
  const QRectF caja(22, 22, 52, 52);
  if (valor == 0) pintor.drawRoundedRect(caja, 12, 12);
  else pintor.drawEllipse(caja);
  return p;
}

QCursor CursorCampo() {
  QPixmap p(kLadoCursor, kLadoCursor);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  const double c = kLadoCursor / 2.0;
  // The wide dark cross is drawn whole before the narrow light one, so the light arms keep a dark
  // rim and show on both pale and dark fields.
  for (const auto& [color, grosor] : {std::pair{QColor(20, 20, 20), 5.0}, std::pair{QColor(240, 240, 240), 2.0}}) {
    pintor.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPointF(c, 4), QPointF(c, kLadoCursor - 4));
    pintor.drawLine(QPointF(4, c), QPointF(kLadoCursor - 4, c));
  }
  pintor.end();
  // The hot spot is the pixmap's middle, where the arms cross, so the cross points at the exact
  // mouse position.
  return QCursor(p, kLadoCursor / 2, kLadoCursor / 2);
}

}  // namespace zev::sigue
