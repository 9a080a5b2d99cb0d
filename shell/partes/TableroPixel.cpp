#include "TableroPixel.h"

#include "AreaFill.h"

#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zev {
namespace {

int BotonDe(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1; }

int TeclasDe(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? TableroPixel::Mayusculas : 0) + (m & Qt::ControlModifier ? TableroPixel::Control : 0) +
         (m & Qt::AltModifier ? TableroPixel::Alt : 0);
}

// A pixel's index along an axis; the small allowance keeps a point that
// lies exactly on a pixel's edge (a multiple of the pixel size) in that
// pixel despite the division's rounding.
int Indice(double v) {
  const double i = std::floor(v + 1e-7);
  if (!std::isfinite(i)) return std::numeric_limits<int>::min();
  return static_cast<int>(std::clamp(i, -1e9, 1e9));
}

// The picture's pixels, taken once for a whole line: asking the picture
// for each row would detach-check it at every pixel.
struct Pixeles {
  uint32_t* bits;
  qsizetype paso;
  int ancho, alto;
  explicit Pixeles(QImage& imagen)
      : bits(reinterpret_cast<uint32_t*>(imagen.bits())),
        paso(imagen.bytesPerLine() / 4),
        ancho(imagen.width()),
        alto(imagen.height()) {}
  // A square of `lado` pixels around the point, cut to the picture.
  void Marca(int x, int y, uint32_t valor, int lado) const {
    const int desde = -(lado - 1) / 2, hasta = lado / 2;
    const int j0 = std::max(0, y + desde), j1 = std::min(alto - 1, y + hasta);
    const int i0 = std::max(0, x + desde), i1 = std::min(ancho - 1, x + hasta);
    for (int j = j0; j <= j1; ++j) {
      uint32_t* fila = bits + j * paso;
      for (int i = i0; i <= i1; ++i) fila[i] = valor;
    }
  }
};

}  // namespace

TableroPixel::TableroPixel(QWidget* padre) : LienzoEjercicio(padre, Resolucion::Logica) {}

void TableroPixel::FijaEscala(double izquierda, double arriba, double ancho, double alto) {
  if (ancho == 0 || alto == 0 || !std::isfinite(ancho) || !std::isfinite(alto)) return;
  m_escalaPropia = true;
  m_izquierda = izquierda;
  m_arriba = arriba;
  m_ancho = ancho;
  m_alto = alto;
}

void TableroPixel::EscalaTwips() { m_escalaPropia = false; }

double TableroPixel::PorPixelX() const {
  return m_escalaPropia ? m_ancho / std::max(1, width()) : TwipsPorPixelPantalla();
}
double TableroPixel::PorPixelY() const {
  return m_escalaPropia ? m_alto / std::max(1, height()) : TwipsPorPixelPantalla();
}

double TableroPixel::Ancho() const { return width() * PorPixelX(); }
double TableroPixel::Alto() const { return height() * PorPixelY(); }

QPoint TableroPixel::Pixel(double x, double y) const {
  const double x0 = m_escalaPropia ? m_izquierda : 0, y0 = m_escalaPropia ? m_arriba : 0;
  return {Indice((x - x0) / PorPixelX()), Indice((y - y0) / PorPixelY())};
}

QPointF TableroPixel::Punto(QPoint pixel) const {
  const double x0 = m_escalaPropia ? m_izquierda : 0, y0 = m_escalaPropia ? m_arriba : 0;
  return {x0 + pixel.x() * PorPixelX(), y0 + pixel.y() * PorPixelY()};
}

void TableroPixel::Borra(const QColor& fondo) { Limpia(fondo); }

// A point of the given width: a square of that many pixels around it.
void TableroPixel::Marca(int x, int y, uint32_t valor, int ancho) { Pixeles(Imagen()).Marca(x, y, valor, ancho); }

