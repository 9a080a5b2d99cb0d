#include "MarcoPuzle.h"

#include "Numeros.h"

namespace zev {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

}  // namespace

MedidasMarcoPuzle CalculaMarcoPuzle(double anchoTw, double altoTw, int origenMarcos) {
  MedidasMarcoPuzle m;
  m.H = Redondea(0.06 * altoTw);
  m.S = Redondea(0.09 * altoTw);
  m.B = Redondea(0.8 * m.S);
  m.I = Redondea((m.S - m.B) / 2.0);
  m.U = Redondea(0.056 * altoTw);
  m.T = Redondea(1.2 * m.H);
  m.Y = m.T + m.S;
  m.X0 = Redondea((anchoTw + static_cast<double>(origenMarcos) * m.S) / 2.0);
  return m;
}

MedidasBarra MedidasBarraPuzle(double anchoTw, double altoTw, int puestos, int origenMarcos) {
  const MedidasMarcoPuzle m = CalculaMarcoPuzle(anchoTw, altoTw, origenMarcos);
  MedidasBarra b;
  b.lado = m.S;
  b.boton = m.B;
  b.margen = m.I;
  b.arriba = m.T;
  for (int k = 1; k <= puestos; ++k) b.izquierdas.push_back(m.X0 - k * m.S);
  return b;
}

double IzquierdaBajoMarco(double izquierdaMarco, int S, double ancho, double marcosALaIzquierda) {
  return RedondeaPar(izquierdaMarco + (S - ancho) / 2.0 - marcosALaIzquierda * S);
}

PanelesAjustes ColocaCadenaPuzle(const EntradaPaneles& e) {
  constexpr double kHueco = 120;
  PanelesAjustes p;
  p.color = {e.datos.Derecha() + kHueco, e.datos.arriba, e.color.ancho, e.color.alto};
  const double desde = e.conColor ? p.color.Derecha() : e.datos.Derecha();
  p.resultados = {desde + kHueco, e.datos.arriba, e.resultados.ancho, e.resultados.alto};
  // A screen too narrow for the row (a 1024-pixel one) would cut the
  // results panel at its edge: the shell's rule finds the panels a place
  // clear of the edge and of the search's column.
  if (p.resultados.Derecha() > e.anchoPantallaTw - kHueco)
    return ColocaPanelesAjustes(e.anchoPantallaTw, e.datos, e.color.alto, e.propio, e.resultados, e.conColor,
                                e.color.ancho, e.altoPantallaTw, e.anchoBusca);
  p.paletas = RectTw{p.resultados.izquierda, p.resultados.arriba, e.paletas.ancho, e.paletas.alto};
  return p;
}

std::unique_ptr<ArregloPaneles> ArregloPuzle() { return std::make_unique<ArregloEnDiseno>(&ColocaCadenaPuzle); }

void ConfiguraMarcoPuzle(DescripcionEjercicio& d, const DescripcionMarcoPuzle& marco) {
  const int origen = marco.origenMarcos;
  d.barra.medidas = [origen](double ancho, double alto, int puestos) {
    return MedidasBarraPuzle(ancho, alto, puestos, origen);
  };
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco,
                       marco.panelesALaIzquierda, marco.panelesDesdeMarco};
  d.componentes.progreso = false;
  d.componentes.selectorLetra = false;
  // Half a unit in, three units down, one toggle a slot: the shell's
  // column; the tips hang centred under their frames.
  d.conmutadores.izquierdaTw = -1;
  d.conmutadores.arribaTw = -1;
  d.conmutadores.tipsBajoMarco = true;
  d.panelDatos.izquierdaUnidades = 2.5;
  d.panelDatos.arribaUnidades = 3.5;
  d.panelDatos.anchoTwips = marco.anchoDatosTw;
  d.panelDatos.altoTwips = marco.altoDatosTw;
  d.panelDatos.altoFilaTwips = marco.altoFilaDatosTw;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  // The data panel keeps its colour in both themes; the header strip is
  // the frame's navy.
  d.tema.fondoDatos = QColor(60, 60, 100);
  d.tema.cabeza = QColor(37, 40, 80);
}

}  // namespace zev
