#include "EtiquetaClic.h"

#include <QMouseEvent>

namespace zev {

EtiquetaClic::EtiquetaClic(QWidget* padre) : QLabel(padre) { setMouseTracking(true); }

void EtiquetaClic::FijaImagen(const QPixmap& imagen) {
  setScaledContents(true);
  setPixmap(imagen);
}

void EtiquetaClic::FijaImagenProporcionada(const QPixmap& imagen) {
  setScaledContents(false);
  setAlignment(Qt::AlignCenter);
  if (imagen.isNull() || size().isEmpty()) {
    setPixmap(imagen);
    return;
  }
  const qreal escala = devicePixelRatioF();
  QPixmap ajustada = imagen.scaled(size() * escala, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  ajustada.setDevicePixelRatio(escala);
  setPixmap(ajustada);
}

// A click taken here stops here: a caption inside a clickable panel or
// button does not hand its release on to the control around it.
void EtiquetaClic::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
    emit Click();
    evento->accept();
    return;
  }
  QLabel::mouseReleaseEvent(evento);
}

void EtiquetaClic::mouseMoveEvent(QMouseEvent* evento) {
  emit MouseMove(evento->position().toPoint());
  QLabel::mouseMoveEvent(evento);
}

void EtiquetaClic::leaveEvent(QEvent* evento) {
  emit Sale();
  QLabel::leaveEvent(evento);
}

}  // namespace zev
