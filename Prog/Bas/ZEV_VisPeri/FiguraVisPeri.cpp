/*
 * Draws one mark as a transparent child widget that fills its own rectangle, in the shape fixed at
 * construction. The setters store a colour, width or picture and ask for a repaint, and paintEvent
 * reads them back. A mark starts hidden, so its owner must show it.
 */
#include "FiguraVisPeri.h"

#include "Twips.h"

#include <QPainter>

#include <algorithm>

namespace zev {

FiguraVisPeri::FiguraVisPeri(const QString& nombre, Tipo tipo, QWidget* padre) : QWidget(padre), m_tipo(tipo) {
  setObjectName(nombre);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  hide();
}

void FiguraVisPeri::FijaBorde(const QColor& color, int anchoTw) {
  m_borde = color;
  m_anchoTw = anchoTw;
  update();
}

void FiguraVisPeri::FijaRelleno(const QColor& color) {
  m_relleno = color;
  update();
}

void FiguraVisPeri::FijaImagen(const QImage& imagen) {
  m_imagen = imagen;
  update();
}

void FiguraVisPeri::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Twips to pixels, never under one: at 15 twips a pixel, 30 gives 2.
  const double grosor = std::max(1.0, m_anchoTw / ATwips(1));
  // The pen straddles the outline, so half its width is taken off each side to keep the stroke
  // from being clipped.
  const QRectF r = QRectF(rect()).adjusted(grosor / 2, grosor / 2, -grosor / 2, -grosor / 2);
  switch (m_tipo) {
    case Tipo::Imagen:
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      if (!m_imagen.isNull()) p.drawImage(QRectF(rect()), m_imagen);
      return;
    case Tipo::Linea:
      p.fillRect(rect(), m_borde);
      return;
    case Tipo::Circulo:
    case Tipo::Cuadrado:
      break;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(m_borde, grosor));
  p.setBrush(m_relleno.isValid() ? QBrush(m_relleno) : Qt::NoBrush);
  if (m_tipo == Tipo::Circulo) p.drawEllipse(r);
  else p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
}

}  // namespace zev
