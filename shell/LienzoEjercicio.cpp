/*
 * Keeps the drawing in an image that outlives paint events: callers draw into it, paintEvent only
 * copies it out, and mouse events leave as signals in twips.
 */
#include "LienzoEjercicio.h"

#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev {

LienzoEjercicio::LienzoEjercicio(QWidget* padre) : QWidget(padre) {
  // Qt no longer clears the widget before painting, so the image must cover all of it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LienzoEjercicio::Limpia(const QColor& fondo) {
  if (m_imagen.size() != size()) m_imagen = QImage(size().expandedTo({1, 1}), QImage::Format_RGB32);
  m_imagen.fill(fondo);
}

void LienzoEjercicio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, m_imagen);
}

void LienzoEjercicio::resizeEvent(QResizeEvent*) {
  if (m_imagen.size() == size()) return;
  // Old content stays at the top left and new area is black. The 1 x 1 minimum avoids a null
  // image, which cannot be painted on.
  QImage nueva(size().expandedTo({1, 1}), QImage::Format_RGB32);
  nueva.fill(Qt::black);
  QPainter p(&nueva);
  p.drawImage(0, 0, m_imagen);
  m_imagen = nueva;
}

void LienzoEjercicio::mousePressEvent(QMouseEvent* evento) {
  const int boton = evento->button() == Qt::RightButton ? 2 : evento->button() == Qt::MiddleButton ? 4 : 1;
  emit MouseDown(boton, ATwips(qRound(evento->position().x())), ATwips(qRound(evento->position().y())));
}

void LienzoEjercicio::mouseMoveEvent(QMouseEvent* evento) {
  emit MouseMove();
  const Qt::MouseButtons b = evento->buttons();
  const int botones = (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
  emit MouseArrastra(botones, ATwips(qRound(evento->position().x())), ATwips(qRound(evento->position().y())));
}

}  // namespace zev
