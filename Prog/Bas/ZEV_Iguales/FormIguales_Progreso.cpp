// The progress chart of the patient's sessions, one character type at a
// time: each listed file gives a session for every type it has answers
// of; the chart shows the sessions of the chosen type.

#include "FormIguales.h"

#include "ResultadosIguales.h"

#include "BuscaResultados.h"
#include "GraficoProgreso.h"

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
  progreso()->entradas() = SesionesDeTipo(m_sesionesProgreso, m_tipoProgreso);
}

}  // namespace zev
