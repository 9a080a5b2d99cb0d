#include "PanelImagen.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev {

PanelImagen::PanelImagen(QWidget* padre) : QWidget(padre) {}

void PanelImagen::FijaImagen(const QPixmap& imagen) {
  m_imagen = imagen;
  update();
}

void PanelImagen::FijaColor(const QColor& color) {
  m_color = color;
  update();
}

void PanelImagen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_imagen.isNull())
    p.fillRect(rect(), m_color);
  else
    p.drawPixmap(rect(), m_imagen);
}

void PanelImagen::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton) emit Click();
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
