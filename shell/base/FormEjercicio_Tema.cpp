// The interface theme (dark or light) and the layout of the window,
// computed from the screen size at every start and on a click on "ID:".

#include "FormEjercicio.h"

#include "ApiladoGuardado.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"

#include "PaletaTema.h"

#include "PanelDatos.h"
#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "ListaBinaural.h"
#include "MedidasTema.h"
#include "ModosColor.h"
#include "PanelMensaje.h"
#include "PanelOpciones.h"
#include "PanelPulsable.h"
#include "SelectorLetra.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace zev {
namespace {

PaletaTema Paleta(bool oscuro, const DescripcionTema& d) {
  PaletaTema t = PaletaEjercicio(oscuro);
  if (d.fondoDatos.isValid()) t.t0 = d.fondoDatos;
  if (!oscuro && d.fondoDatosClaro.isValid()) t.t0 = d.fondoDatosClaro;
  return t;
}

}  // namespace

void FormEjercicio::AplicaTema() {
  AplicaColores();
  ColoreaTema();
  ColocaCabeza();
  ColocaBarra();
  ColocaConmutadores();
  ColocaPaneles();
  ColocaServicios();
}

void FormEjercicio::ColoreaTema() {
  const PaletaTema t = Paleta(m_temaOscuro, m_descripcion.tema);
  setStyleSheet(QString());
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, t.t4);
  paleta.setColor(QPalette::WindowText, t.t3);
  setPalette(paleta);
  const QColor cabeza = m_descripcion.tema.cabeza.isValid() ? m_descripcion.tema.cabeza : QColor(60, 60, 100);
  PintaCabeza(m_cabeza, cabeza);
  m_panelDatos->AplicaTema(t, m_temaOscuro);
  if (m_modosColor) m_modosColor->AplicaTema(t.t6, t.t1, t.t2, t.t3);
  m_frmResultados->Colorea(t.t1, t.t3);
  m_binaural->Colorea(t.t3, t.t2);
  if (m_selector) m_selector->AplicaTema(t.t1, t.t3);
  if (m_panelOpciones) m_panelOpciones->AplicaTema(t.t6, t.t1, t.t2, t.t3);
  for (QWidget* w : {static_cast<QWidget*>(m_frmPrefe), static_cast<QWidget*>(m_frmGraba),
                     static_cast<QWidget*>(m_cuadroFinal)})
    PintaPregunta(w);
  for (auto* tip : m_texCmd) PintaTexto(tip, t.t3);
  const QPixmap celda = IconoCelda();
  m_barra->FijaCelda(celda);
  if (m_selector) m_selector->FijaCelda(celda);
  m_conmutadores->FijaCelda(celda);
  m_conmutadores->FijaColorTips(t.t3, t.t1);
  // The column's tips stand beside it, over what lies there: on the
  // panel colour, as the option toggles' tips.
  for (int k = 0; k < kConmutadores; ++k) PintaColores(m_texCmd[kTipsConmutadores[k]], t.t3, t.t1);
}

double FormEjercicio::AltoCabezaTwips() const { return CalculaMedidasTema(AltoPantallaTwips()).Y; }

// The header keeps this layout whenever a caption changes its width.
void FormEjercicio::ColocaCabeza() {
  const double alto = AltoCabezaTwips();
  const double W = AnchoPantallaTwips();
  ColocaTw(m_cabeza, {-50, 0, W + 100, alto});
  for (QLabel* l : {static_cast<QLabel*>(m_lblID), m_id, m_cmdPrograma, static_cast<QLabel*>(m_ojoCaption)})
    AjustaATexto(l);
  const auto centraAlto = [&](QWidget* w, double izquierda) {
    MueveTw(w, izquierda, Centrado(alto, GeometriaTw(w).alto));
  };
  centraAlto(m_lblID, 480);
  centraAlto(m_id, 1480);
  centraAlto(m_cmdPrograma, Centrado(W, GeometriaTw(m_cmdPrograma).ancho));
  // Against the screen's edge: the header strip stands 50 left of it.
  if (m_descripcion.tema.ojoAlBorde) centraAlto(m_ojoCaption, W - GeometriaTw(m_ojoCaption).ancho + 50);
  else centraAlto(m_ojoCaption, W - 1.5 * GeometriaTw(m_ojoCaption).ancho);
}

void FormEjercicio::FijaCaptionPrograma(const QString& texto) {
  m_cmdPrograma->setText(texto);
  ColocaCabeza();
}

void FormEjercicio::MuestraOjo() { FijaCaptionOjo(m_nombresOjo[qBound(0, m_ojo, 2)]); }

void FormEjercicio::FijaCaptionOjo(const QString& texto) {
  m_ojoCaption->setText(texto);
  ColocaCabeza();
}

MedidasBarra FormEjercicio::MedidasBarraEjercicio() const {
  const DescripcionBarra& d = m_descripcion.barra;
  const int n = static_cast<int>(PuestosBarra().size());
  return d.medidas ? d.medidas(AnchoPantallaTwips(), AltoPantallaTwips(), n)
                   : MedidasBarraShell(AnchoPantallaTwips(), AltoPantallaTwips(), n);
}

