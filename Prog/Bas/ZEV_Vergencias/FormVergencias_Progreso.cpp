// The progress chart of the vergence test: the patient's newest files,
// oldest first, one condition at a time chosen above the chart, its break,
// recovery and blur means as three lines on one scale.

#include "FormVergencias.h"

#include "ProgresoVergencias.h"

#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "TextosEjercicio.h"

#include <QRadioButton>

namespace zev {

using namespace vergencias;

void FormVergencias::AjustaProgreso() {
  FrmProgreso()->Ajusta([this](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    c.series = {{Mensaje(7), QColor(0, 0, 192), QStringLiteral("##0.0"), 30},
                {Mensaje(8), QColor(0, 128, 0), QStringLiteral("##0.00"), 38},
                {Mensaje(6), QColor(255, 0, 0), QStringLiteral("##0.00"), 46}};
    c.escala = EscalaProgreso::Fija;
    c.menor = m_rangoProgreso.menor;
    c.mayor = m_rangoProgreso.mayor;
    // Any curves, never none: a click that leaves none ticks the break
    // again, or the blur again after the blur.
    c.eleccion = EleccionSeries::Varias;
    c.trasVaciar = {0, 0, 2};
    c.sesiones = EleccionSesiones::DejaDos;
    c.lineaCero = true;
    c.sinGrafico.clear();
    c.tituloEje = t.Idioma(296);
    ficheros = {t.Idioma(256), Mensaje(7), Mensaje(8)};
  });
}

// The newest files; a file that does not read is left out and named.
void FormVergencias::LeeProgreso(int n) {
  const LecturaSesiones l =
      LeeSesiones(formatoResultados(), CarpetaResultadosEjercicio(), busqueda().Nombres().mid(0, n + 1));
  m_sesionesProgreso.assign(l.sesiones.rbegin(), l.sesiones.rend());
  if (!l.ilegibles.isEmpty()) AvisaError(Mensaje(5) + u'\n' + l.ilegibles.join(u'\n'));
  m_rangoProgreso = EscalaVergencias(m_sesionesProgreso);
  progreso()->entradas() = SesionesCondicion(m_sesionesProgreso, m_condicionProgreso);
}

// The chart opens on the horizontal condition of the base chosen last.
void FormVergencias::CmdProgreso_Click() {
  m_condicionProgreso %= 2;
  if (PanelProgreso* p = FrmProgreso()) p->FijaSelector({Mensaje(13), Mensaje(14), Mensaje(15), Mensaje(16)});
  FormEjercicio::CmdProgreso_Click();
  if (!progreso()->isVisible()) return;
  if (PanelProgreso* p = FrmProgreso()) p->EligeSelector(m_condicionProgreso);
}

// Another condition: the same sessions chosen, the same scale.
void FormVergencias::OptCondicion_Click(int c) {
  PanelProgreso* p = FrmProgreso();
  if (!p) return;
  m_condicionProgreso = std::clamp(c, 0, 3);
  std::vector<SesionProgreso> sesiones = SesionesCondicion(m_sesionesProgreso, m_condicionProgreso);
  const std::vector<SesionProgreso>& antes = progreso()->sesiones();
  for (size_t k = 0; k < sesiones.size() && k < antes.size(); ++k) sesiones[k].elegida = antes[k].elegida;
  progreso()->entradas() = std::move(sesiones);
  p->LlenaListaProgreso();
  p->DibujaProgreso();
  p->EligeSelector(m_condicionProgreso);
}

}  // namespace zev
