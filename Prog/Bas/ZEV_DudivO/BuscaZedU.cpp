#include "BuscaZedU.h"

#include "FormZedU.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"

#include "Decimales.h"

#include <QLabel>

namespace zev {
namespace {

constexpr std::array<Conmutador, 4> kEstilo = {Conmutador::Negrita, Conmutador::Capital, Conmutador::Sonido,
                                               Conmutador::Pausa};

}  // namespace

BuscaZedU::BuscaZedU(FormZedU& form) : BuscaEjercicio(form), m_zedu(form) {}

void BuscaZedU::EligeFila(int fila) {
  BuscaEjercicio::EligeFila(fila);
  m_zedu.Campo()->hide();
}

// The file kept is shown with the settings it was run with.
void BuscaZedU::Acepta() {
  BuscaEjercicio::Acepta();
  FormZedU& f = m_zedu;
  if (f.FrmBusca()->isVisible()) return;
  f.MuestraVistaAjustes();
}

void BuscaZedU::GuardaEstado() {
  FormZedU& f = m_zedu;
  Estado& e = m_estado;
  e.id = f.IDPaciente();
  e.caption = f.CmdPrograma()->text();
  e.fichero = f.ficheroResultados();
  e.datos.clear();
  for (int k = 0; k < zedu::kDatos; ++k) e.datos << f.TextoDato(k);
  e.letra = f.m_letra;
  e.modoColor = f.ModoColorZ();
  e.azar = f.azar();
  e.marcos = f.marcos();
  for (int i = 0; i < 4; ++i) e.estilo[i] = f.conmutador(kEstilo[i]);
  e.conjunto = f.m_conjunto;
  e.contenido = f.tipoContenido();
  e.ojo = f.codigoOjo();
  e.distancia = f.distanciaTrabajo();
  e.colores = f.ColoresZ();
  e.p = f.m_prefe.p;
  e.contadores = f.m_c;
  e.sinGrabar = f.resultadosSinGrabar();
}

// The settings come back as a file read would set them; the counts are
// the run's again, so an unsaved run is still there to be saved.
void BuscaZedU::RestauraEstado() {
  FormZedU& f = m_zedu;
  const Estado& e = m_estado;
  f.FijaCargando(true);
  f.FijaIDPaciente(e.id);
  for (int k = 0; k < zedu::kDatos && k < e.datos.size(); ++k) f.FijaTextoDato(k, e.datos[k]);
  f.m_prefe.p = e.p;
  f.FijaColoresZ(e.colores);
  f.m_letra = e.letra;
  f.FijaModoColorZ(e.modoColor);
  f.BuscaTipoLetra();
  f.FijaAzar(e.azar);
  for (int i = 0; i < 4; ++i) f.conmutadores()->FijaValor(kEstilo[i], e.estilo[i]);
  f.FijaMarcos(e.marcos);
  f.FijaConjuntoPosiciones(e.conjunto);
  f.FijaTipoContenido(e.contenido);
  f.FijaOjo(e.ojo);
  f.MuestraOjo();
  f.FijaDistanciaTrabajo(e.distancia);
  f.FijaCargando(false);
  f.AplicaColores();
  f.LimitaDatos();
  f.m_c = e.contadores;
  f.CalculaResultados();
  f.FijaFicheroResultados(e.fichero);
  f.FijaCaptionPrograma(e.caption);
  f.ActualizaBotones();
  f.FijaSinGrabar(e.sinGrabar);
}

}  // namespace zev
