#include "AreaFill.h"

#include <QImage>

#include <vector>

namespace zev {
namespace {

// The pixel value a colour has in the picture's format.
uint32_t ValorEn(const QImage& imagen, const QColor& c) {
  if (imagen.format() == QImage::Format_ARGB32_Premultiplied) return qPremultiply(c.rgba());
  if (imagen.format() == QImage::Format_RGB32) return c.rgb() | 0xff000000u;
  return c.rgba();
}

}  // namespace

bool AreaFill(QImage& imagen, QPoint semilla, const QColor& color, std::optional<QColor> borde) {
  if (!imagen.rect().contains(semilla)) return false;
  const QImage::Format f = imagen.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
  const int w = imagen.width(), h = imagen.height();
  const auto pixel = [&](int x, int y) -> uint32_t& { return reinterpret_cast<uint32_t*>(imagen.scanLine(y))[x]; };
  const uint32_t relleno = ValorEn(imagen, color);
  const uint32_t limite = borde ? ValorEn(imagen, *borde) : 0;
  const uint32_t objetivo = pixel(semilla.x(), semilla.y());
  if (borde && objetivo == limite) return false;
  if (!borde && objetivo == relleno) return true;
  // Pixels already filled are marked, so a fill colour that differs from
  // the border colour never turns the fill back on itself.
  std::vector<uint8_t> hecho(static_cast<size_t>(w) * h, 0);
  const auto entra = [&](int x, int y) {
    if (hecho[static_cast<size_t>(y) * w + x]) return false;
    const uint32_t v = pixel(x, y);
    return borde ? v != limite : v == objetivo;
  };
  std::vector<QPoint> pendientes{semilla};
  while (!pendientes.empty()) {
    const QPoint p = pendientes.back();
    pendientes.pop_back();
    const int y = p.y();
    if (!entra(p.x(), y)) continue;
    int izquierda = p.x(), derecha = p.x();
    while (izquierda > 0 && entra(izquierda - 1, y)) --izquierda;
    while (derecha < w - 1 && entra(derecha + 1, y)) ++derecha;
    for (int x = izquierda; x <= derecha; ++x) {
      pixel(x, y) = relleno;
      hecho[static_cast<size_t>(y) * w + x] = 1;
    }
    for (const int fila : {y - 1, y + 1}) {
      if (fila < 0 || fila >= h) continue;
      bool antes = false;
      for (int x = izquierda; x <= derecha; ++x) {
        const bool dentro = entra(x, fila);
        if (dentro && !antes) pendientes.emplace_back(x, fila);
        antes = dentro;
      }
    }
  }
  return true;
}

}  // namespace zev
