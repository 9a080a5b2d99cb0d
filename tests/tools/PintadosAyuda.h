#pragma once

// What a help slide draws under its text lines: the pixels below the title
// and lines that are not the page's ground.

#include <QColor>
#include <QImage>

namespace zev {

inline int PintadosBajoElTexto(const QImage& imagen) {
  const QRgb fondo = QColor(233, 237, 244).rgb();
  int n = 0;
  for (int y = 340; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) n += imagen.pixel(x, y) != fondo;
  return n;
}

}  // namespace zev
