/*
 * Works out sizes and places in twips for the toolbar, the settings panels and pop-ups; apart from
 * MueveEnPantalla, which reads and moves a widget, the functions only return values. For larger
 * screens both arrangements take their factors from CalculaCrecimientoHuecos: ColocaPanelesAjustes
 * multiplies its steps by them, while ColocaComoEnDiseno divides the input, calls the given
 * arrangement and multiplies what comes back.
 */
#include "MedidasTema.h"

#include "Numeros.h"
#include "Twips.h"

#include <algorithm>

namespace zev {

MedidasTema CalculaMedidasTema(int altoTwips) {
  const double H = altoTwips;
  MedidasTema m;
  m.Y = static_cast<int>(RedondeaPar(0.06 * H));
  m.Z = static_cast<int>(RedondeaPar(0.09 * H));
  // B and m derive from the already rounded Z, so that button and margins fit the cell: H = 16200
  // gives Z = 1458, B = 1166 and m = 146, and 1166 + 2 x 146 is 1458 again.
  m.B = static_cast<int>(RedondeaPar(0.8 * m.Z));
  m.m = static_cast<int>(RedondeaPar((m.Z - m.B) / 2.0));
  m.b = static_cast<int>(RedondeaPar(0.056 * H));
  m.T = static_cast<int>(RedondeaPar(1.2 * m.Y));
  return m;
}

std::vector<int> IzquierdasBarra(int anchoTwips, int Z, int n) {
  // The right edge of the centred row. With 28800 twips, Z = 1458 and n = 3 it is 16587, and the
  // cells start at 15129, 13671 and 12213. An n of 0 gives an empty list.
  const double derecha = (anchoTwips + static_cast<double>(n) * Z) / 2.0;
  std::vector<int> izquierdas;
  for (int k = 1; k <= n; ++k) izquierdas.push_back(static_cast<int>(RedondeaPar(derecha - k * Z)));
  return izquierdas;
}

CrecimientoHuecos CalculaCrecimientoHuecos(double anchoPantallaTwips, double altoPantallaTwips) {
  // The directions are independent: 38400 x 16200 gives 4/3 and 1. A height of 0, the default in
  // ColocaPanelesAjustes, also gives 1.
  return {std::max(1.0, anchoPantallaTwips / kAnchoDisenoTwips), std::max(1.0, altoPantallaTwips / kAltoDisenoTwips)};
}

RectTw EnPantallaDiseno(RectTw panel, const CrecimientoHuecos& crecimiento) {
  panel.izquierda /= crecimiento.x;
  panel.arriba /= crecimiento.y;
  return panel;
}

RectTw DesdePantallaDiseno(RectTw panel, const CrecimientoHuecos& crecimiento) {
  panel.izquierda *= crecimiento.x;
  panel.arriba *= crecimiento.y;
  return panel;
}

PanelesAjustes ColocaComoEnDiseno(const std::function<PanelesAjustes(const EntradaPaneles&)>& coloca,
                                  EntradaPaneles entrada) {
  const CrecimientoHuecos c = CalculaCrecimientoHuecos(entrada.anchoPantallaTw, entrada.altoPantallaTw);
  entrada.anchoPantallaTw /= c.x;
  entrada.altoPantallaTw /= c.y;
  // Only left and top are divided; widths and heights, and the search's width, go to the
  // arrangement unchanged.
  for (RectTw* r : {&entrada.datos, &entrada.color, &entrada.propio, &entrada.resultados, &entrada.letra,
                    &entrada.paletas})
    *r = EnPantallaDiseno(*r, c);
  PanelesAjustes p = coloca(entrada);
  for (RectTw* r : {&p.color, &p.propio, &p.resultados}) *r = DesdePantallaDiseno(*r, c);
  // Optional places the arrangement left empty stay empty, so their meaning of "no own place"
  // survives.
  for (std::optional<RectTw>* r : {&p.resultadosConDeslizador, &p.letra, &p.paletas})
    if (*r) **r = DesdePantallaDiseno(**r, c);
  return p;
}

PanelesAjustes ColocaPanelesAjustes(double anchoPantallaTwips, const RectTw& datos, double altoColor,
                                    const RectTw& propio, const RectTw& resultados, bool conColor,
                                    double anchoColor, double altoPantallaTwips, double anchoBusca) {
  constexpr double kHueco = 120;
  // Beyond the design's 1920 x 1080 the panels keep their size, and the
  // steps from one panel's edge to the next grow with the screen, so that
  // their edges stand where the design puts them, in fractions of the screen.
  const auto [sx, sy] = CalculaCrecimientoHuecos(anchoPantallaTwips, altoPantallaTwips);
  PanelesAjustes p;
  // The factor applies to the step from left edge to left edge, panel width included: a data panel
  // at 120, 6000 wide, with sx = 4/3 puts the colour panel at 120 + 6120 x 4/3 = 8280.
  p.color = {datos.izquierda + (datos.ancho + kHueco) * sx, datos.arriba, anchoColor, altoColor};
  p.propio = {p.color.izquierda, p.color.arriba + (altoColor + kHueco) * sy, propio.ancho, propio.alto};
  p.resultados = {p.color.izquierda + (anchoColor + kHueco) * sx, datos.arriba, resultados.ancho, resultados.alto};
  if (p.resultados.Derecha() <= anchoPantallaTwips - kHueco) return p;
  p.propio.izquierda = p.color.Derecha() + kHueco;
  p.propio.arriba = datos.arriba;
  p.resultados.izquierda = p.color.izquierda;
  // Under the colour panel, and under the own panel where the wider results
  // panel reaches below it.
  double abajo = conColor ? p.color.Abajo() : datos.arriba - kHueco;
  if (p.propio.ancho > 0 && p.resultados.Derecha() > p.propio.izquierda) abajo = std::max(abajo, p.propio.Abajo());
  // Without colour modes `abajo` starts one gap above the data panel's top, so adding the gap here
  // lands exactly on that top.
  p.resultados.arriba = abajo + kHueco;
  const double columnaBusca = anchoPantallaTwips - kHueco - anchoBusca - kHueco;
  const bool bajoDatos = datos.Abajo() + kHueco + resultados.alto <= altoPantallaTwips - kHueco;
  // A search width of 0 skips both alternatives, and a screen height of 0 makes `bajoDatos` false.
  if (anchoBusca > 0 && p.resultados.Derecha() > columnaBusca && bajoDatos) {
    // The copy must be taken before the next two lines overwrite the place under the colour panel.
    p.resultadosConDeslizador = p.resultados;
    p.resultados.izquierda = datos.izquierda;
    p.resultados.arriba = datos.Abajo() + kHueco;
  } else if (anchoBusca > 0 && p.resultados.Derecha() > columnaBusca && p.propio.ancho <= 0 && conColor &&
             p.color.Derecha() <= columnaBusca) {
    // With room neither under the data panel nor beside the results panel
    // under the colour panel, the results panel stands at the colour
    // panel's place and the colour panel under it: the search's column is
    // then free from under the results panel to the screen's bottom.
    RectTw color = p.color;
    color.arriba = datos.arriba + resultados.alto + kHueco;
    // The move is tried on a copy, so when the colour panel would not fit below, both panels keep
    // their places. A height of 0 counts as unknown and passes.
    if (altoPantallaTwips <= 0 || color.Abajo() <= altoPantallaTwips - kHueco) {
      p.resultados.arriba = datos.arriba;
      p.color = color;
    }
  }
  return p;
}

AnchoPorCaptions CalculaAnchoPorCaptions(double captionMasAnchoTw, double filaTw, int filasSobre) {
  AnchoPorCaptions a;
  // A caption of 2500 in rows of 400 gives 6 + 3 = 9 rows, so the panel is 4400 wide, the divider
  // at 3600 and the field centre at 4000. Where the division yields no value, K is just
  // `filasSobre`.
  a.K = static_cast<int>(DivEntera(std::max(0.0, captionMasAnchoTw), filaTw).value_or(0)) + filasSobre;
  a.ancho = (a.K + 2) * filaTw;
  a.divisor = a.K * filaTw;
  a.centroCampos = (a.K + 1) * filaTw;
  return a;
}

RectTw DentroDePantalla(RectTw panel, double anchoPantallaTwips, double altoPantallaTwips) {
  constexpr double kMargen = 120;
  if (panel.Derecha() > anchoPantallaTwips - kMargen) panel.izquierda = anchoPantallaTwips - kMargen - panel.ancho;
  if (panel.Abajo() > altoPantallaTwips - kMargen) panel.arriba = altoPantallaTwips - kMargen - panel.alto;
  // These limits come last: a panel larger than the screen then starts at 0 and runs over the
  // right or bottom edge.
  panel.izquierda = std::max(0.0, panel.izquierda);
  panel.arriba = std::max(0.0, panel.arriba);
  return panel;
}

void MueveEnPantalla(QWidget* panel, double izquierdaTw, double arribaTw) {
  RectTw r = GeometriaTw(panel);
  r.izquierda = izquierdaTw;
  r.arriba = arribaTw;
  ColocaTw(panel, DentroDePantalla(r, AnchoPantallaTwips(), AltoPantallaTwips()));
}

RectTw ColocaGraficoVista(const RectTw& disenado, const RectTw& busca, double anchoPantallaTwips,
                          double altoPantallaTwips) {
  constexpr double kMargen = 120;
  constexpr double kLadoMinimo = 2400;
  const double fondo = altoPantallaTwips - kMargen;
  const bool enPantalla = disenado.Derecha() <= anchoPantallaTwips - kMargen && disenado.Abajo() <= fondo;
  // The comparisons are strict, so rectangles that only share an edge do not count as covering
  // each other.
  const bool cubre = disenado.izquierda < busca.Derecha() && busca.izquierda < disenado.Derecha() &&
                     disenado.arriba < busca.Abajo() && busca.arriba < disenado.Abajo();
  if (enPantalla && (!cubre || disenado.Abajo() + kMargen + busca.alto <= fondo)) return disenado;
  // The remaining height can be negative when the search reaches far down; the minimum side below
  // catches that too. With `fondo` at 16080 and the search ending at 10000, at most 5960 is left.
  const double lado = std::min({disenado.ancho, busca.ancho, fondo - busca.Abajo() - kMargen});
  if (lado < kLadoMinimo) return DentroDePantalla(disenado, anchoPantallaTwips, altoPantallaTwips);
  return {busca.Derecha() - lado, busca.Abajo() + kMargen, lado, lado};
}

}  // namespace zev
