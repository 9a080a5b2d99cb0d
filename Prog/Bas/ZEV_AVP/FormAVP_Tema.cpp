// The theme and layout of the acuity program: the shell's colouring, then
// this program's header, toolbar, the values beside the data panel, sample box
// and question panels, all from the unit L = 4 % of the screen height.

#include "FormAVP.h"

#include "PanelConmutadores.h"

#include "CuadroFinal.h"
#include "IconosBarra.h"
#include "PanelPregunta.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace zev {
namespace {

// L the unit, O the side of a button, W the pitch of the toolbar frames.
struct MedidasAV {
  double L = 0;
  double O = 0;
  double W = 0;
};

MedidasAV Medidas() {
  MedidasAV m;
  m.L = RedondeaPar(0.04 * AltoPantallaTwips());
  m.O = RedondeaPar(1.6 * m.L);
  m.W = 2 * m.L;
  return m;
}

double Div2(double x) { return static_cast<double>(DivEntera(x, 2).value_or(0)); }


}  // namespace

MedidasBarra MedidasBarraAV(double anchoTwips, double altoTwips, int puestos) {
  const double L = RedondeaPar(0.04 * altoTwips);
  MedidasBarra m;
  m.lado = 2 * L;
  m.boton = RedondeaPar(1.6 * L);
  m.arriba = RedondeaPar(1.6 * L);
  m.margen = Div2(m.lado - m.boton);
  m.centroTip = MedidasBarra::CentroTip::MitadesEnteras;
  const double x0 = Div2(anchoTwips + puestos * m.lado);
  for (int k = 1; k <= puestos; ++k) m.izquierdas.push_back(x0 - k * m.lado);
  return m;
}

double FormAVP::AltoCabezaTwips() const { return 1.2 * Medidas().L; }

void FormAVP::AplicaTema() {
  FormEjercicio::AplicaTema();
  ColoreaPaneles();
  ColoreaTemaAV();
  ColocaBarraAV();
  ColocaDatosAV();
  ColocaPanelesAV();
  DimensionaResultadosAV();
}

// The theme flips, the window is laid out again and the letter-height
// table is repainted with no row marked.
void FormAVP::LblID_Click() {
  FormEjercicio::LblID_Click();
  SeleccionaFilaAltura(0);
}

void FormAVP::ColoreaTemaAV() {
  m_labelOjo->hide();
  for (int i = 0; i <= av::kCapacidadSerie; ++i)
    for (QLabel* l : {m_salida[i], m_avOjo[0][i], m_avOjo[1][i], m_avOjo[2][i]}) {
      QFont f = l->font();
      f.setFamily(QStringLiteral("Arial"));
      l->setFont(f);
    }
  m_mCurva->setPixmap(IconoCelda());
}

// The shell lays out the toolbar as the description gives it; the curve
// button's picture then takes nine tenths of the button's placed size.
void FormAVP::ColocaBarraAV() { m_cmdCurva->setIconSize(m_cmdCurva->size() * 0.9); }

// The values of the two switches beside their captions; the results panel
// at the data panel's height.
void FormAVP::ColocaDatosAV() {
  PanelDatos* datos = panelDatos();
  const std::pair<EtiquetaClic*, int> tipos[] = {{m_lblPotencia, 0}, {m_lblTipo, 1}};
  for (const auto& [valor, j] : tipos) {
    valor->setAttribute(Qt::WA_NoMousePropagation);
    QFont f = valor->font();
    f.setPointSizeF(16);
    valor->setFont(f);
    const RectTw etiqueta = GeometriaTw(datos->LabelD(datos->filaOpcion(j)));
    const double izquierda = 2 * etiqueta.izquierda + etiqueta.ancho;
    ColocaTw(valor, {izquierda, etiqueta.arriba, datos->descripcion().anchoTwips - izquierda - 120, etiqueta.alto});
    valor->show();
  }
  MueveTw(m_frmResulAV, IzquierdaPanelesAV(), GeometriaTw(datos->FrmDatos()).arriba);
  FrmResultados()->hide();
}

double FormAVP::IzquierdaPanelesAV() const {
  return 240 * CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips()).x;
}

// The sample box beside the data panel, and the question panels under
// their toolbar buttons.
void FormAVP::ColocaPanelesAV() {
  const MedidasAV m = Medidas();
  const RectTw datos = GeometriaTw(FrmDatos());
  // On a screen larger than the design's the data panel keeps its size and
  // the gaps grow with the screen, so the box keeps its fractions of it.
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
  const double izquierda = datos.izquierda + (datos.ancho + 240) * g.x;
  const double ancho = AnchoPantallaTwips() - izquierda - 120 * g.x;
  const double alto = std::min(AltoPantallaTwips() - datos.arriba - 120 * g.y, 1.7 * ancho);
  ColocaTw(m_formulario, {izquierda, datos.arriba, ancho, alto});
  const double arribaTips = RedondeaPar(1.6 * m.L) + m.W;
  const std::pair<QWidget*, Boton> paneles[] = {
      {FrmGraba(), Boton::Graba}, {FrmImprime(), Boton::Imprime}, {FrmPrefe(), Boton::Prefe}};
  for (const auto& [panel, boton] : paneles) {
    const RectTw marco = GeometriaTw(CeldaBarra(boton));
    MueveTw(panel, marco.izquierda + Centrado(marco.ancho, GeometriaTw(panel).ancho), arribaTips);
  }
  QWidget* cuadro = cuadroFinal();
  const RectTw vuelve = GeometriaTw(BotonBarra(Boton::Vuelve));
  const RectTw marco = GeometriaTw(CeldaBarra(Boton::Vuelve));
  MueveTw(cuadro, vuelve.izquierda + Centrado(vuelve.ancho, GeometriaTw(cuadro).ancho), marco.Abajo());
}

}  // namespace zev
