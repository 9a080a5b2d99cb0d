#include "BuscaZedU.h"

#include "FormZedU.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"

#include "Decimales.h"

#include <QLabel>

namespace zev {
BuscaZedU::BuscaZedU(FormZedU& form) : BuscaEjercicio(form), m_zedu(form) {}

void BuscaZedU::EligeFila(int fila) {
  BuscaEjercicio::EligeFila(fila);
  m_zedu.Campo()->hide();
}

// The file kept is shown with the settings it was run with.
void BuscaZedU::Acepta() {
  BuscaEjercicio::Acepta();
  FormZedU& f = m_zedu;
  if (f.FrmBusca()->isVisible()) return;
  f.MuestraVistaAjustes();
}

}  // namespace zev
