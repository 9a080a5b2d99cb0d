// The colour panel: its five swatches take the picks of the two palettes,
// which open side by side under the data panel. There are no colour modes.

#include "FormMetronomo.h"

#include "PanelColorMetronomo.h"

#include "PanelColores.h"
#include "PaletaTema.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "Twips.h"

#include <algorithm>

namespace zev {

using namespace metronomo;

void FormMetronomo::CreaPanelColor() {
  m_frmColor = new PanelColorMetronomo(this);
  usaPanelColor(m_frmColor);
  connect(m_frmColor, &PanelColorMetronomo::LblCol_Click, this, &FormMetronomo::LblCol_Click);
  connect(m_frmColor, &PanelColorMetronomo::FrmColor_Click, this, &FormMetronomo::FrmColor_Click);
  connect(m_frmColor, &PanelColorMetronomo::ColFig_Click, this, &FormMetronomo::ColFig_Click);
  if (panelColores()) panelColores()->FijaJuntas([this] { return LugarPaletas(); });
  MuestraColores();
}

// Both palettes meet in the middle of the room right of the option column
// (from the data panel's left edge to 120 twips inside the screen's), 120
// twips under the data and colour panels; a screen too narrow or too short
// for both at their size takes them smaller.
LugarPaleta FormMetronomo::LugarPaletas() const {
  const double W = ATwips(width()), H = ATwips(height());
  const RectTw datos = GeometriaTw(FrmDatos());
  const double arriba = std::max(datos.Abajo(), m_frmColor ? GeometriaTw(m_frmColor).Abajo() : 0.0) + 120;
  const double izquierda = datos.izquierda, derecha = W - 120;
  const double escala = std::clamp(std::min((derecha - izquierda) / (2 * PanelColores::kAnchoTw),
                                            (H - 120 - arriba) / PanelColores::kAltoSyntonicTw),
                                   0.5, 1.0);
  return {QPoint(APixeles((izquierda + derecha) / 2), APixeles(arriba)), escala};
}

void FormMetronomo::MuestraColores() {
  if (m_frmColor) m_frmColor->Muestra(m_colFig);
  if (m_rincon && m_rincon->isVisible()) ColocaRincon();
}

void FormMetronomo::LblCol_Click(int) {
  if (panelColores()) panelColores()->AlternaJuntas();
}

void FormMetronomo::FrmColor_Click() {
  if (panelColores()) panelColores()->AlternaJuntas();
}

// The first click on a swatch only opens the palettes; with a colour picked
// in either, the swatch takes it (the normal palette's over the syntonic's)
// and both picks are dropped.
void FormMetronomo::ColFig_Click(int i) {
  PanelColores* p = panelColores();
  if (!p || i < 0 || i > 4) return;
  if (!p->paletaVisible()) p->MuestraJuntas();
  if (const auto color = p->ColorElegido()) {
    m_colFig[i] = *color;
    MuestraColores();
  }
  p->OlvidaEleccion();
}

void FormMetronomo::AplicaTema() {
  FormEjercicio::AplicaTema();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  if (m_frmColor) m_frmColor->Colorea(t.t1, t.t3);
}

}  // namespace zev
