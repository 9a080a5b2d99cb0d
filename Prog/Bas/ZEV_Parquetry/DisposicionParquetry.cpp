/*
 * Computes rectangles and positions only, from the sizes and flags passed in; no widget is touched
 * and nothing is remembered. The play screen and its small plan read the same three layout flags,
 * so a change to one split usually needs its match in the other. The settings panels are placed in
 * a chain, each from the edges of those before it, and the plan and the preview then take the
 * finished panel rectangles.
 */
#include "DisposicionParquetry.h"

#include <cmath>
#include <utility>

namespace zev::parquetry {
namespace {

// The gap between neighbouring panels and to the screen's edges.
constexpr double kHueco = 120;

}  // namespace

PantallaJuego DisponeJuego(double W, double H, const Distribucion& d, double anchoComandos) {
  PantallaJuego p;
  // Whole quarters give both splits the same total width, and the strip takes the remainder: W =
  // 15003 with a strip of 2100 gives 3225, two halves of 6450 and a strip of 2103.
  const double cuarto = std::floor((W - anchoComandos) / 4);
  double ancho = 0, alto = 0, tira = 0;
  if (d.divisionHorizontal) {
    ancho = 4 * cuarto;
    alto = H / 2;
    tira = W - ancho;
    p.verV = true;
  } else {
    ancho = 2 * cuarto;
    alto = H;
    tira = W - 2 * ancho;
  }
  const double izquierdaDibujo = d.ladoComandos ? 0 : tira;
  p.comandos = {d.ladoComandos ? W - tira : 0, 0, tira, H};
  p.dibujo = {izquierdaDibujo, 0, ancho, alto};
  p.campo = d.divisionHorizontal ? RectTw{izquierdaDibujo, alto, ancho, alto}
                                 : RectTw{izquierdaDibujo + ancho, 0, ancho, alto};
  // The exchange works for either split because both rectangles have one size.
  if (!d.modeloPrimero) std::swap(p.dibujo, p.campo);
  return p;
}

Esquema CalculaEsquema(int W, int H, const Distribucion& d) {
  Esquema e;
  e.xBorde = d.ladoComandos ? 4 * W / 5 : W / 5;
  // The box's width is a subtraction, so the rounding falls to it and no gap is left: W = 2882
  // gives 2305 + 577.
  e.caja = d.ladoComandos ? RectTw{double(4 * W / 5), 0, double(W - 4 * W / 5), double(H)}
                          : RectTw{0, 0, double(W / 5), double(H)};
  if (d.divisionHorizontal) {
    e.x1 = d.ladoComandos ? 0 : W;
    e.y1 = e.y2 = H / 2;
    e.x2 = e.xBorde;
  } else {
    // The middle of what the strip leaves free: 0 to 4W/5, or W/5 to W.
    e.x1 = e.x2 = d.ladoComandos ? 2 * W / 5 : 3 * W / 5;
    e.y1 = 0;
    e.y2 = H;
  }
  // The label's offsets are fixed twips that do not follow W and H.
  const int margen = d.ladoComandos ? 0 : 200;
  if (d.divisionHorizontal) {
    e.izquierdaM = margen + 1200;
    e.arribaM = d.modeloPrimero ? 180 : 1060;
  } else {
    e.arribaM = 600;
    e.izquierdaM = margen + (d.modeloPrimero ? 560 : 1720);
  }
  if (d.ladoComandos) e.izquierdaM -= 360;
  return e;
}

PanelesAjustes ColocaPanelesParquetry(const EntradaPaneles& e) {
  PanelesAjustes p;
  const RectTw& datos = e.datos;
  p.propio = {datos.Derecha() + kHueco, datos.arriba, e.propio.ancho, e.propio.alto};
  p.resultados = {p.propio.Derecha() + kHueco, datos.arriba, e.resultados.ancho, e.resultados.alto};
  p.color = {p.propio.izquierda, p.propio.Abajo() + kHueco, e.color.ancho, e.color.alto};
  // The rightmost limit for the results panel: the search column's left edge less a gap, or just
  // the screen's edge less a gap when there is no search.
  const double columnaBusca = e.anchoPantallaTw - kHueco - (e.anchoBusca > 0 ? e.anchoBusca + kHueco : 0);
  if (p.resultados.Derecha() > columnaBusca) {
    p.resultadosConDeslizador = RectTw{p.propio.izquierda, datos.arriba, e.resultados.ancho, e.resultados.alto};
    p.resultados.izquierda = datos.izquierda;
    p.resultados.arriba = datos.Abajo() + kHueco;
  }
  // Must follow the move above, since the palettes' bottom comes from the results panel's final
  // place.
  RectTw paletas{p.propio.izquierda, p.resultados.Abajo() - e.paletas.alto, e.paletas.ancho, e.paletas.alto};
  p.paletas = DentroDePantalla(paletas, e.anchoPantallaTw, e.altoPantallaTw);
  return p;
}

RectTw ColocaPanta(const RectTw& color, double ancho, double alto) {
  return {color.izquierda, color.Abajo() + kHueco, ancho, alto};
}

RectTw ColocaMuestra(const RectTw& color, const RectTw& resultados, const RectTw& giro, double anchoPantalla,
                     double altoPantalla, double anchoForm, double altoForm) {
  RectTw m;
  m.izquierda = color.Derecha() + kHueco;
  // A results panel not right of the colour panel's left edge has left the row, so the rotation
  // panel sets the top.
  m.arriba = (resultados.izquierda > color.izquierda ? resultados : giro).Abajo() + kHueco;
  m.ancho = anchoPantalla - m.izquierda - kHueco;
  m.alto = m.ancho * altoForm / anchoForm;
  // Width is fitted first. If 7880 x 5910 from a top of 7000 overruns a screen 12000 high, the
  // height becomes 4880 and the width about 6507; the top left corner stays.
  if (m.Abajo() + kHueco > altoPantalla) {
    m.alto = altoPantalla - m.arriba - kHueco;
    m.ancho = m.alto * anchoForm / altoForm;
  }
  return m;
}

}  // namespace zev::parquetry
