/*
 * Extends the shared search steps so that the form's view follows the search. Each override runs
 * the base step first, because its outcome, seen in whether the search frame is visible, decides
 * the view in Abre and Acepta.
 */
#include "BuscaZorIR.h"

#include "FormZorIR.h"

#include "VistaResultadosZorIR.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"

#include <QCheckBox>
#include <QLabel>

namespace zev {

BuscaZorIR::BuscaZorIR(FormZorIR& form) : BuscaEjercicio(form), m_zorir(form) {}

void BuscaZorIR::Abre() {
  BuscaEjercicio::Abre();
  FormZorIR& f = m_zorir;
  // If the base step did not open the search, the current view stays.
  if (!f.FrmBusca()->isVisible()) return;
  f.FijaVistaDatos(1);
  f.CambiaVista();
}

void BuscaZorIR::Acepta() {
  BuscaEjercicio::Acepta();
  FormZorIR& f = m_zorir;
  // A frame still on show means the search goes on, so the results view stays too.
  if (f.FrmBusca()->isVisible()) return;
  f.FijaVistaDatos(0);
  f.CambiaVista();
}

void BuscaZorIR::Cancela() {
  BuscaEjercicio::Cancela();
  FormZorIR& f = m_zorir;
  f.FijaVistaDatos(0);
  f.CambiaVista();
}

void BuscaZorIR::EligeFila(int fila) {
  BuscaEjercicio::EligeFila(fila);
  m_zorir.Campo()->hide();
}

}  // namespace zev
