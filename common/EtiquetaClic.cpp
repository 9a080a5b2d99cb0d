#include "EtiquetaClic.h"

#include <QMouseEvent>

namespace zev {

EtiquetaClic::EtiquetaClic(QWidget* padre) : QLabel(padre) { setMouseTracking(true); }

void EtiquetaClic::FijaImagen(const QPixmap& imagen) {
  setScaledContents(true);
  setPixmap(imagen);
}

void EtiquetaClic::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit Click();
  QLabel::mouseReleaseEvent(evento);
}

void EtiquetaClic::mouseMoveEvent(QMouseEvent* evento) {
  emit MouseMove(evento->position().toPoint());
  QLabel::mouseMoveEvent(evento);
}

}  // namespace zev
