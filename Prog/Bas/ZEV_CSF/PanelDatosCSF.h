#pragma once

// The contrast test's data panel: three fields on the data panel, six on
// the calibration panel at the same place; the slider stands under the
// one on show.

#include "PanelDatos.h"

namespace zev::csf {

class PanelDatosCSF final : public PanelDatos {
 public:
  using PanelDatos::PanelDatos;

  // Both panels under the toolbar at 1.5 slots from the left edge.
  void Coloca() override;
  // ColocaPanelDeslizador: the slider 100 twips in from the left edge of
  // the panel on show, just under it; the limit editors hidden.
  void ColocaPanelDeslizador();
};

}  // namespace zev::csf
