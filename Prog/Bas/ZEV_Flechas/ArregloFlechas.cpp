#include "ArregloFlechas.h"

#include "ArregloResultadosJunto.h"

#include <algorithm>

namespace zev::flechas {

RectTw LugarResumenTw(const RectTw& datos) { return {kHuecoFlechasTw, datos.arriba, datos.ancho, datos.alto}; }

PanelesAjustes ColocaPanelesFlechas(const EntradaPaneles& entrada, bool buscaAbierta) {
  EntradaPaneles e = entrada;
  if (buscaAbierta) e.datos = LugarResumenTw(entrada.datos);
  DescripcionResultadosJunto d;
  d.hueco = kHuecoFlechasTw;
  // The sample box 240 under the colour panel: right of the results and
  // rotation panels, or at the colour panel's left while the search is open.
  d.anexo = [&](const PanelesAjustes& p) -> std::optional<RectTw> {
    const double lado = LadoMuestraTw(e.color.ancho, buscaAbierta);
    const double izquierda =
        buscaAbierta ? p.color.izquierda : std::max(p.propio.Derecha(), p.resultados.Derecha()) + kHuecoFlechasTw;
    return RectTw{izquierda, p.color.Abajo() + kHuecoFlechasTw, lado, lado};
  };
  return ColocaResultadosJunto(e, d);
}

}  // namespace zev::flechas
