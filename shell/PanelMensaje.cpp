/*
 * Shows up to three lines of text and hides itself after a delay. Muestra starts the timer, whose
 * timeout hides the panel and emits Oculto; presses on a shown line are reported by its index.
 */
#include "PanelMensaje.h"

#include "Disposicion.h"

#include <QLabel>
#include <QMouseEvent>

namespace zev {

PanelMensaje::PanelMensaje(int retardoMs, QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Mensaje"));
  setAutoFillBackground(true);
  setStyleSheet(QStringLiteral("#Mensaje{background:rgb(60,60,100);} #Mensajito{background:white;}"
                               " QLabel{color:rgb(0,0,128);}"));
  DimensionaTw(this, 4815, 1815);
  m_mensajito = new QWidget(this);
  m_mensajito->setObjectName(QStringLiteral("Mensajito"));
  m_mensajito->setAttribute(Qt::WA_StyledBackground);
  ColocaTw(m_mensajito, {240, 240, 4335, 1335});
  for (int i = 0; i < 3; ++i) {
    m_lineas[i] = new QLabel(m_mensajito);
    m_lineas[i]->setObjectName(QStringLiteral("Linea%1").arg(i));
    m_lineas[i]->setAlignment(Qt::AlignCenter);
    ColocaTw(m_lineas[i], {0, 120.0 + 400 * i, 4335, 400});
  }
  m_mensajero.setInterval(retardoMs);
  m_mensajero.setSingleShot(true);
  connect(&m_mensajero, &QTimer::timeout, this, &PanelMensaje::mensajero_Timer);
  hide();
}

void PanelMensaje::mousePressEvent(QMouseEvent* evento) {
  for (int i = 0; i < 3; ++i)
    if (m_lineas[i]->isVisible() && m_lineas[i]->rect().contains(m_lineas[i]->mapFrom(this, evento->position().toPoint())))
      emit LineaPulsada(i);
}

void PanelMensaje::Muestra(const QString& linea0, const QString& linea1, const QString& linea2) {
  const std::array<const QString*, 3> textos{&linea0, &linea1, &linea2};
  for (int i = 0; i < 3; ++i) {
    m_lineas[i]->setText(*textos[i]);
    m_lineas[i]->setVisible(!textos[i]->isEmpty());
  }
  show();
  raise();
  // Starting a running timer restarts it, so a replacing message gets the full delay.
  m_mensajero.start();
}

QString PanelMensaje::Linea(int i) const { return m_lineas[i]->text(); }
// isHidden looks at the line's own flag, so the answer holds even while the whole panel is hidden;
// isVisible would then be false.
bool PanelMensaje::LineaVisible(int i) const { return !m_lineas[i]->isHidden(); }

void PanelMensaje::mensajero_Timer() {
  m_mensajero.stop();
  hide();
  emit Oculto();
}

}  // namespace zev
