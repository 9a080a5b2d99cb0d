/*
 * Builds the game's pictures from shapes at fixed coordinates, with no image files. The button and
 * toggle pictures start from a LienzoIcono canvas in one shared background colour, while the
 * pointer has its own transparent pixmap. Each call paints afresh and keeps nothing between calls.
 */
#include "DisenosPingPong.h"

#include "IconosBarra.h"

#include <QPainter>
#include <QPainterPath>

namespace zev::pingpong {
namespace {

const QColor kFondo(71, 78, 112);
const QColor kTrazo(233, 237, 244);

QPen Trazo(double grosor) { return QPen(kTrazo, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

}  // namespace

QPixmap ImagenInforme() {
  QPixmap p = LienzoIcono(kFondo);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  QPainterPath hoja;
  hoja.moveTo(26, 16);
  hoja.lineTo(60, 16);
  hoja.lineTo(72, 28);
  hoja.lineTo(72, 80);
  hoja.lineTo(26, 80);
  hoja.closeSubpath();
  pintor.setPen(Trazo(3));
  pintor.setBrush(kTrazo);
  pintor.drawPath(hoja);
  // The fold and rows are drawn in the background colour over the filled page, so they must come
  // after it.
  pintor.setPen(QPen(kFondo, 3, Qt::SolidLine, Qt::RoundCap));
  pintor.drawLine(60, 16, 60, 28);
  pintor.drawLine(60, 28, 72, 28);
  pintor.setPen(QPen(kFondo, 4, Qt::SolidLine, Qt::RoundCap));
  pintor.drawLine(33, 30, 52, 30);
  pintor.setPen(QPen(kFondo, 2.5, Qt::SolidLine, Qt::RoundCap));
  // Four rows, at 42, 50, 58 and 66; the next, 74, is past the limit.
  for (int y = 42; y <= 72; y += 8) pintor.drawLine(33, y, 65, y);
  return p;
}

QPixmap ImagenTipo(int valor) {
  QPixmap p = LienzoIcono(kFondo);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Trazo(5));
  // Without a brush the open path stays a line instead of being filled.
  pintor.setBrush(Qt::NoBrush);
  QPainterPath onda;
  if (valor == 0) {
    // The beep: a train of square pulses.
    onda.moveTo(16, 60);
    // Four pulses start at x 16, 32, 48 and 64, each ending on the baseline where the next one
    // rises; the last ends at 80.
    for (int x = 16; x < 80; x += 16) {
      onda.lineTo(x, 36);
      onda.lineTo(x + 8, 36);
      onda.lineTo(x + 8, 60);
      onda.lineTo(x + 16, 60);
    }
  } else {
    // A sound file: a smooth wave.
    onda.moveTo(16, 48);
    for (int k = 0; k < 4; ++k) {
      const double x = 16 + 16 * k;
      // Control heights 20 and 76 lie equally far from 48, so the arcs join without a corner and
      // peak at 34 and 62.
      onda.quadTo(x + 8, k % 2 == 0 ? 20 : 76, x + 16, 48);
    }
  }
  pintor.drawPath(onda);
  return p;
}

QPixmap ImagenPala(int valor) {
  QPixmap p = LienzoIcono(kFondo);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Qt::NoPen);
  // Any value but 0 exchanges the colours; these are the fixed design colours, not those chosen
  // for the game.
  const QColor bola = valor == 0 ? kColorBolaDiseno : kColorPalaDiseno;
  const QColor pala = valor == 0 ? kColorPalaDiseno : kColorBolaDiseno;
  pintor.setBrush(bola);
  pintor.drawEllipse(QPointF(48, 36), 13, 13);
  pintor.setBrush(pala);
  pintor.drawRoundedRect(QRectF(22, 64, 52, 10), 3, 3);
  return p;
}

QCursor CursorCampo() {
  QPixmap p(kLadoCursor, kLadoCursor);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  const QPointF centro(kLadoCursor / 2.0, kLadoCursor / 2.0);
  // The wide dark pass must come first: the light one, 2.5 against 5, leaves a dark edge of 1.25
  // on either side.
  for (const auto& [color, grosor] : {std::pair{QColor(20, 20, 20), 5.0}, std::pair{QColor(245, 245, 245), 2.5}}) {
    pintor.setPen(QPen(color, grosor));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(centro, 9, 9);
    pintor.setPen(QPen(color, grosor - 1));
    pintor.setBrush(color);
    pintor.drawEllipse(centro, 1.5, 1.5);
  }
  pintor.end();
  return QCursor(p, kLadoCursor / 2, kLadoCursor / 2);
}

}  // namespace zev::pingpong
