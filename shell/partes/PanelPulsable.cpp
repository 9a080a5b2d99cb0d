/*
 * Fills itself with one colour and turns mouse presses and moves into signals, with press
 * positions rounded to whole pixels before they become twips.
 */
#include "PanelPulsable.h"

#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev {

PanelPulsable::PanelPulsable(const QString& nombre, QWidget* padre) : QWidget(padre) {
  setObjectName(nombre);
  // Without tracking, MouseMove would come only while a button is held.
  setMouseTracking(true);
}

void PanelPulsable::FijaColor(const QColor& color) {
  m_color = color;
  update();
}

void PanelPulsable::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), m_color);
}

void PanelPulsable::mousePressEvent(QMouseEvent* evento) {
  emit MouseDown(ATwips(qRound(evento->position().x())), ATwips(qRound(evento->position().y())));
}

void PanelPulsable::mouseMoveEvent(QMouseEvent*) { emit MouseMove(); }

}  // namespace zev
