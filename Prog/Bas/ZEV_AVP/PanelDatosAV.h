#pragma once

// The acuity data panel: the shell's panel with six equal rows laid out from
// the unit L = 4 % of the screen height (the title strip, the three slider
// fields, the measurement type and the adjustment type), the slider under
// it, and a chosen field taking the focus.

#include "PanelDatos.h"

namespace zev::av {

class PanelDatosAV final : public PanelDatos {
  Q_OBJECT
 public:
  PanelDatosAV(DescripcionPanelDatos descripcion, QWidget* ventana);

  void Coloca() override;
  void Dato_Click(int k) override;

 private:
  void ColocaDeslizadorAV();
};

}  // namespace zev::av
