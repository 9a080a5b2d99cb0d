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

void PanelImagen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap& imagen = Imagen();
  if (imagen.isNull())
    p.fillRect(rect(), m_color);
  else
    p.drawPixmap(rect(), imagen);
}

void PanelImagen::mouseReleaseEvent(QMouseEvent* evento) {
  // Controls pass the clicks they do not take up to their panel; only a
  // click on the panel itself is a click on the background.
  if (evento->button() == Qt::LeftButton && !childAt(evento->position().toPoint())) emit Click();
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
