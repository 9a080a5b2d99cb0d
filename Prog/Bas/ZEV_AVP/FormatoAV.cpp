/*
 * Turns one result file into a progress-chart session, using the signs given at construction or
 * else those in force, and gathers several files into one Progreso.
 */
#include "FormatoAV.h"

namespace zev::av {

std::optional<SesionProgreso> FormatoAV::SesionDe(const FicheroAV& f, const QString& nombre) const {
  return PuntoDe(InterpretaFicheroAV(f, m_signos.value_or(SignosActuales())), nombre);
}

Progreso LeeProgresoAV(const QString& carpeta, const QStringList& nombres, const FormatoAV& formato) {
  Progreso p;
  LecturaSesiones l = LeeSesiones(formato, carpeta, nombres.mid(0, kMaximoFicherosProgreso));
  // Names arrive newest first, so the reverse copy gives the chart's order.
  p.sesiones.assign(l.sesiones.rbegin(), l.sesiones.rend());
  if (l.ultimo)
    p.tipo = CabeceraPotencia(FormatoAV::DatosDe(*l.ultimo)) ? TipoSerie::Potencia : TipoSerie::Contraste;
  p.ilegibles = l.ilegibles;
  return p;
}

}  // namespace zev::av
