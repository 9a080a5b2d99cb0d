// The help of the acuity program (the shell's help with the last slide as
// the function-key picture, stepped by any press on the slide shown): the
// help button, a click on the window and the press that shows the keys.

#include "FormAVP.h"

#include "PanelCurvaAV.h"

#include "AyudaEjercicio.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>

namespace zev {

// Each click shows the next slide; after the last one none shows and the
// next click starts again at the first.
void FormAVP::CmdAyuda_Click() {
  OcultaDeslizador();
  PasaDiapositiva(false);
}

// A click on the window closes the slide on show so that the next help
// click shows it again; the curve boxes close too.
void FormAVP::Form_Click() {
  const bool mostrada = ayuda()->mostrada();
  OcultaDiapositivas();
  if (mostrada) FijaDiapositiva(std::max(0, diapositiva() - 1));
  m_panelCurva->FijaVista(av::VistaCurva::Oculta);
}

// A press near the left edge below the toolbar shows the function keys.
void FormAVP::Form_MouseDown(Qt::MouseButton, double xTwips, double yTwips) {
  if (xTwips >= ATwips(width()) / 10 || yTwips <= 0.09 * ATwips(height())) return;
  Funciones()->show();
  Funciones()->raise();
}

void FormAVP::mousePressEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  if (!childAt(p)) Form_MouseDown(evento->button(), ATwips(p.x()), ATwips(p.y()));
  FormEjercicio::mousePressEvent(evento);
}

}  // namespace zev
