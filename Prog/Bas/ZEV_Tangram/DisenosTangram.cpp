#include "DisenosTangram.h"

#include "IconosBarra.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zev::tangram {
namespace {

const QColor kFondo(71, 78, 112);
const QColor kTrazo(233, 237, 244);
const QColor kPieza(255, 18, 18);
const QColor kModelo(128, 128, 255);

QPen Trazo(double grosor) { return QPen(kTrazo, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A large triangle of the set, its right angle at the given corner.
QPolygonF Triangulo(QPointF a, QPointF b, QPointF c) { return QPolygonF({a, b, c}); }

void Flecha(QPainter& p, QPointF centro, double radio) {
  p.setPen(Trazo(4));
  p.setBrush(Qt::NoBrush);
  const QRectF r(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio);
  p.drawArc(r, 30 * 16, 240 * 16);
  // The head at the arc's end.
  const QPointF fin(centro.x() + radio * 0.866, centro.y() + radio * 0.5);
  p.drawLine(fin, fin + QPointF(-10, 2));
  p.drawLine(fin, fin + QPointF(1, -10));
}

}  // namespace

QPixmap ImagenCentro(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kPieza);
  p.drawPolygon(Triangulo({30, 68}, {74, 68}, {30, 24}));
  const QPointF eje = valor == 1 ? QPointF(44, 54) : QPointF(30, 68);
  Flecha(p, eje, 14);
  p.setBrush(kTrazo);
  p.setPen(Qt::NoPen);
  p.drawEllipse(eje, 5, 5);
  return imagen;
}

QPixmap ImagenMesa(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(4));
  if (valor == 0) {
    // A screen on its stand.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 20, 64, 44), 4, 4);
    p.drawLine(QPointF(48, 64), QPointF(48, 76));
    p.drawLine(QPointF(34, 78), QPointF(62, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(kPieza);
    p.drawPolygon(Triangulo({30, 56}, {54, 56}, {30, 32}));
  } else {
    // A board seen from above, with a piece and a square on it.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{14, 70}, {82, 70}, {70, 34}, {26, 34}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kPieza);
    p.drawPolygon(Triangulo({32, 62}, {52, 62}, {38, 42}));
    p.setBrush(kModelo);
    p.drawPolygon(QPolygonF({{56, 62}, {68, 62}, {64, 50}, {53, 50}}));
  }
  return imagen;
}

QPixmap ImagenLineas(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // A square silhouette made of the seven pieces.
  const QRectF cuadro(20, 20, 56, 56);
  p.setPen(Qt::NoPen);
  p.setBrush(kModelo);
  p.drawRect(cuadro);
  if (valor == 1) {
    p.setPen(Trazo(2.5));
    p.drawLine(cuadro.topLeft(), cuadro.bottomRight());
    p.drawLine(QPointF(20, 76), QPointF(48, 48));
    p.drawLine(QPointF(48, 20), QPointF(76, 48));
    p.drawLine(QPointF(62, 34), QPointF(62, 62));
    p.drawLine(QPointF(34, 62), QPointF(62, 62));
    p.drawLine(QPointF(34, 62), QPointF(48, 76));
  }
  return imagen;
}

QPixmap ImagenFiguras() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(2));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const QRectF celda(14 + 23 * j, 14 + 23 * i, 22, 22);
      p.setBrush(Qt::NoBrush);
      p.drawRect(celda);
      p.setBrush(kModelo);
      p.save();
      p.setPen(Qt::NoPen);
      const QPointF c = celda.center();
      if ((i + j) % 2 == 0) p.drawPolygon(Triangulo(c + QPointF(-7, 7), c + QPointF(7, 7), c + QPointF(0, -7)));
      else p.drawRect(QRectF(c - QPointF(6, 6), QSizeF(12, 12)));
      p.restore();
    }
  return imagen;
}

QPixmap ImagenEsquema() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setPen(Trazo(2));
  p.setBrush(Qt::NoBrush);
  // Group columns of figure cells, each with its time cell beside it.
  const int alturas[] = {5, 3, 4};
  for (int c = 0; c < 3; ++c) {
    const double x = 14 + 24 * c;
    p.fillRect(QRectF(x, 14, 20, 8), kTrazo);
    for (int f = 0; f < alturas[c]; ++f) {
      p.drawRect(QRectF(x, 26 + 11 * f, 9, 10));
      p.drawRect(QRectF(x + 10, 26 + 11 * f, 10, 10));
    }
  }
  return imagen;
}

QPixmap ImagenInforme() {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Trazo(3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(24, 12, 48, 72));
  for (int k = 0; k < 6; ++k) p.drawLine(QPointF(32, 26 + 10 * k), QPointF(k % 2 ? 56 : 64, 26 + 10 * k));
  return imagen;
}

}  // namespace zev::tangram
