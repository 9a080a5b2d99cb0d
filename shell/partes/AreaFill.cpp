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
  // The bits taken once: a scanLine() a pixel would check the picture's
  // sharing at every step.
  uchar* bits = imagen.bits();
  const qsizetype linea = imagen.bytesPerLine();
  const auto pixel = [&](int x, int y) -> uint32_t& { return reinterpret_cast<uint32_t*>(bits + y * linea)[x]; };
  const uint32_t relleno = ValorEn(imagen, color);
  const uint32_t limite = borde ? ValorEn(imagen, *borde) : 0;
  const uint32_t objetivo = pixel(semilla.x(), semilla.y());
  if (borde && objetivo == limite) return false;
  if (!borde && objetivo == relleno) return true;
  // In border mode the pixels already filled are marked, so a fill colour
  // that differs from the border colour never turns the fill back on
  // itself. In surface mode a filled pixel no longer has the seed's colour,
  // so no mark is needed: a fill of a small area costs that area, not the
  // whole picture.
  // When the fill colour is the border colour a filled pixel is border
  // already and needs no mark. The marks are bits: a fill on a large
  // picture clears an eighth of what a byte a pixel would.
  const bool marca = borde && relleno != limite;
  std::vector<uint64_t> hecho(marca ? (static_cast<size_t>(w) * h + 63) / 64 : 0, 0);
  const auto marcado = [&](int x, int y) {
    const size_t i = static_cast<size_t>(y) * w + x;
    return (hecho[i >> 6] >> (i & 63)) & 1u;
  };
  const auto entra = [&](int x, int y) {
    if (!borde) return pixel(x, y) == objetivo;
    if (marca && marcado(x, y)) return false;
    return pixel(x, y) != limite;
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
      if (marca) {
        const size_t i = static_cast<size_t>(y) * w + x;
        hecho[i >> 6] |= uint64_t{1} << (i & 63);
      }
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
