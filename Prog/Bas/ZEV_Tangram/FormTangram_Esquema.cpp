// The tangram's figure-times panel: every figure of every group with the
// patient's mean solving time over the results folder, a press on a row
// marking or unmarking it for the next working period.

#include "FormTangram.h"

#include "EsquemaPaciente.h"
#include "InformeTangram.h"
#include "MarcasFiguras.h"
#include "PanelEsquema.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>

namespace zev {

using namespace tangram;

void FormTangram::CmdEsquema_Click() {
  if (!m_enMuestra || !m_esquema) return;
  OcultaPaneles();
  HazEsquema();
  m_esquema->setGeometry(0, 0, width(), height());
  MuestraEsquema();
  m_esquema->show();
  m_esquema->raise();
}

// The figure-times panel: a column per group, a row per figure.
void FormTangram::HazEsquema() {
  if (!m_esquema->hecho()) m_esquema->Crea(m_figuras, m_nombresGrupos, AnchoPantallaTwips(), AltoPantallaTwips());
}

void FormTangram::MuestraEsquema() {
  HazEsquema();
  PanelEsquema* p = m_esquema;
  for (int i = 1; i <= p->total(); ++i) {
    p->FijaMarca(i, m_marcas->Marcada(i));
    p->FijaTiempo(i, QString());
  }
  // Opened read-only; a file that does not read whole is left out.
  EsquemaPaciente leido = LeeEsquemaPaciente(CarpetaResultadosEjercicio(), IDPaciente());
  *m_listaInforme = std::move(leido.entradas);
  for (int i = 1; i <= p->total(); ++i) {
    const auto figura = m_marcas->FiguraDe(i);
    const auto t = leido.tally.find(figura);
    if (t != leido.tally.end()) p->FijaTiempo(i, TextoTally(t->second));
  }
  const double lado = CmdEsquema() && CmdEsquema()->width() > 0 ? ATwips(CmdEsquema()->width()) : 1200;
  p->ColocaSalida(ATwips(width()), lado);
  p->FijaLeyendas(Texto(546), Texto(543));
}

void FormTangram::LFig_Click(int i) {
  if (i < 1 || i > m_marcas->total()) return;
  m_marcas->seleccion = true;
  m_esquema->FijaMarca(i, m_marcas->Invierte(i));
}

void FormTangram::IconoSalida_Click() {
  m_esquema->hide();
  TexCmd(20)->hide();
  // Selection mode exactly when some figure is marked (its row yellow).
  m_marcas->seleccion = m_marcas->Alguna();
  VuelveDeSeleccion();
}

void FormTangram::Informe_Click() {
  m_esquema->hide();
  TexCmd(20)->hide();
  m_marcas->seleccion = m_marcas->Alguna();
  DibujaMuestra();
}

}  // namespace zev
