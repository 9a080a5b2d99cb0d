#include "ArregloFlechas.h"

#include <algorithm>

namespace zev::flechas {
namespace {

constexpr double kMargen = 120;

// The shell's arrangement, with the rotation panel kept under the colour
// panel (and under the results panel where that stands there too) where
// the shell would set it beside the colour panel past the screen's edge.
PanelesAjustes ColocaComoShell(const EntradaPaneles& e) {
  PanelesAjustes p = ColocaPanelesAjustes(e.anchoPantallaTw, e.datos, e.color.alto, e.propio, e.resultados,
                                          e.conColor, e.color.ancho, e.altoPantallaTw, e.anchoBusca);
  if (p.propio.Derecha() <= e.anchoPantallaTw - kMargen) return p;
  double arriba = p.color.Abajo();
  const bool resultadosBajoColor = p.resultados.izquierda < p.color.Derecha() &&
                                   p.color.izquierda < p.resultados.Derecha() && p.resultados.arriba >= p.color.Abajo();
  if (resultadosBajoColor) arriba = p.resultados.Abajo();
  p.propio.izquierda = p.color.izquierda;
  p.propio.arriba = arriba + kHuecoFlechasTw;
  return p;
}

}  // namespace

RectTw LugarResumenTw(const RectTw& datos) { return {kHuecoFlechasTw, datos.arriba, datos.ancho, datos.alto}; }

PanelesAjustes ColocaPanelesFlechas(const EntradaPaneles& entrada, bool buscaAbierta) {
  EntradaPaneles e = entrada;
  if (buscaAbierta) e.datos = LugarResumenTw(entrada.datos);
  PanelesAjustes p;
  p.resultados = {e.datos.Derecha() + kHuecoFlechasTw, e.datos.arriba, e.resultados.ancho, e.resultados.alto};
  p.propio = {p.resultados.izquierda, p.resultados.Abajo() + kHuecoFlechasTw, e.propio.ancho, e.propio.alto};
  p.color = {p.resultados.Derecha() + kHuecoFlechasTw, e.datos.arriba, e.color.ancho, e.color.alto};
  const double lado = LadoMuestraTw(e.color.ancho, buscaAbierta);
  const double izquierdaMuestra =
      buscaAbierta ? p.color.izquierda : std::max(p.propio.Derecha(), p.resultados.Derecha()) + kHuecoFlechasTw;
  const RectTw muestra{izquierdaMuestra, p.color.Abajo() + kHuecoFlechasTw, lado, lado};
  const double derecha = std::max(p.color.Derecha(), muestra.Derecha());
  const double abajo = std::max(muestra.Abajo(), p.propio.Abajo());
  const double columnaBusca = e.anchoPantallaTw - kMargen - e.anchoBusca - kMargen;
  const bool cabe = derecha <= e.anchoPantallaTw - kMargen && (e.altoPantallaTw <= 0 || abajo <= e.altoPantallaTw - kMargen) &&
                    (e.anchoBusca <= 0 || p.color.Derecha() <= columnaBusca);
  return cabe ? p : ColocaComoShell(e);
}

}  // namespace zev::flechas
