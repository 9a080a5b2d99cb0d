// The tachistoscope's window on the shell's theme and layout: the view
// button at the right end of the toolbar's line, the option column under
// the header from the data panel's top down, and the results row (the
// results panel and the chart side by side left of the search panel).

#include "FormZedU.h"

#include "BotonVista.h"
#include "BuscaResultados.h"
#include "MedidasTema.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"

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
  m_frmResultadosZ->setStyleSheet(QStringLiteral("#%1{background:%2;} QLabel{color:%3;}")
                                      .arg(m_frmResultadosZ->objectName(), t.t1.name(), t.t3.name()));
  ColocaFilaResultados();
}

// The results panel and the chart side by side at the data panel's top,
// centred in the room left of the search panel, or from 120 twips when
// they are wider than that room.
void FormZedU::ColocaFilaResultados() {
  m_frmResultadosZ->adjustSize();
  const double D = 3.2 * CalculaMedidasTema(AltoPantallaTwips()).Y;
  const double anchoResultados = GeometriaTw(m_frmResultadosZ).ancho;
  const double anchoGrafico = GeometriaTw(m_grafico).ancho;
  const double L = RedondeaPar(AnchoPantallaTwips() - GeometriaTw(FrmBusca()).ancho - 120);
  const double S = RedondeaPar(anchoResultados + anchoGrafico + 240);
  double x0 = RedondeaPar((L - S) * 0.5);
  if (x0 < 0) x0 = 120;
  MueveTw(m_frmResultadosZ, x0, D);
  MueveTw(m_grafico, x0 + anchoResultados + 240, D);
}

}  // namespace zev
