#include "EstereogramasEstereo.h"

#include "GeometriaEstereo.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <random>

namespace zev::estereo {
namespace {

// The distance of (x, y) to the segment (ax, ay)-(bx, by).
double DistanciaASegmento(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// A dot field, half of its pixels dark, from its own seeded sequence.
class Puntos {
 public:
  explicit Puntos(uint32_t semilla) : m_motor(semilla) {}
  bool Siguiente() {
    if (m_bits == 0) {
      m_reserva = m_motor();
      m_bits = 32;
    }
    const bool oscuro = m_reserva & 1u;
    m_reserva >>= 1;
    --m_bits;
    return oscuro;
  }

 private:
  std::mt19937 m_motor;
  uint32_t m_reserva = 0;
  int m_bits = 0;
};

}  // namespace

bool EnFigura(int figura, double x, double y, double cx, double cy, double caja) {
  const double m = caja / 2;
  const double u = x - cx, v = y - cy;
  switch (figura) {
    case 1: return std::abs(u) <= 0.85 * m && std::abs(v) <= 0.85 * m;
    case 2: return u * u + v * v <= m * m;
    case 3: {
      // Apex up, base at the bottom of the box.
      if (v > m || v < -m) return false;
      const double mitad = (v + m) / (2 * m) * m;
      return std::abs(u) <= mitad;
    }
    case 4: {
      const double grosor = 0.2 * caja;
      return std::abs(u) <= m && std::abs(v) <= m &&
             (DistanciaASegmento(u, v, -m, -m, m, m) <= grosor / 2 || DistanciaASegmento(u, v, -m, m, m, -m) <= grosor / 2);
    }
    default: return false;
  }
}

bool EnFiguraEstimulo(int figura, int x, int y) {
  const double centro = (kLadoEstimulo - 1) / 2.0;
  return EnFigura(figura, x, y, centro, centro, 0.55 * kLadoEstimulo);
}

QImage DibujaEstereograma(int ancho, int alto, const std::function<bool(int, int)>& mascara, int desplazamiento,
                          uint32_t semilla) {
  Puntos azar(semilla);
  std::vector<uint8_t> base(static_cast<size_t>(ancho) * alto);
  for (auto& p : base) p = azar.Siguiente();
  // The uncovered strip's dots come from a sequence of their own, so the
  // base field is the same for every disparity of one seed.
  Puntos nuevos(semilla ^ 0x9e3779b9u);
  QImage img(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < ancho; ++x) {
      const bool derecho = base[static_cast<size_t>(y) * ancho + x];
      bool izquierdo = derecho;
      const int origen = x - desplazamiento;
      if (origen >= 0 && mascara(origen, y))
        izquierdo = base[static_cast<size_t>(y) * ancho + origen];
      else if (mascara(x, y))
        izquierdo = nuevos.Siguiente();
      fila[x] = qRgb(izquierdo ? 0 : 255, derecho ? 0 : 255, derecho ? 0 : 255);
    }
  }
  return img;
}

QImage DibujaEstimulo(int nivel, int figura) {
  const uint32_t semilla = 1000u + 10u * static_cast<uint32_t>(nivel) + static_cast<uint32_t>(figura);
  return DibujaEstereograma(
      kLadoEstimulo, kLadoEstimulo, [figura](int x, int y) { return EnFiguraEstimulo(figura, x, y); }, nivel + 1,
      semilla);
}

const std::vector<AreaMuestra>& AreasMuestra() {
  constexpr int c = kLadoMuestra / 2;
  constexpr int l = 140;
  constexpr int m = (c - l) / 2;
  static const std::vector<AreaMuestra> kAreas = {{QRect(m, m, l, l), 30},
                                                  {QRect(c + m, m, l, l), 5},
                                                  {QRect(m, c + m, l, l), 20},
                                                  {QRect(c + m, c + m, l, l), 10}};
  return kAreas;
}

QImage DibujaMuestraEstereo() {
  // One area at a time on the same base field: each pass displaces the
  // dots of its own area only, so the four are laid over one another.
  QImage img;
  std::vector<QImage> capas;
  for (const AreaMuestra& a : AreasMuestra())
    capas.push_back(DibujaEstereograma(
        kLadoMuestra, kLadoMuestra, [r = a.rect](int x, int y) { return r.contains(x, y); }, a.desplazamiento, 600u));
  img = capas.front();
  for (int y = 0; y < kLadoMuestra; ++y)
    for (int x = 0; x < kLadoMuestra; ++x)
      for (size_t k = 0; k < AreasMuestra().size(); ++k) {
        const AreaMuestra& a = AreasMuestra()[k];
        // The area and the strip right of it that its disparity covers.
        if (y >= a.rect.top() && y <= a.rect.bottom() && x >= a.rect.left() && x <= a.rect.right() + a.desplazamiento)
          img.setPixel(x, y, capas[k].pixel(x, y));
      }
  return img;
}

QImage DibujaTeclado0() {
  QImage img(kLadoTeclado, kLadoTeclado, QImage::Format_RGB32);
  img.fill(QColor(60, 60, 60));
  const auto& colores = ColoresTeclado();
  for (int f = 1; f <= kFiguras; ++f) {
    const int x0 = kBordeTeclado + ((f - 1) % 2) * (kCeldaTeclado + kBordeTeclado);
    const int y0 = kBordeTeclado + ((f - 1) / 2) * (kCeldaTeclado + kBordeTeclado);
    const ColorTecla figura = colores[f - 1][0];
    const ColorTecla fondo = colores[f - 1][1];
    const double centro = (kCeldaTeclado - 1) / 2.0;
    for (int y = 0; y < kCeldaTeclado; ++y)
      for (int x = 0; x < kCeldaTeclado; ++x) {
        const ColorTecla c = EnFigura(f, x, y, centro, centro, 0.7 * kCeldaTeclado) ? figura : fondo;
        img.setPixel(x0 + x, y0 + y, qRgb(c.rojo, c.verde, c.azul));
      }
  }
  return img;
}

}  // namespace zev::estereo
