#include "BuscaZorIR.h"

#include "FormZorIR.h"

#include "VistaResultadosZorIR.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"

#include <QCheckBox>
#include <QLabel>

namespace zev {

BuscaZorIR::BuscaZorIR(FormZorIR& form) : BuscaEjercicio(form), m_zorir(form) {}

void BuscaZorIR::Abre() {
  BuscaEjercicio::Abre();
  FormZorIR& f = m_zorir;
  if (!f.FrmBusca()->isVisible()) return;
  f.m_vistaDatos = 1;
  f.CambiaVista();
}

void BuscaZorIR::Acepta() {
  BuscaEjercicio::Acepta();
  FormZorIR& f = m_zorir;
  if (f.FrmBusca()->isVisible()) return;
  f.m_vistaDatos = 0;
  f.CambiaVista();
}

void BuscaZorIR::Cancela() {
  BuscaEjercicio::Cancela();
  FormZorIR& f = m_zorir;
  f.m_vistaDatos = 0;
  f.CambiaVista();
}

void BuscaZorIR::EligeFila(int fila) {
  BuscaEjercicio::EligeFila(fila);
  m_zorir.Campo()->hide();
}

void BuscaZorIR::GuardaEstado() {
  const FormZorIR& f = m_zorir;
  Estado& e = m_estado;
  e.id = f.IDPaciente();
  e.caption = f.CmdPrograma()->text();
  e.fichero = f.ficheroResultados();
  e.datos.clear();
  for (int k = 0; k < zorir::kDatos; ++k) e.datos << f.TextoDato(k);
  e.prefe = f.m_prefe;
  e.conmutadores = f.conmutadores()->valores();
  e.indiceFuente = f.m_indiceFuente;
  e.letra = f.m_letra;
  e.ojo = f.codigoOjo();
  e.distancia = f.distanciaTrabajo();
  e.contadores = f.m_c;
  e.resumen = f.resumen();
  e.sinGrabar = f.resultadosSinGrabar();
}

// The settings, colours, repeats and counts come back as they were, so an
// unsaved run is still there to be saved.
void BuscaZorIR::RestauraEstado() {
  FormZorIR& f = m_zorir;
  const Estado& e = m_estado;
  f.FijaCargando(true);
  f.FijaIDPaciente(e.id);
  for (int k = 0; k < zorir::kDatos && k < e.datos.size(); ++k) f.FijaTextoDato(k, e.datos[k]);
  f.m_prefe = e.prefe;
  f.EnviaColoresAlPanel();
  f.conmutadores()->FijaValores(e.conmutadores);
  f.m_indiceFuente = e.indiceFuente;
  f.m_letra = e.letra;
  f.FijaOjo(e.ojo);
  f.FijaDistanciaTrabajo(e.distancia);
  f.m_c = e.contadores;
  f.m_vista->ChkPorCiento()->setChecked(e.prefe.p[zorir::kMarcos].texto().mid(1, 1) == QStringLiteral("1"));
  f.FijaResumen(e.resumen);
  f.FijaFicheroResultados(e.fichero);
  f.FijaCargando(false);
  f.LimitaDatos();
  f.ActualizaBotones();
  f.AplicaColores();
  f.CalculaResultados();
  f.FijaCaptionPrograma(e.caption);
  f.FijaSinGrabar(e.sinGrabar);
}

}  // namespace zev
