/*
 * Draws the option toggles on the toolbar's empty button, one look for valor 1 and another for any
 * other value. Each function paints through a Pintor, ends the painter and returns the image;
 * nothing is kept, so each call draws again.
 */
#include "IconosOpciones.h"

#include "IconosBarra.h"

#include <QPainter>

namespace zev {
namespace {

const QColor kTrazo(233, 237, 244);
const QColor kAmarillo(255, 220, 60);
const QColor kAzul(90, 170, 255);

// A painter on the toolbar's empty button, smoothed.
struct Pintor {
  // Must stay declared before p: the painter opens on this image when it is built, and is
  // destroyed before it.
  QPixmap imagen = LienzoIcono();
  QPainter p{&imagen};
  Pintor() { p.setRenderHint(QPainter::Antialiasing); }
};

}  // namespace

QPixmap IconoNivel(int valor, int lengua) {
  Pintor d;
  d.p.setPen(Qt::NoPen);
  d.p.setBrush(kTrazo);
  // Steps from the bottom left: one for basic, three for advanced.
  const int peldanos = valor == 1 ? 3 : 1;
  // Each step rises 14 more but stands on y = 76: the third has its top at 62 - 28 = 34 and height
  // 42.
  for (int i = 0; i < peldanos; ++i) d.p.drawRect(QRectF(18 + 20 * i, 62 - 14 * i, 20, 14 + 14 * i));
  QFont letra(QStringLiteral("DejaVu Sans"));
  letra.setPixelSize(20);
  letra.setBold(true);
  d.p.setFont(letra);
  d.p.setPen(kAmarillo);
  const char* texto = lengua == 1 ? (valor == 1 ? "Adv" : "Bas") : (valor == 1 ? "Ava" : "Bás");
  d.p.drawText(QRect(0, 10, 96, 26), Qt::AlignCenter, QString::fromUtf8(texto));
  // Ended before the return, because imagen is a member and is copied out while d, and so its
  // painter, still exists.
  d.p.end();
  return d.imagen;
}

QPixmap IconoColoresOpuestos(int valor) {
  Pintor d;
  d.p.setPen(QPen(kTrazo, 2));
  d.p.setBrush(kAmarillo);
  d.p.drawEllipse(QRectF(14, 30, 30, 36));
  d.p.setBrush(valor == 1 ? kAzul : kAmarillo);
  d.p.drawEllipse(QRectF(52, 30, 30, 36));
  d.p.end();
  return d.imagen;
}

QPixmap IconoBorde(int valor) {
  Pintor d;
  // The pen straddles the edge, so the 7-pixel border covers 3.5 outside and 3.5 inside, leaving
  // 37 of the 44 yellow.
  d.p.setPen(valor == 1 ? QPen(kAzul, 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
  d.p.setBrush(kAmarillo);
  d.p.drawRect(QRectF(26, 26, 44, 44));
  d.p.end();
  return d.imagen;
}

QPixmap IconoModeloDerecha(int valor) {
  Pintor d;
  // Mirror images about x = 48, where the dashed line runs.
  const QRectF izquierda(14, 32, 28, 32), derecha(54, 32, 28, 32);
  d.p.setPen(QPen(kTrazo, 3));
  d.p.setBrush(Qt::NoBrush);
  d.p.drawRect(valor == 1 ? izquierda : derecha);
  d.p.setPen(Qt::NoPen);
  d.p.setBrush(kAmarillo);
  d.p.drawRect(valor == 1 ? derecha : izquierda);
  // A line down the middle: the two halves of the field.
  d.p.setPen(QPen(kTrazo, 2, Qt::DashLine));
  d.p.drawLine(48, 22, 48, 74);
  d.p.end();
  return d.imagen;
}

}  // namespace zev