// Bresenham's line, both ends included: the same two points always give
// the same pixels, whatever else is on the picture.
void TableroPixel::TrazaLinea(QPoint a, QPoint b, uint32_t valor, int ancho) {
  const QImage& imagen = Imagen();
  // A line far outside the picture is cut to a bound that keeps its
  // pixels inside in the same places (the steps stay whole).
  const long long limite = 4LL * (imagen.width() + imagen.height()) + 64;
  if (std::llabs(a.x()) > limite || std::llabs(a.y()) > limite || std::llabs(b.x()) > limite ||
      std::llabs(b.y()) > limite) {
    // Sampled along its length instead: rare (a piece thrown far off).
    const double pasos = std::max(std::abs(double(b.x()) - a.x()), std::abs(double(b.y()) - a.y()));
    const double n = std::min(pasos, 4.0 * limite);
    for (int k = 0; k <= n; ++k) {
      const double t = n > 0 ? k / n : 0;
      Marca(static_cast<int>(std::lround(a.x() + t * (double(b.x()) - a.x()))),
            static_cast<int>(std::lround(a.y() + t * (double(b.y()) - a.y()))), valor, ancho);
    }
    return;
  }
  // Always drawn from the end with the smaller x (then y): the steps'
  // rounding then falls the same way whichever end the caller names.
  if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y())) std::swap(a, b);
  int x = a.x(), y = a.y();
  const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
  const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
  int error = dx + dy;
  const Pixeles pixeles(Imagen());
  for (;;) {
    pixeles.Marca(x, y, valor, ancho);
    if (x == b.x() && y == b.y()) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void TableroPixel::Linea(double x1, double y1, double x2, double y2, const QColor& color, int ancho) {
  TrazaLinea(Pixel(x1, y1), Pixel(x2, y2), color.rgb() | 0xff000000u, std::max(1, ancho));
}

void TableroPixel::Poligono(const std::vector<QPointF>& puntos, const QColor& color, int ancho) {
  for (size_t i = 0; i < puntos.size(); ++i) {
    const QPointF& a = puntos[i];
    const QPointF& b = puntos[(i + 1) % puntos.size()];
    Linea(a.x(), a.y(), b.x(), b.y(), color, ancho);
  }
}

void TableroPixel::Caja(double x1, double y1, double x2, double y2, const QColor& color) {
  const QPoint a = Pixel(x1, y1), b = Pixel(x2, y2);
  const QRect caja = QRect(a, b).normalized().intersected(Imagen().rect());
  if (caja.isEmpty()) return;
  const uint32_t valor = color.rgb() | 0xff000000u;
  for (int j = caja.top(); j <= caja.bottom(); ++j) {
    auto* fila = reinterpret_cast<uint32_t*>(Imagen().scanLine(j));
    for (int i = caja.left(); i <= caja.right(); ++i) fila[i] = valor;
  }
}

// The midpoint circle: its outline, or each row between its two sides.
void TableroPixel::Circulo(double x, double y, double radio, const QColor& color, bool relleno, int ancho) {
  const QPoint c = Pixel(x, y);
  const int r = static_cast<int>(std::lround(std::abs(radio) / PorPixelX()));
  const uint32_t valor = color.rgb() | 0xff000000u;
  int px = r, py = 0, error = 1 - r;
  while (px >= py) {
    if (relleno) {
      for (const auto& [dy, dx] : {std::pair{py, px}, std::pair{-py, px}, std::pair{px, py}, std::pair{-px, py}})
        TrazaLinea({c.x() - dx, c.y() + dy}, {c.x() + dx, c.y() + dy}, valor, 1);
    } else {
      for (const auto& [dx, dy] : {std::pair{px, py}, std::pair{py, px}, std::pair{-py, px}, std::pair{-px, py},
                                   std::pair{-px, -py}, std::pair{-py, -px}, std::pair{py, -px}, std::pair{px, -py}})
        Marca(c.x() + dx, c.y() + dy, valor, std::max(1, ancho));
    }
    ++py;
    if (error < 0) {
      error += 2 * py + 1;
    } else {
      --px;
      error += 2 * (py - px) + 1;
    }
  }
}

void TableroPixel::Arco(double x, double y, double radio, double desdeGrados, double hastaGrados,
                        const QColor& color, int ancho) {
  const QPoint c = Pixel(x, y);
  const double r = std::abs(radio) / PorPixelX();
  double barrido = hastaGrados - desdeGrados;
  while (barrido < 0) barrido += 360;
  // One point every half pixel of the arc's length, each rounded to a pixel.
  const int n = std::max(1, static_cast<int>(std::ceil(2 * r * barrido * M_PI / 180)));
  const uint32_t valor = color.rgb() | 0xff000000u;
  for (int k = 0; k <= n; ++k) {
    const double a = (desdeGrados + barrido * k / n) * M_PI / 180;
    Marca(c.x() + static_cast<int>(std::lround(r * std::cos(a))), c.y() - static_cast<int>(std::lround(r * std::sin(a))),
          valor, std::max(1, ancho));
  }
}

void TableroPixel::PonColor(double x, double y, const QColor& color) {
  const QPoint p = Pixel(x, y);
  if (Imagen().rect().contains(p)) Marca(p.x(), p.y(), color.rgb() | 0xff000000u, 1);
}

QColor TableroPixel::ColorEn(double x, double y) const {
  const QPoint p = Pixel(x, y);
  const QImage& imagen = const_cast<TableroPixel*>(this)->Imagen();
  if (!imagen.rect().contains(p)) return {};
  return imagen.pixelColor(p);
}

void TableroPixel::Texto(double x, double y, const QString& texto, const QColor& color, const QFont& letra) {
  QFont f = letra;
  f.setStyleStrategy(QFont::NoAntialias);
  QPainter p(&Imagen());
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(f);
  p.setPen(color);
  const QPoint a = Pixel(x, y);
  p.drawText(QRect(a, QSize(Imagen().width() + 1, Imagen().height() + 1)), Qt::AlignLeft | Qt::AlignTop, texto);
}

bool TableroPixel::Rellena(double x, double y, const QColor& color, std::optional<QColor> borde, bool desdeCentro) {
  QPoint semilla = desdeCentro ? Pixel(x + (m_escalaPropia ? m_izquierda : 0), y + (m_escalaPropia ? m_arriba : 0)) +
                                     QPoint(Imagen().width() / 2, Imagen().height() / 2)
                               : Pixel(x, y);
  return AreaFill(Imagen(), semilla, color, borde);
}

void TableroPixel::Refresca() { repaint(); }

QPointF TableroPixel::DeEvento(const QPointF& posicion) const {
  return Punto({static_cast<int>(std::floor(posicion.x())), static_cast<int>(std::floor(posicion.y()))});
}

void TableroPixel::mousePressEvent(QMouseEvent* evento) {
  LienzoEjercicio::mousePressEvent(evento);
  const QPointF p = DeEvento(evento->position());
  emit Pulsa(BotonDe(evento->button()), TeclasDe(evento->modifiers()), p.x(), p.y());
}

void TableroPixel::mouseMoveEvent(QMouseEvent* evento) {
  LienzoEjercicio::mouseMoveEvent(evento);
  const Qt::MouseButtons b = evento->buttons();
  const int botones = (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
  const QPointF p = DeEvento(evento->position());
  emit Mueve(botones, TeclasDe(evento->modifiers()), p.x(), p.y());
}

void TableroPixel::mouseReleaseEvent(QMouseEvent* evento) {
  LienzoEjercicio::mouseReleaseEvent(evento);
  const QPointF p = DeEvento(evento->position());
  emit Suelta(BotonDe(evento->button()), TeclasDe(evento->modifiers()), p.x(), p.y());
}

}  // namespace zev
