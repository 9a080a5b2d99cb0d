#include "ArregloIdentif.h"

namespace zev::identif {

PanelesAjustes ArregloIdentif::Coloca(const EntradaPaneles& e) const {
  PanelesAjustes p = ArregloPaneles::Coloca(e);
  // The colour panel 240 right of the data panel, at its top.
  p.color.izquierda = e.datos.Derecha() + 240;
  p.color.arriba = e.datos.arriba;
  // The options panel right under the data panel, same left.
  p.propio = {e.datos.izquierda, e.datos.Abajo(), e.propio.ancho, e.propio.alto};
  // The palettes at the colour panel's top, their right edge 120 left of
  // it, over the data panel (PaletasEnSuLugar; the shell keeps them on the
  // screen).
  p.paletas = RectTw{p.color.izquierda - 120 - e.paletas.ancho, p.color.arriba, e.paletas.ancho, e.paletas.alto};
  // The results panel, hidden in the settings view, waits at the data
  // panel's place, inside the screen.
  p.resultados = {e.datos.izquierda, e.datos.arriba, e.resultados.ancho, e.resultados.alto};
  if (const auto lugar = m_lugar ? m_lugar() : std::nullopt) p.resultados = *lugar;
  return p;
}

}  // namespace zev::identif
