// What the form does with the data panel's reports, and the font chooser
// its font row opens.

#include "FormEjercicio.h"

#include "LetrasAnticipadas.h"

#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PanelDatos.h"
#include "PanelOpciones.h"
#include "PanelPulsable.h"
#include "SelectorLetra.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <algorithm>

namespace zev {

QString FormEjercicio::TextoReal(double x) const { return TextoLocal(x); }

QString FormEjercicio::TextoDato(int k) const { return m_panelDatos->Texto(k); }
void FormEjercicio::FijaTextoDato(int k, const QString& texto) { m_panelDatos->FijaTexto(k, texto); }
PanelPulsable* FormEjercicio::FrmDatos() const { return m_panelDatos->FrmDatos(); }
void FormEjercicio::OcultaDeslizador() { m_panelDatos->OcultaDeslizador(); }

void FormEjercicio::usaPanelDatos(std::unique_ptr<PanelDatos> panel) {
  if (m_panelDatos) {
    const std::vector<QWidget*>& viejos = m_panelDatos->controles();
    std::erase_if(m_controles, [&viejos](QWidget* w) { return std::ranges::find(viejos, w) != viejos.end(); });
  }
  m_panelDatos = std::move(panel);
  for (QWidget* w : m_panelDatos->controles()) RegistraControl(w);
  ConectaPanelDatos();
}

void FormEjercicio::ConectaPanelDatos() {
  PanelDatos* p = m_panelDatos.get();
  const auto ocultaSelector = [this] {
    if (m_selector) m_selector->FrmLetra()->hide();
  };
  connect(p, &PanelDatos::datoElegido, this, ocultaSelector);
  connect(p, &PanelDatos::datoElegido, this, &FormEjercicio::ApartaResultados);
  connect(p, &PanelDatos::deslizadorOculto, this, &FormEjercicio::ApartaResultados);
  connect(p, &PanelDatos::tituloPulsado, this, ocultaSelector);
  connect(p, &PanelDatos::datoEscrito, this, [this] {
    if (!m_corriendo) DibujaMuestra();
  });
  connect(p, &PanelDatos::datoRechazado, this, [this, p](int k) {
    MuestraMensaje(p->LabelD(k)->text().trimmed(),
                   m_textos.Propio("no es un número: se mantiene el valor anterior",
                                   "is not a number: the previous value is kept"),
                   {});
  });
  connect(p, &PanelDatos::datoDeslizado, this, [this] {
    if (m_vistaPrevia) DibujaMuestra();
  });
  connect(p, &PanelDatos::deslizadorSoltado, this, [this] { m_distancia = Rdecimal(TextoDato(0)); });
  connect(p, &PanelDatos::datoPasado, this, [this] { DibujaMuestra(); });
  connect(p, &PanelDatos::ordenPulsado, this, [this] {
    m_orden = 1 - m_orden;
    ActualizaBotones();
  });
  connect(p, &PanelDatos::letraPulsada, this, &FormEjercicio::AbreSelectorLetra);
  connect(p->FrmDatos(), &PanelPulsable::MouseMove, this, &FormEjercicio::Form_MouseMove);
}

// A preview laid out from the results panel's place follows it: the
// sample is drawn again once the panel has moved. Where the place aside
// still lies over a preview on show (a drawing field less than the whole
// window), the panel is out of view while the slider shows.
void FormEjercicio::ApartaResultados() {
  const QPoint antes = m_frmResultados->pos();
  m_lugarResultados.Sigue(m_panelDatos->deslizadorVisible(), m_frmBusca);
  if (m_frmResultados->pos() == antes) return;
  DibujaMuestra();
  std::vector<const QWidget*> vistas;
  for (const LienzoEjercicio* campo : findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly))
    if (!campo->isHidden() && campo->size() != size()) vistas.push_back(campo);
  m_lugarResultados.Sigue(m_panelDatos->deslizadorVisible(), m_frmBusca, vistas);
}

void FormEjercicio::AbreSelectorLetra() {
  if (!m_selector) return;
  m_indiceLetraAntes = m_indiceLetra;
  m_selector->FrmLetra()->setVisible(m_selector->FrmLetra()->isHidden());
  if (m_selector->FrmLetra()->isVisible()) m_selector->FrmLetra()->raise();
  m_selector->MueveMarca(m_indiceLetra);
}

void FormEjercicio::LetraLoca_Click(int k) {
  if (m_cargando || !m_selector) return;
  m_indiceLetra = k;
  ColocaTipoLetra();
  m_selector->MueveMarca(k);
}

// Centred under the panel that opens it, 120 twips below, on the screen;
// on a screen larger than the design's, as on the design's screen, so its
// edges keep their fractions of the screen.
void FormEjercicio::ColocaSelectorLetraBajo(const QWidget* panel) {
  if (!m_selector) return;
  const CrecimientoHuecos c = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
  const RectTw p = EnPantallaDiseno(GeometriaTw(panel), c);
  RectTw letra = GeometriaTw(m_selector->FrmLetra());
  letra.izquierda = p.izquierda + Centrado(p.ancho, letra.ancho);
  letra.arriba = p.Abajo() + 120;
  letra = DesdePantallaDiseno(letra, c);
  MueveEnPantalla(m_selector->FrmLetra(), letra.izquierda, letra.arriba);
  m_selector->MueveMarca(m_indiceLetra);
}

void FormEjercicio::CmdOKL_Click() {
  if (m_selector) m_selector->FrmLetra()->hide();
  ActualizaBotones();
  DibujaMuestra();
}

void FormEjercicio::CmdCancelL_Click() {
  m_indiceLetra = m_indiceLetraAntes;
  ColocaTipoLetra();
  ActualizaBotones();
  if (m_selector) m_selector->FrmLetra()->hide();
}

void FormEjercicio::ColocaTipoLetra() {
  if (m_indiceLetra < 0 || m_indiceLetra > 15) m_indiceLetra = 0;
  m_panelDatos->MuestraLetra(LetraFilaLetra(fuenteLetra(), negrita(), italica()), fuenteLetra());
  // The options panel shows the name in the plain font at the panel's size.
  if (m_panelOpciones) {
    QFont simple(fuenteLetra());
    simple.setPointSizeF(16);
    // Set, not inherited: the panel's bold caption font must not reach it.
    simple.setBold(false);
    simple.setItalic(false);
    m_panelOpciones->MuestraLetra(simple, fuenteLetra());
  }
}

}  // namespace zev
