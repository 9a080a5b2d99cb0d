// The function keys of a run and the clicks that close what they show:
// F1 the functions picture, F3 the pointer over the field, F5 the grey
// fixation field, F10 to F12 the metronome; the help slides' right button
// and a click on the bare window.

#include "FormEjercicio.h"

#include "AyudaEjercicio.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PanelColores.h"
#include "TeclasFuncion.h"

#include "EtiquetaClic.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace zev {

QLabel* FormEjercicio::Funciones() const {
  m_ayuda->LeeFunciones();
  return m_funciones;
}

// The pointer over the field the exercise plays on: the shell's preview
// field, or the exercise's own.
void FormEjercicio::FijaPunteroVisible(bool visible) {
  m_punteroVisible = visible;
  QWidget* campo = m_campoPuntero ? m_campoPuntero.data() : static_cast<QWidget*>(m_campo);
  if (m_alternaPuntero == AlternaPuntero::ConFlecha) {
    if (!visible && m_cursorCampo) campo->setCursor(*m_cursorCampo);
    else campo->setCursor(Qt::ArrowCursor);
  } else if (!visible) campo->setCursor(Qt::BlankCursor);
  else if (m_cursorCampo) campo->setCursor(*m_cursorCampo);
  else campo->unsetCursor();
}

void FormEjercicio::Entra_KeyDown(int keyCode) {
  switch (keyCode) {
    case Qt::Key_F1:
      Funciones_Click();
      break;
    case Qt::Key_F3:
      FijaPunteroVisible(!m_punteroVisible);
      break;
    case Qt::Key_F5:
      if (m_syntonic->campoGris()) m_syntonic->Limpia();
      else m_syntonic->MuestraCampoGris();
      break;
    case Qt::Key_F10:
      m_metronomo->Conmuta();
      break;
    case Qt::Key_F11:
      m_metronomo->F11();
      break;
    case Qt::Key_F12:
      m_metronomo->F12();
      break;
    default:
      return;
  }
  DevuelveFocoEntra();
}

// The keys reach the window itself when no input box holds the focus; the
// input box passes them on after handling them, so they are not taken twice.
void FormEjercicio::keyPressEvent(QKeyEvent* evento) {
  if (!EsTeclaFuncion(evento->key()) || QApplication::focusWidget() == m_entra) {
    QWidget::keyPressEvent(evento);
    return;
  }
  Entra_KeyDown(evento->key());
  evento->accept();
}

void FormEjercicio::mousePressEvent(QMouseEvent* evento) {
  QWidget* debajo = childAt(evento->position().toPoint());
  if (m_ayuda->EsPagina(debajo)) {
    Ayuda_MouseDown(evento->button());
    return;
  }
  if (!debajo && evento->button() == Qt::LeftButton) Form_Click();
  QWidget::mousePressEvent(evento);
}

void FormEjercicio::Funciones_Click() {
  PreparaPaginasAyuda();
  m_funciones->setVisible(!m_funciones->isVisible());
  if (m_funciones->isVisible()) m_funciones->raise();
  DevuelveFocoEntra();
}

void FormEjercicio::Syntonic_Click() {
  m_syntonic->Limpia();
  DevuelveFocoEntra();
}

// The right button hides the slide shown and the next help click goes on;
// where any press steps the help, the right button closes it.
void FormEjercicio::Ayuda_MouseDown(Qt::MouseButton boton) {
  if (m_descripcion.ayuda.paso == PasoAyuda::AlPulsar) return PasaDiapositiva(boton == Qt::RightButton);
  if (boton == Qt::RightButton) m_ayuda->Oculta();
}

void FormEjercicio::Form_Click() {
  m_ayuda->Oculta();
  if (m_descripcion.ayuda.repiteTrasClic) m_ayuda->FijaSiguiente(std::max(0, m_ayuda->siguiente() - 1));
}

}  // namespace zev
