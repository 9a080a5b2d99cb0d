// Printing the window: the print panel asks first; the window is captured
// by its own rendering (without the panel and the tip), left on the
// clipboard and printed stretched over one landscape page.

#include "FormEjercicio.h"

#include "ImprimeVentana.h"

#include "AyudaEjercicio.h"
#include "ListaBinaural.h"

#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "PanelMensaje.h"

#include "EtiquetaClic.h"

#include <QLabel>
#include <QListWidget>

namespace zev {

void FormEjercicio::CmdImprime_Click() {
  m_binaural->Oculta();
  m_frmImprime->setVisible(!m_frmImprime->isVisible());
  if (m_frmImprime->isVisible()) m_frmImprime->raise();
  m_frmPrefe->hide();
  m_frmGraba->hide();
  m_ayuda->Oculta();
  m_funciones->hide();
}

void FormEjercicio::CmdCancelP_Click() { m_frmImprime->hide(); }

void FormEjercicio::CmdPrint_Click() {
  // The print button's own tip, wherever the toolbar's description numbers it.
  const Resultado r = ImprimeFormulario(TipBoton(Boton::Imprime));
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  m_mensaje->Muestra(Mensaje(2));
  m_mensaje->raise();
}

Resultado FormEjercicio::ImprimeFormulario(QLabel* tipOculto) {
  m_frmImprime->hide();
  if (tipOculto) tipOculto->hide();
  repaint();
  return ImprimeCaptura(grab(QRect(0, 0, width() - 4, height() - 4)), m_descripcion.impresion.pagina,
                        QStringLiteral("results ") + IDPaciente());
}

}  // namespace zev
