#include "ArregloIdentif.h"

#include "PanelColores.h"
#include "PanelOpcionesIdentif.h"

#include <algorithm>

namespace zev::identif {

PanelesAjustes ArregloIdentif::Coloca(const EntradaPaneles& e) const {
  PanelesAjustes p = ArregloPaneles::Coloca(e);
  p.propio = {e.datos.izquierda, e.datos.Abajo() + 240, e.propio.ancho, e.propio.alto};
  // The palettes open right of the options and data panels, under the
  // colour panel and the target chooser below it; a screen too narrow for
  // them there takes them further left (where the shell finds them a free
  // place as they open).
  const double izquierda = std::min(std::max(p.propio.Derecha(), e.datos.Derecha()) + 240,
                                    e.anchoPantallaTw - PanelColores::kAnchoTw - 120);
  p.paletas = RectTw{izquierda, p.color.Abajo() + 120 + PanelOpcionesIdentif::kAltoBlancoTw + 240, 0, 0};
  // The results panel, hidden in the settings view, waits at the data
  // panel's place, inside the screen.
  p.resultados = {e.datos.izquierda, e.datos.arriba, e.resultados.ancho, e.resultados.alto};
  if (const auto lugar = m_lugar ? m_lugar() : std::nullopt) p.resultados = *lugar;
  return p;
}

}  // namespace zev::identif
