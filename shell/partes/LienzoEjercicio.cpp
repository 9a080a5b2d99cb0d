#include "LienzoEjercicio.h"

#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev {

LienzoEjercicio::LienzoEjercicio(QWidget* padre, Resolucion resolucion)
    : QWidget(padre), m_resolucion(resolucion) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

double LienzoEjercicio::Escala() const { return m_resolucion == Resolucion::Completa ? devicePixelRatioF() : 1.0; }

QImage LienzoEjercicio::ImagenNueva() const {
  const double escala = Escala();
  const QSize logico = size().expandedTo({1, 1});
  QImage imagen((QSizeF(logico) * escala).toSize(), QImage::Format_RGB32);
  imagen.setDevicePixelRatio(escala);
  return imagen;
}

bool LienzoEjercicio::ImagenAlDia() const {
  const double escala = Escala();
  return m_imagen.devicePixelRatio() == escala && m_imagen.size() == (QSizeF(size()) * escala).toSize();
}

void LienzoEjercicio::Limpia(const QColor& fondo) {
  if (!ImagenAlDia()) m_imagen = ImagenNueva();
  m_imagen.fill(fondo);
}

void LienzoEjercicio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, m_imagen);
}

void LienzoEjercicio::resizeEvent(QResizeEvent*) {
  if (ImagenAlDia()) return;
  QImage nueva = ImagenNueva();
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
