/*
 * Works out which state a press leads to and, as a separate step, stores and announces it.
 */
#include "VistaPrevia.h"

namespace zev {

std::optional<bool> VistaPrevia::TrasPulsar() const {
  using P = DescripcionVistaPrevia::Pulsacion;
  if (m_descripcion.pulsacion == P::Propia) return std::nullopt;
  if (!disponible()) {
    if (m_descripcion.sinVista == DescripcionVistaPrevia::SinVista::Nada) return std::nullopt;
    return false;
  }
  return m_descripcion.pulsacion == P::Enciende ? true : !activa();
}

void VistaPrevia::Pulsa(bool activa) {
  // Stored first, so slots calling activa() see it unless m_lee answers.
  m_activa = activa;
  emit pulsada(activa);
}

}  // namespace zev
