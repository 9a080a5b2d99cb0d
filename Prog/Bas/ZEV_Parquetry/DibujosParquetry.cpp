/*
 * Draws each picture in code with QPainter and returns it as a pixmap. The toggle and report
 * pictures start from the LienzoIcono canvas and place their shapes as fractions of its logical
 * size, so they follow whatever size it has. The piece, sign and transformation pictures are
 * instead transparent squares whose side the caller gives. No state is kept between calls: a
 * picture depends on its arguments and on the canvas or default font it starts from.
 */
#include "DibujosParquetry.h"

#include "IconosBarra.h"
#include "PiezasParquetry.h"

#include <algorithm>

#include <QPainter>
#include <QPolygonF>

namespace zev::parquetry {
namespace {

const QColor kFondo(71, 78, 112);
const QColor kTrazo(233, 237, 244);

// A square, a rhombus and a triangle side by side, in their colours or in
// one colour.
void Piezas(QPainter& p, const QSize& s, bool silueta) {
  const double w = s.width(), h = s.height();
  const QColor colores[3] = {QColor(255, 0, 0), QColor(0, 200, 0), QColor(0, 0, 255)};
  const QColor unico(255, 222, 173);
  // Without a pen no outline parts the pieces. The square ends at 0.14 + 0.26 = 0.40 of the width,
  // where the rhombus begins, and the triangle stands on the rhombus's top edge, so in one colour
  // they merge into a single shape.
  p.setPen(silueta ? Qt::NoPen : QPen(Qt::black, 1));
  p.setBrush(silueta ? unico : colores[0]);
  // The height too is taken from w, which keeps the piece square on a canvas that is not.
  p.drawRect(QRectF(0.14 * w, 0.45 * h, 0.26 * w, 0.26 * w));
  p.setBrush(silueta ? unico : colores[1]);
  p.drawPolygon(QPolygonF({QPointF(0.40 * w, 0.45 * h), QPointF(0.62 * w, 0.45 * h),
                           QPointF(0.74 * w, 0.45 * h + 0.26 * w), QPointF(0.52 * w, 0.45 * h + 0.26 * w)}));
  p.setBrush(silueta ? unico : colores[2]);
  p.drawPolygon(QPolygonF({QPointF(0.40 * w, 0.45 * h), QPointF(0.62 * w, 0.45 * h), QPointF(0.51 * w, 0.22 * h)}));
}

}  // namespace

QPixmap ImagenSilueta(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The painter works in logical units, so the pixel size is divided by the device ratio: 96
  // pixels at ratio 2 are drawn as 48. Undivided, the shapes would run off the picture.
  Piezas(p, imagen.size() / imagen.devicePixelRatio(), valor == 1);
  return imagen;
}

QPixmap ImagenMesa(int valor) {
  QPixmap imagen = LienzoIcono(kFondo);
  const QSizeF s = QSizeF(imagen.size()) / imagen.devicePixelRatio();
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kTrazo, 3));
  if (valor == 0) {
    // A screen on its foot.
    p.setBrush(QColor(40, 40, 60));
    p.drawRect(QRectF(0.18 * s.width(), 0.2 * s.height(), 0.64 * s.width(), 0.45 * s.height()));
    p.drawLine(QPointF(0.5 * s.width(), 0.65 * s.height()), QPointF(0.5 * s.width(), 0.78 * s.height()));
    p.drawLine(QPointF(0.35 * s.width(), 0.8 * s.height()), QPointF(0.65 * s.width(), 0.8 * s.height()));
    return imagen;
  }
  // A board seen from above, with a square and a triangle on it.
  p.setBrush(QColor(150, 100, 50));
  // The far edge is 0.4 of the width and the near one 0.6, which gives the board its depth.
  p.drawPolygon(QPolygonF({QPointF(0.2 * s.width(), 0.75 * s.height()), QPointF(0.8 * s.width(), 0.75 * s.height()),
                           QPointF(0.7 * s.width(), 0.35 * s.height()), QPointF(0.3 * s.width(), 0.35 * s.height())}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 0));
  p.drawRect(QRectF(0.36 * s.width(), 0.45 * s.height(), 0.14 * s.width(), 0.14 * s.height()));
  p.setBrush(QColor(255, 255, 0));
  p.drawPolygon(QPolygonF({QPointF(0.54 * s.width(), 0.62 * s.height()), QPointF(0.68 * s.width(), 0.62 * s.height()),
                           QPointF(0.61 * s.width(), 0.44 * s.height())}));
  return imagen;
}

