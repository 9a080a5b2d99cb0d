#include "FormatoTicTac.h"

#include <algorithm>

namespace zev::tictac {

void FormatoTicTac::ActualizaDe(FicheroTicTac& f, const QString& nombre) const {
  if (f.actual) return;
  OpcionesTicTac o;
  std::array<QString, kDatos> datos = f.datos;
  f.AplicaOpciones(o, datos, true);
  ColoresTicTac colores = ColoresDefecto();
  colores[std::clamp(o.modoColor, 0, 2)] = f.colores[0];
  f.colores = colores;
  f.actual = true;
  if (f.nombre.isEmpty()) f.nombre = nombre;
}

std::optional<SesionProgreso> FormatoTicTac::SesionDe(const FicheroTicTac& f, const QString& nombre) const {
  const ResultadosTicTac r = f.Resultados();
  const Medias m = CalculaMedias(r);
  return SesionProgreso{EtiquetaSesion(nombre), {m.porcentaje, m.tiempoMedio, m.erroresMedios}};
}

}  // namespace zev::tictac
