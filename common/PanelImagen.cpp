/*
 * Paints a background picture or a flat colour with an optional mark over it, and turns mouse
 * events into signals. The two FijaImagen overloads fill separate members and each empties the
 * other's, because Imagen() prefers the deferred picture whenever it is not Vacia(). The setters
 * store their value and call update(), so drawing waits for paintEvent.
 */
#include "PanelImagen.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev {

PanelImagen::PanelImagen(QWidget* padre) : QWidget(padre) {}

void PanelImagen::FijaImagen(const QPixmap& imagen) {
  m_imagen = imagen;
  m_diferida = {};
  update();
}

void PanelImagen::FijaImagen(const ImagenDiferida& imagen) {
  m_imagen = {};
  m_diferida = imagen;
  update();
}

void PanelImagen::FijaColor(const QColor& color) {
  m_color = color;
  update();
}

void PanelImagen::FijaMarca(const ImagenDiferida& marca, const QRectF& fraccion) {
  m_marca = marca;
  m_fraccionMarca = fraccion;
  update();
}

// Fits the mark into its fraction of the current size: on an 800 x 600 panel the fraction (0.25,
// 0.25, 0.5, 0.5) is a box of 400 x 300 at (200, 150), and a square mark becomes 300 x 300 at
// (250, 150).
QRectF PanelImagen::LugarMarca() const {
  if (m_marca.Vacia() || m_marca.Pixmap().isNull()) return {};
  const QRectF lugar(m_fraccionMarca.x() * width(), m_fraccionMarca.y() * height(), m_fraccionMarca.width() * width(),
                     m_fraccionMarca.height() * height());
  const QSizeF tamano = QSizeF(m_marca.Pixmap().deviceIndependentSize()).scaled(lugar.size(), Qt::KeepAspectRatio);
  return {lugar.center() - QPointF(tamano.width(), tamano.height()) / 2, tamano};
}

void PanelImagen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap& imagen = Imagen();
  if (imagen.isNull())
    p.fillRect(rect(), m_color);
  else
    p.drawPixmap(rect(), imagen);
  const QRectF marca = LugarMarca();
  if (marca.isEmpty()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(marca, m_marca.Pixmap(), m_marca.Pixmap().rect());
}

void PanelImagen::mouseReleaseEvent(QMouseEvent* evento) {
  // Controls pass the clicks they do not take up to their panel; only a
  // click on the panel itself is a click on the background.
  if (evento->button() == Qt::LeftButton && !childAt(evento->position().toPoint())) emit Click();
  // The base class ignores the event, so Qt offers it to the parent widget as well; a parent panel
  // finds this one with childAt() and emits no Click of its own.
  QWidget::mouseReleaseEvent(evento);
}

void PanelImagen::mouseMoveEvent(QMouseEvent* evento) {
  emit MouseMove();
  QWidget::mouseMoveEvent(evento);
}

QPixmap CargaImagen(const QString& ruta) {
  QPixmap imagen;
  imagen.load(ruta);
  return imagen;
}

}  // namespace zev
