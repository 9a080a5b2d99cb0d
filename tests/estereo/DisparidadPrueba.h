#pragma once

// Reading a red/cyan stereogram back: a dot is dark in its channel, red
// for the left eye and green for the right. The disparity of a region is
// the shift k at which the left eye's dots best match the right eye's k
// pixels to their left.

#include <QImage>

#include <functional>

namespace zev::prueba {

inline bool PuntoIzquierdo(const QImage& img, int x, int y) { return qRed(img.pixel(x, y)) < 128; }
inline bool PuntoDerecho(const QImage& img, int x, int y) { return qGreen(img.pixel(x, y)) < 128; }

// The share of the region's pixels whose left dot equals the right dot k
// pixels to the left.
inline double Coincidencia(const QImage& img, const std::function<bool(int, int)>& region, int k) {
  int iguales = 0, total = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = std::max(0, k); x < img.width(); ++x) {
      if (!region(x, y)) continue;
      ++total;
      iguales += PuntoIzquierdo(img, x, y) == PuntoDerecho(img, x - k, y);
    }
  return total ? static_cast<double>(iguales) / total : 0;
}

// The shift of best match from 0 to `maximo`.
inline int Disparidad(const QImage& img, const std::function<bool(int, int)>& region, int maximo) {
  int mejor = 0;
  double coincidencia = -1;
  for (int k = 0; k <= maximo; ++k)
    if (const double c = Coincidencia(img, region, k); c > coincidencia) {
      coincidencia = c;
      mejor = k;
    }
  return mejor;
}

}  // namespace zev::prueba
