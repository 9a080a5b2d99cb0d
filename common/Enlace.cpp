/*
 * Writes and reads the small file that hands a patient, a results file and some flags to another
 * program. The fields are read in sequence, so the order of the calls in LeeEnlace has to follow
 * the order in which GrabaEnlace writes them.
 */
#include "Enlace.h"

#include "Registro.h"

namespace zev {

Resultado GrabaEnlace(const QString& ruta, const Enlace& enlace, Escritura escritura) {
  EscritorRegistros e;
  e.Texto(enlace.paciente).Texto(enlace.fichero).BooleanoTexto(enlace.carga);
  // The extra field is a constant false; cuartoCampo only decides whether it is there.
  if (enlace.cuartoCampo) e.BooleanoTexto(false);
  e.FinLinea();
  e.Texto(enlace.llamador).BooleanoTexto(enlace.marca1).BooleanoTexto(enlace.marca2).FinLinea();
  return e.Guarda(ruta, escritura);
}

std::optional<Enlace> LeeEnlace(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  Enlace enlace;
  auto paciente = lector->LeeTexto();
  auto fichero = lector->LeeTexto();
  auto carga = lector->LeeBooleano();
  if (!paciente || !fichero || !carga) return std::nullopt;
  enlace.paciente = *paciente;
  enlace.fichero = *fichero;
  enlace.carga = *carga;
  if (auto llamador = lector->LeeTexto()) {
    enlace.llamador = *llamador;
    // A flag that is absent or no boolean counts as false and does not void the link, unlike the
    // three fields above.
    enlace.marca1 = lector->LeeBooleano().value_or(false);
    enlace.marca2 = lector->LeeBooleano().value_or(false);
  }
  return enlace;
}

std::optional<QString> QuintoCampoEnlace(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  const auto campos = lector->LeeVarios(5);
  if (!campos) return std::nullopt;
  return campos->back().texto();
}

}  // namespace zev
