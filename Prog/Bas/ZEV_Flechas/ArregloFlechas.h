#pragma once

// The arrows screen's settings panels: right of the data panel the
// results panel with the rotation panel under it, then the colour panel
// with the sample box under it, right of the rotation panel. Where the
// screen has no room for that (a narrow screen, or the longer captions of
// a language), or the open search would cover the colour panel, the
// shell's arrangement, the rotation panel under the colour panel.
// While the search is open the summary takes the data panel's place and
// the sample box stands under the colour panel, as wide as that panel.
// The rule is the shell's results-first arrangement (ColocaResultadosJunto)
// with the sample box standing with the panels.

#include "MedidasTema.h"

namespace zev::flechas {

// The gap between the panels, in twips.
inline constexpr double kHuecoFlechasTw = 240;

// The sample box's side for a colour panel width: one and a half widths,
// one while the search is open.
inline double LadoMuestraTw(double anchoColorTw, bool buscaAbierta) {
  return anchoColorTw * (buscaAbierta ? 1.0 : 1.5);
}

// While the search is open the settings summary stands in the data
// panel's place, 240 in from the left edge with the option column hidden,
// and the panels right of it follow it.
RectTw LugarResumenTw(const RectTw& datos);

// The panels on the design's screen or a smaller one (ArregloEnDiseno
// brings them to a larger one), right of the data panel, or of the summary
// while the search is open.
PanelesAjustes ColocaPanelesFlechas(const EntradaPaneles& e, bool buscaAbierta = false);

}  // namespace zev::flechas
