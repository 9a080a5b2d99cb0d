/*
 * Builds a message box from its form, shows up to three lines in it and hides it again. The
 * constructor turns the form's twips into pixels and keeps the resulting widths, from which later
 * width changes are worked out. Muestra sets the texts, fits the width, places and raises the
 * panel, and then starts or stops the timer. The timer and a click on a held notice both end in
 * mensajero_Timer, which hides the panel, emits Oculto and then runs the pending action.
 */
#include "PanelMensaje.h"

#include <utility>

#include "EtiquetaClic.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

namespace zev {

FormaMensaje FormaMensaje::Ejercicio(int retardoMs) {
  FormaMensaje f;
  f.retardoMs = retardoMs;
  return f;
}

// 7800 × 1800 twips with a border of six pixels (90 twips) and the lines
// in thirds of the inner panel.
FormaMensaje FormaMensaje::Programa(int retardoMs) {
  FormaMensaje f;
  f.anchoTwips = 7800;
  f.altoTwips = 1800;
  f.interior = {90, 90, 7800 - 180, 1800 - 180};
  f.arribaLineasTwips = 0;
  // The inner height of 1620 twips gives lines of 540, with their tops at 0, 540 and 1080.
  f.altoLineaTwips = (1800 - 180) / 3.0;
  f.nombreLinea = QStringLiteral("Lineas(%1)");
  f.estilo.clear();
  f.retardoMs = retardoMs;
  return f;
}

PanelMensaje::PanelMensaje(int retardoMs, QWidget* padre) : PanelMensaje(FormaMensaje::Ejercicio(retardoMs), padre) {}

PanelMensaje::PanelMensaje(const FormaMensaje& forma, QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Mensaje"));
  setAutoFillBackground(true);
  if (!forma.estilo.isEmpty()) setStyleSheet(forma.estilo);
  DimensionaTw(this, forma.anchoTwips, forma.altoTwips);
  m_mensajito = new EtiquetaClic(this);
  m_mensajito->setObjectName(QStringLiteral("Mensajito"));
  m_mensajito->setAttribute(Qt::WA_StyledBackground);
  m_mensajito->setAutoFillBackground(forma.estilo.isEmpty());
  ColocaTw(m_mensajito, forma.interior);
  connect(m_mensajito, &EtiquetaClic::Click, this, &PanelMensaje::Mensajito_Click);
  for (int i = 0; i < 3; ++i) {
    m_lineas[i] = new EtiquetaClic(m_mensajito);
    m_lineas[i]->setObjectName(forma.nombreLinea.arg(i));
    m_lineas[i]->setAlignment(Qt::AlignCenter);
    ColocaTw(m_lineas[i], {0, forma.arribaLineasTwips + forma.altoLineaTwips * i, forma.interior.ancho, forma.altoLineaTwips});
    connect(m_lineas[i], &EtiquetaClic::Click, this, &PanelMensaje::Mensajito_Click);
  }
  // Taken before any message can widen the panel: AjustaAnchoA uses the inner width as its minimum
  // and the difference of the two as the border.
  m_anchoDisenoPixeles = width();
  m_anchoInteriorPixeles = m_mensajito->width();
  m_mensajero.setObjectName(QStringLiteral("mensajero"));
  m_mensajero.setInterval(forma.retardoMs);
  m_mensajero.setSingleShot(true);
  connect(&m_mensajero, &QTimer::timeout, this, &PanelMensaje::mensajero_Timer);
  hide();
}

QWidget* PanelMensaje::Mensajito() const { return m_mensajito; }

// The lines are children of the inner panel, so the point is mapped into each line before the
// test. A hidden line reports no press.
void PanelMensaje::mousePressEvent(QMouseEvent* evento) {
  for (int i = 0; i < 3; ++i)
    if (m_lineas[i]->isVisible() && m_lineas[i]->rect().contains(m_lineas[i]->mapFrom(this, evento->position().toPoint())))
      emit LineaPulsada(i);
}

void PanelMensaje::Muestra(const QString& linea0, const QString& linea1, const QString& linea2,
                           Permanencia permanencia) {
  const std::array<const QString*, 3> textos{&linea0, &linea1, &linea2};
  for (int i = 0; i < 3; ++i) {
    m_lineas[i]->setText(*textos[i]);
    m_lineas[i]->setVisible(!textos[i]->isEmpty());
  }
  // The width must be settled before m_lugar is asked, since the place is computed from size().
  AjustaAnchoA(textos);
  if (m_lugar) move(m_lugar(size()));
  show();
  raise();
  m_permanencia = permanencia;
  // Starting a running timer begins its delay anew, so a replacing message gets its full time. For
  // a held notice the stop matters: the timer of an earlier temporal message would otherwise hide
  // it.
  if (permanencia == Permanencia::Temporal) m_mensajero.start();
  else m_mensajero.stop();
}

// Takes the widest line plus two average characters, never less than the design and otherwise no
// wider than the parent allows. With a design of 321 and an inner width of 289 the border is 32; a
// text of 400 with characters of 7 asks for 414, and a parent 400 wide limits that to 368.
void PanelMensaje::AjustaAnchoA(const std::array<const QString*, 3>& textos) {
  int interior = m_anchoInteriorPixeles;
  for (int i = 0; i < 3; ++i) {
    const QFontMetrics medida = m_lineas[i]->fontMetrics();
    interior = std::max(interior, medida.horizontalAdvance(*textos[i]) + 2 * medida.averageCharWidth());
  }
  const int borde = m_anchoDisenoPixeles - m_anchoInteriorPixeles;
  if (const QWidget* padre = parentWidget()) interior = std::min(interior, std::max(m_anchoInteriorPixeles, padre->width() - borde));
  if (interior == m_mensajito->width()) return;
  // The centre is read before resizing, because resize() keeps the left edge and would shift it.
  const int centro = x() + width() / 2;
  resize(interior + borde, height());
  m_mensajito->resize(interior, m_mensajito->height());
  for (EtiquetaClic* linea : m_lineas) linea->resize(interior, linea->height());
  move(centro - width() / 2, y());
}

QString PanelMensaje::Linea(int i) const { return m_lineas[i]->text(); }
// Asks for the line's own state: isVisible() would be false for each line while the panel itself
// is hidden.
bool PanelMensaje::LineaVisible(int i) const { return !m_lineas[i]->isHidden(); }

// Pulsado goes out first, so a directly connected slot may already have hidden the panel; the
// isVisible() test then keeps Oculto from being emitted for this click.
void PanelMensaje::Mensajito_Click() {
  emit Pulsado();
  // A held notice goes only when it is clicked, and then as the timer would
  // have hidden it, so the program's own hiding steps run as well.
  if (m_permanencia == Permanencia::HastaClic && isVisible()) mensajero_Timer();
}

void PanelMensaje::mensajero_Timer() {
  m_mensajero.stop();
  hide();
  emit Oculto();
  // The member is emptied before the action runs, so the action may register another one for the
  // next hiding without it being lost.
  if (m_pendiente) std::exchange(m_pendiente, {})();
}

}  // namespace zev
