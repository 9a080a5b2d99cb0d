/*
 * Paints the whole field from public state and turns a mouse press into the Pulsado signal. The
 * owner sets the members and asks for a repaint itself, as plain members trigger none. PiezaEn
 * reads the same state to tell what lies under a point, so its order of tests and the painting
 * order must stay opposite.
 */
#include "CampoMetronomo.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev::metronomo {

CampoMetronomo::CampoMetronomo(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Campo"));
  // Qt no longer clears the background before a paint, so paintEvent must cover every pixel; its
  // first fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Pieza CampoMetronomo::PiezaEn(const QPoint& p, int* esquina, QString* etiqueta) const {
  // Labels are painted last and so tested first. Of the two outputs, only the one that belongs to
  // the piece found is written; either may be null.
  for (const auto& [nombre, e] : etiquetas)
    if (e.visible && e.rect.contains(p)) {
      if (etiqueta) *etiqueta = nombre;
      return Pieza::Etiqueta;
    }
  if (mensajeVisible && mensaje.contains(p)) return Pieza::Mensaje;
  for (int i = 0; i < 4; ++i)
    if (esquinas[i].visible && esquinas[i].rect.contains(p)) {
      if (esquina) *esquina = i;
      return Pieza::Esquina;
    }
  if (centroVisible && centro.contains(p)) return Pieza::Centro;
  return Pieza::Nada;
}

void CampoMetronomo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fondo);
  // Same colour as the field: the centre can be hit but not seen.
  if (centroVisible) p.fillRect(centro, fondo);
  for (const Cuadro& c : esquinas) {
    if (!c.visible) continue;
    p.fillRect(c.rect, c.color);
    if (!c.plano) {
      // A raised edge: light above and left, dark below and right.
      p.setPen(QPen(c.color.lighter(160), 2));
      p.drawLine(c.rect.topLeft(), c.rect.topRight());
      p.drawLine(c.rect.topLeft(), c.rect.bottomLeft());
      p.setPen(QPen(c.color.darker(200), 2));
      p.drawLine(c.rect.bottomLeft(), c.rect.bottomRight());
      p.drawLine(c.rect.topRight(), c.rect.bottomRight());
    }
  }
  if (mensajeVisible) {
    p.fillRect(mensaje, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(mensaje.adjusted(0, 0, -1, -1));
    // Whole-number thirds: a height of 100 gives three lines of 33 and one spare pixel at the
    // bottom.
    const int alto = mensaje.height() / 3;
    for (int k = 0; k < 3; ++k)
      p.drawText(QRect(mensaje.left(), mensaje.top() + k * alto, mensaje.width(), alto), Qt::AlignCenter, lineas[k]);
  }
  QFont letra(QStringLiteral("Arial"), 24, QFont::Bold);
  p.setFont(letra);
  for (const auto& [nombre, e] : etiquetas) {
    if (!e.visible) continue;
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(e.rect, Qt::AlignCenter, e.texto);
  }
}

// Sends the button as well, and leaves the search for the piece to the receiver.
void CampoMetronomo::mousePressEvent(QMouseEvent* e) { emit Pulsado(e->position().toPoint(), e->button()); }

}  // namespace zev::metronomo
