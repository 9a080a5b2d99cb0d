/*
 * Paints one frame of the pursuit field into the caller's image and returns the region that was
 * repainted. Dibuja joins the places the shapes held in the last frame with those they take now,
 * clips to them, and paints background, lights, figure and pointer in that order, so the pointer
 * stays on top. The rectangles kept between calls describe what the image already holds: a caller
 * that passes another image or alters this one must call Olvida first, while a new size or
 * background forces a whole frame by itself.
 */
#include "DibujoSigue.h"

#include "Twips.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace zev::sigue {
namespace {

// Logical pixels, fractions kept, so the figure glides between pixels.
QRectF EnPixeles(double x, double y, double ancho, double alto) {
  const double t = TwipsPorPixelPantalla();
  return {x / t, y / t, ancho / t, alto / t};
}

// The whole pixels a shape may touch, antialiasing included.
QRect Cubre(const QRectF& r) { return r.toAlignedRect().adjusted(-2, -2, 2, 2); }

struct Luces {
  QRectF panel, verde, rojo;
};

// The light panel and its two lights: smaller and higher on the run's
// full screen than in the preview.
Luces ColocaLuces(const EscenaSigue& e) {
  const double W = e.ancho, H = e.alto;
  const bool c = e.corrida;
  const QRectF panel((c ? 0.49 : 0.45) * W, 0.05 * H, (c ? 0.042 : 0.1) * W, (c ? 0.1 : 0.2) * H);
  const double lado = c ? 0.04 : 0.08;
  const double izquierda = panel.left() + (c ? 0.001 : 0.01) * W;
  const double arriba = panel.top() + (c ? 0.005 : 0.01) * H;
  // The red light sits below the green and ends inside the panel: on the run 0.005 + 0.0477 + 0.04
  // = 0.0927 of the height, in a panel of 0.1.
  const double bajo = arriba + (c ? 0.0477 : 0.09) * H;
  return {EnPixeles(panel.left(), panel.top(), panel.width(), panel.height()),
          EnPixeles(izquierda, arriba, lado * W, lado * H), EnPixeles(izquierda, bajo, lado * W, lado * H)};
}

}  // namespace

QRegion DibujoSigue::Dibuja(QImage& imagen, const EscenaSigue& e) {
  const QSize tamano = imagen.size();
  if (tamano != m_tamano || e.fondo != m_fondo) m_entero = true;
  QRegion cambio;
  // Logical size, as the painter's coordinates are; m_tamano keeps the size in device pixels.
  const QRect todo(QPoint(0, 0), imagen.deviceIndependentSize().toSize());
  const Luces l = ColocaLuces(e);
  const double borde = std::max(1.0, e.bordePixeles);
  const QRectF figura = EnPixeles(e.x - e.figura, e.y - e.figura, 2 * e.figura, 2 * e.figura);
  const QRectF puntero = EnPixeles(e.px - e.puntero, e.py - e.puntero, 2 * e.puntero, 2 * e.puntero);
  const QRect ahoraFigura = Cubre(figura), ahoraPuntero = Cubre(puntero), ahoraLuces = e.luces ? Cubre(l.panel) : QRect();
  // When the lights are switched off their new rectangle is empty, but the old one still gets its
  // background back.
  if (m_entero) cambio = todo;
  else cambio = QRegion(m_figura) | m_puntero | m_luces | ahoraFigura | ahoraPuntero | ahoraLuces;
  cambio &= todo;
  QPainter p(&imagen);
  p.setClipRegion(cambio);
  p.fillRect(todo, e.fondo);
  p.setRenderHint(QPainter::Antialiasing);
  if (e.luces) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawRoundedRect(l.panel, 6, 6);
    if (e.luz == 0 || e.luz == 1) {
      p.setBrush(e.luz == 0 ? QColor(0, 255, 0) : QColor(255, 0, 0));
      p.drawEllipse(e.luz == 0 ? l.verde : l.rojo);
    }
  }
  // The outline inside the figure's square, as wide as its border.
  QPen pluma(e.colorFigura, borde);
  pluma.setJoinStyle(Qt::MiterJoin);
  p.setPen(pluma);
  p.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so half the border is taken off each side: 5 pixels for a border
  // of 10.
  const QRectF caja = figura.adjusted(borde / 2, borde / 2, -borde / 2, -borde / 2);
  if (e.forma == Forma::Circulo) p.drawEllipse(caja);
  else p.drawRoundedRect(caja, caja.width() / 8, caja.height() / 8);
  p.setPen(Qt::NoPen);
  p.setBrush(e.colorPuntero);
  p.drawEllipse(puntero);
  p.end();
  m_entero = false;
  m_tamano = tamano;
  m_fondo = e.fondo;
  m_figura = ahoraFigura;
  m_puntero = ahoraPuntero;
  m_luces = ahoraLuces;
  return cambio;
}

}  // namespace zev::sigue
