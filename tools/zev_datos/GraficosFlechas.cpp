#include "GraficosFlechas.h"

#include "PaginaAyuda.h"

#include "DibujoFlecha.h"
#include "PrefeFlechas.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace zev {

QImage DibujaImgFlecha() {
  constexpr int kLado = 306;
  const flechas::ColoresFlechas& c = flechas::ColoresDefecto();
  QImage imagen(kLado, kLado, QImage::Format_RGB32);
  imagen.fill(QColor(c[0][0], c[0][1], c[0][2]));
  QPainter p(&imagen);
  // The arrow of direction 9 at the default length, scaled to the picture.
  const flechas::PuntosFlechas puntos = flechas::CalculaPuntos(kLado / 2.0, kLado / 2.0, kLado, 90);
  flechas::PintaFlecha(p, puntos[9], 0, QColor(c[0][6], c[0][7], c[0][8]), 12, 1);
  return imagen;
}

// A hand pointing up and to the left, its tip at the top left corner.
QImage DibujaImgMano() {
  constexpr int kLado = 128;
  QImage imagen(kLado, kLado, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(kLado / 2.0, kLado / 2.0);
  p.rotate(-45);
  p.translate(-kLado / 2.0, -kLado / 2.0);
  p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::black);
  // The pointing finger, then the fist with three folded fingers.
  p.drawRoundedRect(QRectF(56, 4, 16, 64), 8, 8);
  p.drawRoundedRect(QRectF(34, 56, 58, 54), 14, 14);
  p.drawRoundedRect(QRectF(18, 60, 24, 16), 8, 8);
  p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 3; ++k) p.drawLine(QPointF(74 + 6 * k, 62), QPointF(74 + 6 * k, 80));
  return imagen;
}

Resultado GrabaGraficosFlechas(const QString& carpeta) {
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  if (Resultado r = GrabaImagen(carpeta + QStringLiteral("/ImgFlecha0.png"), DibujaImgFlecha(), "PNG"); !r) return r;
  return GrabaImagen(carpeta + QStringLiteral("/ImgMano.png"), DibujaImgMano(), "PNG");
}

}  // namespace zev
