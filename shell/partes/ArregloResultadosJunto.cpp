/*
 * Tries the results panel beside the data panel, with the own panel under it and the colour panel
 * to its right, and falls back to the shell's placing when that does not fit. A palette rule, if
 * given, runs last, on whichever arrangement was kept.
 */
#include "ArregloResultadosJunto.h"

#include <algorithm>

namespace zev {
namespace {

constexpr double kMargen = 120;

// The shell's arrangement, with the own panel kept under the colour panel
// (and under the results panel where that stands there too) where the
// shell would set it beside the colour panel past the screen's edge.
PanelesAjustes ColocaComoShell(const EntradaPaneles& e, double hueco) {
  PanelesAjustes p = ColocaPanelesAjustes(e.anchoPantallaTw, e.datos, e.color.alto, e.propio, e.resultados,
                                          e.conColor, e.color.ancho, e.altoPantallaTw, e.anchoBusca);
  if (p.propio.Derecha() <= e.anchoPantallaTw - kMargen) return p;
  double arriba = p.color.Abajo();
  // The results panel counts as under the colour panel only when their widths overlap and its top
  // is at or below the colour panel's bottom.
  const bool resultadosBajoColor = p.resultados.izquierda < p.color.Derecha() &&
                                   p.color.izquierda < p.resultados.Derecha() && p.resultados.arriba >= p.color.Abajo();
  if (resultadosBajoColor) arriba = p.resultados.Abajo();
  p.propio.izquierda = p.color.izquierda;
  p.propio.arriba = arriba + hueco;
  return p;
}

}  // namespace

PanelesAjustes ColocaResultadosJunto(const EntradaPaneles& e, const DescripcionResultadosJunto& d) {
  PanelesAjustes p;
  p.resultados = {e.datos.Derecha() + d.hueco, e.datos.arriba, e.resultados.ancho, e.resultados.alto};
  p.propio = {p.resultados.izquierda, p.resultados.Abajo() + d.hueco, e.propio.ancho, e.propio.alto};
  p.color = {p.resultados.Derecha() + d.hueco, e.datos.arriba, e.color.ancho, e.color.alto};
  double derecha = std::max({p.resultados.Derecha(), p.propio.Derecha(), p.color.Derecha()});
  double abajo = std::max({p.resultados.Abajo(), p.propio.Abajo(), p.color.Abajo()});
  // The annex only enlarges the extent tested below; it is worked out from this first attempt and
  // not again after the fallback.
  if (const std::optional<RectTw> anexo = d.anexo ? d.anexo(p) : std::nullopt) {
    derecha = std::max(derecha, anexo->Derecha());
    abajo = std::max(abajo, anexo->Abajo());
  }
  // Left edge of a column anchoBusca wide with a margin on both sides: a 15000 screen and a width
  // of 3000 give 15000 - 120 - 3000 - 120 = 11760.
  const double columnaBusca = e.anchoPantallaTw - kMargen - e.anchoBusca - kMargen;
  // A screen height or anchoBusca of 0 or less drops its own test.
  const bool cabe = derecha <= e.anchoPantallaTw - kMargen &&
                    (e.altoPantallaTw <= 0 || abajo <= e.altoPantallaTw - kMargen) &&
                    (e.anchoBusca <= 0 || p.color.Derecha() <= columnaBusca);
  if (!cabe) p = ColocaComoShell(e, d.hueco);
  if (d.paletas) p.paletas = d.paletas(p);
  return p;
}

}  // namespace zev
