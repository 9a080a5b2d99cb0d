// The progress chart of the patient's sessions, one character type at a
// time: each listed file gives a session for every type it has answers
// of; the chart shows the sessions of the chosen type.

#include "FormIguales.h"

#include "ResultadosIguales.h"

#include "BuscaResultados.h"
#include "GraficoProgreso.h"

#include "PanelMensaje.h"

#include <cmath>

namespace zev {

using namespace iguales;

std::vector<SesionProgreso> SesionesDeTipo(const std::vector<SesionProgreso>& todas, int tipo) {
  std::vector<SesionProgreso> s;
  for (const SesionProgreso& t : todas) {
    if (static_cast<int>(t.valores.size()) != kValoresSesion || std::isnan(t.valores[2 * tipo])) continue;
    s.push_back({t.etiqueta, {t.valores[2 * tipo], t.valores[2 * tipo + 1]}, true});
  }
  return s;
}

// The newest files, oldest first; a file that does not read is left out
// and named.
void FormGrupos::LeeProgreso(int n) {
  const LecturaSesiones l =
      LeeSesiones(formatoResultados(), CarpetaResultadosEjercicio(), busqueda().Nombres().mid(0, n + 1));
  m_sesionesProgreso.assign(l.sesiones.rbegin(), l.sesiones.rend());
  if (!l.ilegibles.isEmpty()) AvisaError(Mensaje(5) + u'\n' + l.ilegibles.join(u'\n'));
  m_tipoProgreso = std::clamp(m_ajustes[kTipo], 0, 2);
  if (SesionesDeTipo(m_sesionesProgreso, m_tipoProgreso).size() < 2)
    for (int t = 0; t < 3; ++t)
      if (SesionesDeTipo(m_sesionesProgreso, t).size() >= 2) {
        m_tipoProgreso = t;
        break;
      }
  m_tipoProgresoAntes = m_tipoProgreso;
  progreso()->entradas() = SesionesDeTipo(m_sesionesProgreso, m_tipoProgreso);
}

// The chart opens only when some type has two sessions.
void FormGrupos::CmdProgreso_Click() {
  if (PanelProgreso* p = FrmProgreso())
    p->FijaSelector({textos().Idioma(135), textos().Idioma(157), textos().Idioma(408)});
  FormEjercicio::CmdProgreso_Click();
  if (!progreso()->isVisible()) return;
  if (progreso()->sesiones().size() < 2) {
    CmdClose_Click();
    panelMensaje()->Muestra(Mensaje(21), {}, Mensaje(22));
    return;
  }
  if (PanelProgreso* p = FrmProgreso()) p->EligeSelector(m_tipoProgreso);
}

void FormGrupos::OptCual_Click(int tipo) {
  m_tipoProgresoAntes = m_tipoProgreso;
  m_tipoProgreso = std::clamp(tipo, 0, 2);
  CambiaTipoProgreso();
}

void FormGrupos::CambiaTipoProgreso() {
  PanelProgreso* p = FrmProgreso();
  std::vector<SesionProgreso> sesiones = SesionesDeTipo(m_sesionesProgreso, m_tipoProgreso);
  if (sesiones.size() < 2) {
    m_tipoProgreso = m_tipoProgresoAntes;
    panelMensaje()->Muestra(Mensaje(21), {}, Mensaje(22));
    panelMensaje()->raise();
  } else {
    progreso()->entradas() = std::move(sesiones);
    if (p) {
      p->LlenaListaProgreso();
      p->DibujaProgreso();
    }
  }
  if (p) p->EligeSelector(m_tipoProgreso);
}

}  // namespace zev
