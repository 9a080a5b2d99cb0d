// The tachistoscope's window on the shell's theme and layout: the view
// button at the right end of the toolbar's line, the option column under
// the header from the data panel's top down, and the results row (the
// results panel and the chart side by side left of the search panel).

#include "FormZedU.h"

#include "BotonVista.h"
#include "BuscaResultados.h"
#include "MedidasTema.h"
#include "ModosColor.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelCamposZedU.h"
#include "PanelDatos.h"
#include "PanelOpciones.h"
#include "PanelPulsable.h"
#include "ResumenDatos.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>

namespace zev {

void FormZedU::AplicaTema() {
  FormEjercicio::AplicaTema();
  // This program's results panel is its own.
  FrmResultados()->hide();
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  const double W = AnchoPantallaTwips();
  const double P = m.Z;
  const double B = m.B;
  const double g = std::floor((P - B) / 2);
  const double D = 3.2 * m.Y;
  m_botonVista->ColocaEnTema(W, m);
  // The option column: seven frames from the data panel's top down, each
  // tip under its frame on the column's centre line.
  const double izquierda = std::floor(P / 2);
  conmutadores()->Coloca(izquierda, D, P, B, g);
  const double centro = std::floor(P / 2) + std::floor(P / 2);
  for (int k = 0; k < kConmutadores; ++k) {
    const int fila = conmutadores()->fila(static_cast<Conmutador>(k));
    if (fila < 0) continue;
    QLabel* tip = TexCmd(kTipsConmutadores[k]);
    AjustaATexto(tip);
    MueveTw(tip, centro - std::floor(GeometriaTw(tip).ancho / 2), RedondeaPar(D + P) + fila * P);
  }
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  PintaColores(m_frmResultadosZ, t.t3, t.t1);
  m_sDatos->Colorea(t.t1, t.t2, t.t3);
  ColocaOpciones();
  // The position sets right of the colour panel, at its size; where a data
  // panel widened by long captions leaves no room for them there before
  // the screen's right edge, under the colour panel, so no panel is cut.
  // A screen larger than the design's has them where the design's screen
  // does, in fractions of the screen.
  const CrecimientoHuecos c = CalculaCrecimientoHuecos(W, AltoPantallaTwips());
  const auto lugarCampos = [&](const RectTw& enPantalla) {
    const RectTw color = EnPantallaDiseno(enPantalla, c);
    const bool caben = color.Derecha() + 480 + color.ancho <= W / c.x - 120;
    return DesdePantallaDiseno({caben ? color.Derecha() + 480 : color.izquierda,
                                caben ? color.arriba : color.Abajo() + 480, color.ancho, color.alto},
                               c);
  };
  m_frmCampos->Colorea(t.t6, QColor(233, 237, 244));
  m_frmCampos->LblCampos()->setText(TextoGeneral(292));
  const RectTw color = GeometriaTw(modosColor()->FrmColor());
  const RectTw campos = lugarCampos(color);
  m_frmCampos->Coloca(campos.izquierda, campos.arriba, campos.ancho, campos.alto);
  // Where the arrangement put the colour panel under the data panel (a
  // screen without room for the open search beside it), the place it
  // stands aside in while the slider shows: 480 under the options panel.
  m_paneles = {};
  if (color.izquierda == GeometriaTw(FrmDatos()).izquierda) {
    const RectTw opciones = GeometriaTw(panelOpciones()->CTipo());
    RectTw aparte = color;
    aparte.izquierda = opciones.izquierda;
    aparte.arriba = opciones.Abajo() + 480;
    m_paneles = PanelesBajoDatos{color, campos, aparte, lugarCampos(aparte), false};
  }
  ApartaPaneles();
  ColocaFilaResultados();
}

// The colour panel and the position sets under the data panel stand aside
// while the data panel's slider shows, whose band they would cover, and go
// back as it is put away.
void FormZedU::ApartaPaneles() {
  if (!m_paneles) return;
  const bool aparte = panelDatos()->deslizadorVisible();
  if (aparte == m_paneles->aparte) return;
  m_paneles->aparte = aparte;
  ColocaTw(modosColor()->FrmColor(), aparte ? m_paneles->colorAparte : m_paneles->color);
  const RectTw& campos = aparte ? m_paneles->camposAparte : m_paneles->campos;
  m_frmCampos->Coloca(campos.izquierda, campos.arriba, campos.ancho, campos.alto);
}

// The shell has placed the options and colour panels (ColocaPanelesZedU);
// the font row follows the panel's width, the font chooser centred 120
// under it.
void FormZedU::ColocaOpciones() {
  ColocaTipoLetra();
  ColocaSelectorLetraBajo(panelOpciones()->CTipo());
}

// The settings summary, the results panel and the chart side by side at
// the data panel's top, 240 twips apart, centred in the room left of the
// search panel, or from 120 twips when they are wider than that room. A
// screen larger than the design's has the row where the design's screen
// does, in fractions of the screen. The chart goes under the search where
// it has no room in the row (ColocaGraficoVista).
void FormZedU::ColocaFilaResultados() {
  m_frmResultadosZ->adjustSize();
  const CrecimientoHuecos c = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
  const double D = 3.2 * CalculaMedidasTema(AltoPantallaTwips()).Y / c.y;
  const double anchoResultados = GeometriaTw(m_frmResultadosZ).ancho;
  const double anchoGrafico = kAnchoGraficoTw;
  const double L = RedondeaPar(AnchoPantallaTwips() / c.x - GeometriaTw(FrmBusca()).ancho - 120);
  const double anchoResumen = GeometriaTw(m_sDatos).ancho;
  const double S = RedondeaPar(anchoResultados + anchoGrafico + anchoResumen + 480);
  double x0 = RedondeaPar((L - S) * 0.5);
  if (x0 < 0) x0 = 120;
  const auto mueve = [&](QWidget* w, double izquierda) {
    const RectTw r = DesdePantallaDiseno({izquierda, D, 0, 0}, c);
    MueveTw(w, r.izquierda, r.arriba);
  };
  mueve(m_sDatos, x0);
  mueve(m_frmResultadosZ, x0 + anchoResumen + 240);
  RectTw disenado = DesdePantallaDiseno({x0 + anchoResumen + anchoResultados + 480, D, 0, 0}, c);
  disenado.ancho = disenado.alto = kAnchoGraficoTw;
  const RectTw lugar = ColocaGraficoVista(disenado, GeometriaTw(FrmBusca()), AnchoPantallaTwips(), AltoPantallaTwips());
  const bool otroTamano = lugar.ancho != GeometriaTw(m_grafico).ancho;
  ColocaTw(m_grafico, lugar);
  if (otroTamano) DibujaGrafico();
}

}  // namespace zev
