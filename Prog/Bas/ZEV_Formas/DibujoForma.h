#pragma once

// The 15 figures of the size and shape exercise, drawn from a figure slot
// into a picture drawn without antialiasing: an ellipse
// filled by the drawing call itself, or a closed outline through the
// shape's vertices, flood-filled from the centre up to the outline colour.
// Coordinates are twips of the picture; the pen width is in logical
// pixels (a picture made at a device pixel ratio is filled in its own).

#include <QColor>
#include <QPoint>

#include <vector>

class QImage;

namespace zev::formas {

inline constexpr int kFormas = 15;

// One figure: its centre and half-sizes in twips, its two colours.
struct Figura {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  QColor borde;
  QColor relleno;
};

// How a figure is drawn: flood-filled or an outline only, the outline in
// the border colour or (without the border option) in the fill colour,
// and the pen width in pixels.
struct Trazo {
  bool relleno = true;
  bool bordeDeBorde = false;
  int grosorPixeles = 1;
};

// The vertices of shape `codigo` (1..14) around the rounded centre and
// half-sizes, in drawing order, in twips; none for the ellipse (0) or a
// code outside 0..14.
std::vector<QPoint> VerticesForma(int codigo, int cx, int cy, int w, int h);

// Draws the figure of shape `codigo` into `imagen`; `twipsPorPixel` turns
// the figure's twips into the picture's pixels.
void DibujaForma(QImage& imagen, double twipsPorPixel, const Figura& f, int codigo, const Trazo& trazo);

}  // namespace zev::formas
