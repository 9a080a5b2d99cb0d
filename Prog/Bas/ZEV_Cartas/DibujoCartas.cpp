/*
 * Paints cards into a QImage by alternating QPainter drawing with flood fills. ColoresDeModo
 * arranges the stored roles as a table indexed by fill and colour, DibujaCarta draws one card from
 * it, and DibujaTablero clears the picture and repeats that for the occupied slots. Each painter
 * sits in its own block so that it is closed before AreaFill works on the image.
 */
#include "DibujoCartas.h"

#include "AreaFill.h"

#include "Numeros.h"
#include "Twips.h"

#include <QImage>
#include <QPainter>

namespace zev::cartas {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

// The outlines are 3 pixels wide with square ends, so that each figure and
// the card box are closed for the fills.
QPen Pluma(const QColor& color) { return QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

}  // namespace

ColoresTablero ColoresDeModo(const ColoresCartas& colores, int modo) {
  const int m = modo == 2 ? 1 : 0;
  auto color = [&](int rol) { return ColorDeValor(colores[rol][m]); };
  ColoresTablero c;
  c.fondo = color(0);
  c.cara = color(1);
  for (int k = 0; k < 3; ++k) {
    // From role 4 on, roles go in pairs per figure colour: k = 1 takes role 6 as dense and 7 as
    // light.
    c.figuras[0][k] = color(4 + 2 * k);
    c.figuras[1][k] = color(5 + 2 * k);
    // An empty figure is filled with the face colour, so DibujaCarta needs no separate case for
    // it.
    c.figuras[2][k] = c.cara;
  }
  return c;
}

void DibujaCarta(QImage& imagen, int carta, int x, int y, int w, int h, const TablaFiguras& tabla) {
  if (carta < 1 || carta > kCartas) return;
  const QColor cara = tabla[2][0];
  {
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The black box with the pen's width around it.
    p.fillRect(QRect(QPoint(x - w - 1, y - h - 1), QPoint(x + w + 1, y + h + 1)), Qt::black);
  }
  AreaFill(imagen, QPoint(x, y), cara);
  const int n = ValorAtributo(carta, Numero);
  const int c = ValorAtributo(carta, Color) - 1;
  const int f = ValorAtributo(carta, Relleno) - 1;
  const int s = ValorAtributo(carta, Forma);
  std::array<int, 3> centros{};
  if (n == 1) centros = {x, 0, 0};
  if (n == 2) centros = {Redondea(x - 0.4 * w), Redondea(x + 0.4 * w), 0};
  // With x = 200 and w = 100 the centres are 140, 200 and 260; figures reach at most 20 to each
  // side, so they neither touch nor leave the card.
  if (n == 3) centros = {Redondea(x - 0.6 * w), x, Redondea(x + 0.6 * w)};
  for (int i = 0; i < n; ++i) {
    const int xi = centros[i];
    {
      QPainter p(&imagen);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(Pluma(tabla[0][c]));
      p.setBrush(cara);
      if (s == 2) {
        p.drawEllipse(QPointF(xi, y), 0.175 * w, 0.7 * w);
      } else if (s == 3) {
        const QPointF rombo[] = {{double(xi), y - 0.6 * h},
                                 {xi + 0.2 * w, double(y)},
                                 {double(xi), y + 0.6 * h},
                                 {xi - 0.2 * w, double(y)}};
        // No brush is needed: the interior already has the face colour from the first fill.
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(rombo, 4);
      } else {
        p.drawRect(QRectF(QPointF(xi - 0.2 * w, y - 0.5 * h), QPointF(xi + 0.2 * w, y + 0.5 * h)));
      }
    }
    // The centre lies inside the outline of all three shapes, so it serves as the seed.
    AreaFill(imagen, QPoint(xi, y), tabla[f][c]);
  }
}

void DibujaTablero(QImage& imagen, const Geometria& geometria, const ColoresTablero& colores) {
  imagen.fill(colores.fondo);
  const int w = APixeles(geometria.w), h = APixeles(geometria.h);
  for (int s = 1; s <= kHuecos; ++s) {
    const Hueco& hueco = geometria.huecos[s];
    if (!hueco.ocupado) continue;
    DibujaCarta(imagen, hueco.carta, APixeles(hueco.x), APixeles(hueco.y), w, h, colores.figuras);
  }
}

}  // namespace zev::cartas