QPixmap ImagenInforme() {
  QPixmap imagen = LienzoIcono(kFondo);
  const QSizeF s = QSizeF(imagen.size()) / imagen.devicePixelRatio();
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(0.25 * s.width(), 0.15 * s.height(), 0.5 * s.width(), 0.7 * s.height()));
  p.setPen(QPen(QColor(40, 40, 40), 2));
  for (int k = 0; k < 6; ++k) {
    // The lines run from 0.27 to 0.72 of the height, inside the sheet's 0.15 to 0.85; odd ones
    // stop shorter, like ragged text.
    const double y = (0.27 + 0.09 * k) * s.height();
    p.drawLine(QPointF(0.32 * s.width(), y), QPointF((k % 2 ? 0.6 : 0.68) * s.width(), y));
  }
  return imagen;
}

}  // namespace zev::parquetry

namespace zev::parquetry {

QPixmap ImagenPieza(int tipo, const QColor& color, const QColor& perfil, int lado) {
  QPixmap imagen(lado, lado);
  // A new pixmap's contents are undefined until filled.
  imagen.fill(Qt::transparent);
  // A type out of range becomes the first or the last one, so the cast always gives a valid piece.
  const auto t = static_cast<TipoPieza>(std::clamp(tipo, 0, kTiposPieza - 1));
  // The shape at rotation 0, scaled to fill the picture less a margin.
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  const std::vector<Punto> puntos = PuntosPropios(t, m, false);
  // The largest of the three measures serves every type, so the pieces keep their relative sizes
  // from button to button. If it were 800 and the side 40, the scale would be 36 / 1600 = 0.0225,
  // reaching 18 pixels from the centre and leaving 2 as margin.
  const double escala = 0.9 * lado / (2 * std::max({m.medioLado, m.h, static_cast<double>(m.p)}));
  QPolygonF poligono;
  for (const Punto& q : puntos) poligono << QPointF(lado / 2.0 + q.x * escala, lado / 2.0 + q.y * escala);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(perfil, 1));
  p.setBrush(color);
  p.drawPolygon(poligono);
  return imagen;
}

}  // namespace zev::parquetry

namespace zev::parquetry {

QPixmap ImagenSigno(const QString& signo, int lado) {
  QPixmap imagen(lado, lado);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  QFont letra = p.font();
  // Three quarters of the side in whole pixels, 20 giving 15, but never under 6.
  letra.setPixelSize(std::max(6, lado * 3 / 4));
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(Qt::black);
  p.drawText(imagen.rect(), Qt::AlignCenter, signo);
  return imagen;
}

}  // namespace zev::parquetry

namespace zev::parquetry {

QPixmap ImagenTransformacion(int codigo, int lado) {
  QPixmap imagen(lado, lado);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // With the origin at the centre, the turn or mirroring below leaves the F in the middle of the
  // picture.
  p.translate(lado / 2.0, lado / 2.0);
  // An F, which shows every turn and mirroring: turned clockwise by the
  // code's quarter turns, or mirrored top to bottom (4) or left to right (5).
  constexpr double kGrados[4] = {0, 90, 180, -90};
  // Any code outside 0 to 5 leaves the F upright, as 0 does.
  if (codigo >= 0 && codigo < 4) p.rotate(kGrados[codigo]);
  else if (codigo == 4) p.scale(1, -1);
  else if (codigo == 5) p.scale(-1, 1);
  // The F spans -4 to 4 units in height and -2.5 to 3 in width, so every turn stays within the 5
  // units from centre to edge.
  const double u = lado / 10.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 160));
  p.drawRect(QRectF(-2.5 * u, -4 * u, 1.6 * u, 8 * u));
  p.drawRect(QRectF(-2.5 * u, -4 * u, 5.5 * u, 1.6 * u));
  p.drawRect(QRectF(-2.5 * u, -0.8 * u, 4 * u, 1.6 * u));
  return imagen;
}

}  // namespace zev::parquetry
