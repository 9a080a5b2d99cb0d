// The shell's own preferences layout: read whole, then the values, the
// colour table and the limits put in force; written from the controls.

#include "PrefeComun.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelDatos.h"

#include "Decimales.h"

namespace zev {

bool FormEjercicio::PrefeComun::Lee(const QByteArray& bytes) {
  auto leido = LeeFicheroPrefe(bytes, m_form.m_descripcion.disposicionPrefe);
  if (!leido) return false;
  m_leido = std::move(leido);
  return true;
}

bool FormEjercicio::PrefeComun::Aplica() {
  if (!m_leido) {
    AplicaDefecto();
    return true;
  }
  return AplicaFichero(*m_leido);
}

QByteArray FormEjercicio::PrefeComun::Bytes() {
  Rellena(m_form.m_p);
  return BytesFicheroPrefe(FicheroActual(m_form.m_p), m_form.m_descripcion.disposicionPrefe);
}

void FormEjercicio::PrefeComun::Rellena(ValoresPrefe& p) { m_form.RellenaPrefe(p); }

bool FormEjercicio::PrefeComun::AplicaFichero(const FicheroPrefe& f) {
  const DisposicionPrefe& disposicion = m_form.m_descripcion.disposicionPrefe;
  if (m_form.m_descripcion.idDesdePrefe && m_form.m_idPaciente.isEmpty()) m_form.FijaIDPaciente(f.id);
  m_form.m_distancia = Rdecimal(f.comun[2].texto());
  TablaColores tabla = ColoresDefecto();
  // The shell's own layout takes the frames back only with the limits.
  const bool marcos = disposicion.colores == DisposicionPrefe::Colores::PorModo || f.conLimites;
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < (marcos ? 12 : 9); ++i) tabla[modo][i] = f.colores[modo][i];
  if (m_form.m_modosColor) m_form.m_modosColor->tabla() = tabla;
  m_form.m_panelDatos->RestableceLimites();
  m_form.m_limitesSinCampo = disposicion.limitesSinCampo;
  if (f.conLimites) {
    for (int k = 0; k < static_cast<int>(f.limites.size()); ++k) {
      if (k < m_form.m_panelDatos->campos()) m_form.m_panelDatos->FijaLimites(k, f.limites[k]);
      else if (const size_t j = k - m_form.m_panelDatos->campos(); j < m_form.m_limitesSinCampo.size())
        m_form.m_limitesSinCampo[j] = f.limites[k];
    }
  }
  m_form.m_p = f.p;
  return m_form.AplicaPreferencias(m_form.m_p);
}

void FormEjercicio::PrefeComun::TrasLeer() {
  m_form.CalculaMedidas();
  m_form.FijaCambioColores(true);
  m_form.m_cargando = false;
  m_form.m_campo->hide();
  m_form.MuestraPeriferia();
  m_form.m_vistaPrevia = true;
  m_form.m_corriendo = false;
}

void FormEjercicio::PrefeComun::AplicaDefecto() {
  m_form.m_p = m_form.m_descripcion.prefeDefecto;
  if (m_form.m_modosColor) m_form.m_modosColor->tabla() = ColoresDefecto();
  m_form.m_panelDatos->RestableceLimites();
  m_form.m_limitesSinCampo = m_form.m_descripcion.disposicionPrefe.limitesSinCampo;
  m_form.AplicaPreferencias(m_form.m_p);
}

FicheroPrefe FormEjercicio::PrefeComun::FicheroActual(const ValoresPrefe& p) const {
  FicheroPrefe f;
  f.id = m_form.m_idPaciente;
  f.comun = m_form.LineaComunActual();
  f.p = p;
  f.colores = m_form.tablaColores();
  f.conMarcos = true;
  f.conLimites = true;
  // A pair no field uses keeps what was read, or max 1 and min 0: equal
  // limits would read back as no limits and put every field to its defaults.
  for (int k = 0; k < m_form.m_descripcion.disposicionPrefe.paresLimites; ++k) {
    const int j = k - m_form.m_panelDatos->campos();
    f.limites.push_back(j < 0 ? m_form.m_panelDatos->limites(k)
                        : j < static_cast<int>(m_form.m_limitesSinCampo.size()) ? m_form.m_limitesSinCampo[j]
                                                                                : Limites{1, 0});
  }
  return f;
}

}  // namespace zev
