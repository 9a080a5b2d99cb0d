#include "FormatoAV.h"

namespace zev::av {

std::optional<SesionProgreso> FormatoAV::SesionDe(const FicheroAV& f, const QString& nombre) const {
  const auto punto = PuntoDe(InterpretaFicheroAV(f, m_signos.value_or(SignosActuales())), nombre);
  if (!punto) return std::nullopt;
  return SesionProgreso{punto->etiqueta, {punto->av[0], punto->av[1], punto->av[2]}, true};
}

Progreso LeeProgresoAV(const QString& carpeta, const QStringList& nombres, const FormatoAV& formato) {
  Progreso p;
  LecturaSesiones l = LeeSesiones(formato, carpeta, nombres.mid(0, kMaximoFicherosProgreso));
  for (auto s = l.sesiones.rbegin(); s != l.sesiones.rend(); ++s)
    p.puntos.push_back({{s->valores[0], s->valores[1], s->valores[2]}, s->etiqueta, true});
  if (l.ultimo)
    p.tipo = CabeceraPotencia(FormatoAV::DatosDe(*l.ultimo)) ? TipoSerie::Potencia : TipoSerie::Contraste;
  p.ilegibles = l.ilegibles;
  return p;
}

}  // namespace zev::av
