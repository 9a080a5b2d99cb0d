#include "BuscaZodivu.h"

#include "FormZodivu.h"

#include "BuscaResultados.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"

#include "Disposicion.h"

#include <QLabel>

namespace zev {
namespace {

constexpr std::array<Conmutador, 4> kEstilo = {Conmutador::Negrita, Conmutador::Capital, Conmutador::Pausa,
                                               Conmutador::Sonido};

}  // namespace

BuscaZodivu::BuscaZodivu(FormZodivu& form) : BuscaEjercicio(form), m_zodivu(form) {}

// The panel stands at the right edge, 120 twips in, level with the results
// panel, where it covers no settings panel there and fits on the screen;
// otherwise where the shell's rule put it.
void BuscaZodivu::Abre() {
  BuscaEjercicio::Abre();
  FormZodivu& f = m_zodivu;
  QWidget* busca = f.FrmBusca();
  if (!busca->isVisible()) return;
  RectTw r = GeometriaTw(busca);
  r.izquierda = f.TwipsAncho() - r.ancho - 120;
  r.arriba = GeometriaTw(f.FrmResultados()).arriba;
  if (r.izquierda < 0 || r.Abajo() > f.TwipsAlto()) return;
  const QWidget* paneles[] = {f.FrmDatos(), f.modosColor() ? f.modosColor()->FrmColor() : nullptr,
                              f.FrmResultados()};
  for (const QWidget* panel : paneles) {
    if (!panel || panel->isHidden()) continue;
    const RectTw p = GeometriaTw(panel);
    if (p.izquierda < r.Derecha() && r.izquierda < p.Derecha() && p.arriba < r.Abajo() && r.arriba < p.Abajo()) return;
  }
  MueveTw(busca, r.izquierda, r.arriba);
}

void BuscaZodivu::GuardaEstado() {
  const FormZodivu& f = m_zodivu;
  Estado& e = m_estado;
  e.id = f.IDPaciente();
  e.caption = f.CmdPrograma()->text();
  e.fichero = f.ficheroResultados();
  e.datos.clear();
  for (int k = 0; k < zodivu::kDatos && k < 6; ++k) e.datos << f.TextoDato(k);
  e.letra = f.m_letra;
  e.ajustes = f.m_ajustes;
  for (int i = 0; i < 4; ++i) e.estilo[i] = f.conmutador(kEstilo[i]);
  e.nivel = f.m_nivel;
  e.contadores = f.m_c;
  e.colores = f.ColoresZ();
  e.p = f.m_prefe.p;
  e.modoColor = f.modoColor();
  e.sinGrabar = f.resultadosSinGrabar();
}

// The settings come back as a file read would set them; the counts are
// the run's again, so an unsaved run is still there to be saved.
void BuscaZodivu::RestauraEstado() {
  FormZodivu& f = m_zodivu;
  const Estado& e = m_estado;
  f.FijaCargando(true);
  f.FijaIDPaciente(e.id);
  for (int k = 0; k < e.datos.size(); ++k) f.FijaTextoDato(k, e.datos[k]);
  f.m_prefe.p = e.p;
  f.m_letra = e.letra;
  f.BuscaTipoLetra();
  f.m_ajustes = e.ajustes;
  f.m_nivel = e.nivel;
  f.SincronizaConmutadores();
  for (int i = 0; i < 4; ++i) f.conmutadores()->FijaValor(kEstilo[i], e.estilo[i]);
  f.FijaColoresZ(e.colores);
  f.FijaModoColor(e.modoColor);
  f.m_c = e.contadores;
  f.FijaCargando(false);
  f.AplicaColores();
  f.CalculaResultados();
  f.FijaFicheroResultados(e.fichero);
  f.FijaCaptionPrograma(e.caption);
  f.ActualizaBotones();
  f.FijaSinGrabar(e.sinGrabar);
}

}  // namespace zev