std::vector<PuestoBarra> FormEjercicio::PuestosBarra() const {
  const DescripcionBarra& d = m_descripcion.barra;
  std::vector<PuestoBarra> puestos = d.puestos.empty() ? PuestosBarraShell(m_descripcion.componentes) : d.puestos;
  if (d.tomaPuesto) std::erase_if(puestos, [&](const PuestoBarra& p) { return !d.tomaPuesto(p); });
  return puestos;
}

void FormEjercicio::ColocaBarra() {
  m_barra->Coloca(PuestosBarra(), MedidasBarraEjercicio(), [this](int t) { return m_texCmd[t]; });
  if (const auto& toma = m_descripcion.barra.tomaPuesto)
    for (const PuestoBarra& p : m_descripcion.barra.puestos)
      if (p.propio >= 0 && !toma(p)) {
        m_barra->OcultaPropio(p.propio);
        if (p.tip >= 0) m_texCmd[p.tip]->hide();
      }
  m_barra->ColocaPreguntas(m_descripcion.barra.preguntas,
                           {{m_frmGraba, Boton::Graba}, {m_frmImprime, Boton::Imprime}, {m_frmPrefe, Boton::Prefe}},
                           m_cuadroFinal);
}

void FormEjercicio::ColocaConmutadores() {
  m_conmutadores->ColocaPorMedidas(CalculaMedidasTema(AltoPantallaTwips()), [this](int t) { return m_texCmd[t]; },
                                   kTipsConmutadores, m_descripcion.barra.conmutadores, MedidasBarraEjercicio());
}

void FormEjercicio::ColocaPaneles() {
  const double W = AnchoPantallaTwips();
  const double H = AltoPantallaTwips();
  m_panelDatos->Coloca();
  // The colour panel is as tall as its roles make it.
  const RectTw color = m_modosColor   ? GeometriaTw(m_modosColor->FrmColor())
                       : m_panelColor ? GeometriaTw(m_panelColor)
                                      : RectTw{0, 0, 3330, 3050};
  const RectTw propio = m_panelPropio ? GeometriaTw(m_panelPropio) : RectTw{};
  const PanelesAjustes p = m_arreglo->Coloca(
      {W, H, GeometriaTw(FrmDatos()), color, propio, GeometriaTw(m_frmResultados),
       m_selector ? GeometriaTw(m_selector->FrmLetra()) : RectTw{},
       {0, 0, PanelColores::kAnchoTw, std::max(PanelColores::kAltoNormalTw, PanelColores::kAltoSyntonicTw)},
       m_modosColor != nullptr || m_panelColor != nullptr, GeometriaTw(m_frmBusca).ancho});
  m_lugarPaletas = p.paletas;
  if (m_modosColor) {
    ColocaTw(m_modosColor->FrmColor(), p.color);
    m_modosColor->FrmColor()->show();
  } else if (m_panelColor) {
    ColocaTw(m_panelColor, p.color);
    m_panelColor->show();
  }
  if (m_selector) {
    if (m_indiceLetra < 0 || m_indiceLetra > 15) m_indiceLetra = 2;
    if (p.letra) MueveEnPantalla(m_selector->FrmLetra(), p.letra->izquierda, p.letra->arriba);
    else {
      // 120 under the colour panel on the design's screen, the step grown
      // with a larger screen.
      const CrecimientoHuecos c = CalculaCrecimientoHuecos(W, H);
      MueveEnPantalla(m_selector->FrmLetra(), p.color.izquierda, p.color.arriba + (p.color.alto + 120) * c.y);
    }
    m_selector->MueveMarca(m_indiceLetra);
  }
  if (m_panelPropio) {
    if (m_panelOpciones && p.propio.ancho > 0 && p.propio.ancho != GeometriaTw(m_panelPropio).ancho)
      m_panelOpciones->FijaAncho(p.propio.ancho);
    MueveTw(m_panelPropio, p.propio.izquierda, p.propio.arriba);
    const PaletaTema t = Paleta(m_temaOscuro, m_descripcion.tema);
    ColoreaPanelPropio(t.t1, t.t2, t.t3);
    m_panelPropio->show();
  }
  m_lugarResultados.Coloca(m_frmResultados, p.resultados, p.resultadosConDeslizador);
  m_frmResultados->show();
  // A message on show stays where it was placed clear of the panels.
  if (m_mensaje->isHidden())
    MueveTw(m_mensaje, Centrado(W, GeometriaTw(m_mensaje).ancho), Centrado(H, GeometriaTw(m_mensaje).alto));
}

// A message shown while the screen was being laid out is placed again
// clear of the panels as they stand once it is on show.
void FormEjercicio::RecolocaMensaje() {
  if (!m_mensaje->isHidden()) m_mensaje->move(LugarMensaje(m_mensaje->size()));
}

void FormEjercicio::LblID_Click() {
  // The theme changes colours only: what stood above the controls laid out
  // again stays above them.
  const ApiladoGuardado apilado(this);
  m_temaOscuro = !m_temaOscuro;
  AplicaTema();
}

}  // namespace zev
