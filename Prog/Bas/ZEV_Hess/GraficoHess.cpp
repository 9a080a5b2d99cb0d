#include "GraficoHess.h"

#include "Numeros.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace zev::hess {
namespace {

// The outer square, the vertical and the horizontal middle line.
constexpr std::array<std::array<int, 9>, 1> kBorde = {{{1, 2, 3, 6, 9, 8, 7, 4, 1}}};
constexpr std::array<int, 3> kVertical = {2, 5, 8};
constexpr std::array<int, 3> kHorizontal = {4, 5, 6};

template <size_t N>
void Traza(QPainter& p, const std::array<int, N>& orden, const std::array<QPointF, 10>& puntos) {
  QPainterPath camino(puntos[orden[0]]);
  for (size_t i = 1; i < N; ++i) camino.lineTo(puntos[orden[i]]);
  p.drawPath(camino);
}

void TrazaRejilla(QPainter& p, const std::array<QPointF, 10>& puntos) {
  Traza(p, kBorde[0], puntos);
  Traza(p, kVertical, puntos);
  Traza(p, kHorizontal, puntos);
}

}  // namespace

Dianas DianasPantalla(double W, double H, double horizontal, double vertical) {
  Geometria g;
  g.sx = horizontal * W * 0.005;
  g.sy = vertical * H * 0.005;
  return ColocaDianas(g, W, H, W);
}

QImage DibujaGrafico(QSize pixeles, qreal escalaDispositivo, const DatosGrafico& d) {
  QImage imagen(pixeles * escalaDispositivo, QImage::Format_RGB32);
  imagen.setDevicePixelRatio(escalaDispositivo);
  imagen.fill(Qt::white);
  if (pixeles.isEmpty() || d.anchoVentanaTw <= 0 || d.altoVentanaTw <= 0) return imagen;
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const double ancho = pixeles.width(), alto = pixeles.height();
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(d.ampliado ? 24 : 12);
  p.setFont(letra);
  p.setPen(Qt::black);
  const QFontMetricsF m(letra);

  // The chart is the screen reduced: a twip of the screen is this much of the box.
  const double ex = ancho / d.anchoVentanaTw, ey = alto / d.altoVentanaTw;
  const Dianas dianas = DianasPantalla(d.anchoVentanaTw, d.altoVentanaTw, d.horizontal, d.vertical);
  std::array<QPointF, 10> sitios{};
  for (int k = 1; k <= 9; ++k) sitios[k] = {dianas.x[k] * ex, dianas.y[k] * ey};

  // The eye's caption stands in the box's upper corner; with wide target
  // spacings the grid reaches that corner, and the caption then moves into
  // the grid's upper corner cell, clear of its lines. Drawn first, it hides
  // none of the lines and points.
  QRectF titulo(d.ampliado ? (ancho - m.horizontalAdvance(d.titulo)) / 2 : 0.005 * ancho, 0.01 * alto,
                m.horizontalAdvance(d.titulo), m.height());
  const QRectF rejilla = QRectF(sitios[1], sitios[9]).normalized().adjusted(-1, -1, 1, 1);
  if (!d.ampliado && titulo.intersects(rejilla))
    titulo.moveTopLeft({std::max(titulo.left(), rejilla.left() + 3), std::max(titulo.top(), rejilla.top() + 3)});
  p.drawText(QPointF(titulo.left(), titulo.top() + m.ascent()), d.titulo);
  p.setPen(QPen(QPalette().color(QPalette::Dark), 1));
  TrazaRejilla(p, sitios);
  if (d.puntos) {
    std::array<QPointF, 10> marcados{};
    for (int k = 1; k <= 9; ++k)
      marcados[k] = {(dianas.x[k] + (*d.puntos)[k].dx) * ex, (dianas.y[k] + (*d.puntos)[k].dy) * ey};
    p.setPen(QPen(QColor(0, 0, 255), 2));
    TrazaRejilla(p, marcados);
  }
  if (d.ampliado) {
    letra.setPointSizeF(14);
    p.setFont(letra);
    p.setPen(Qt::black);
    const QFontMetricsF mm(letra);
    const double mx = RedondeaPar(0.01 * ancho), my = RedondeaPar(0.01 * alto);
    const double th = mm.height();
    const std::array<double, 3> ys = {my, Int((alto - th) / 2), alto - my - th};
    for (int i = 0; i < 6; ++i) {
      const QString& t = d.musculos[i];
      const double x = i < 3 ? mx : ancho - mx - mm.horizontalAdvance(t);
      p.drawText(QPointF(x, ys[i % 3] + mm.ascent()), t);
    }
  }
  return imagen;
}

}  // namespace zev::hess
