/*
 * Reads counted text tables: LeeTablaParcial keeps what precedes a failure, while LeeTablaTextos
 * accepts only a whole table.
 */
#include "TablasIdioma.h"

#include "Registro.h"

#include <algorithm>

namespace zev {

LecturaTabla LeeTablaParcial(const QString& ruta) {
  LecturaTabla tabla;
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return tabla;
  const auto cuenta = lector->LeeEntero();
  if (!cuenta || *cuenta < 0) return tabla;
  tabla.abierta = true;
  tabla.cuenta = *cuenta;
  // The count comes from the file, so the reservation is capped; longer tables still grow while
  // being read.
  tabla.textos.reserve(std::min(*cuenta, 100000));
  for (int i = 0; i < *cuenta; ++i) {
    auto texto = lector->LeeTexto();
    // A count of 5 with 3 readable texts leaves cuenta at 5, so Completa is false.
    if (!texto) break;
    tabla.textos.push_back(*texto);
  }
  return tabla;
}

std::optional<QStringList> LeeTablaTextos(const QString& ruta) {
  LecturaTabla tabla = LeeTablaParcial(ruta);
  if (!tabla.Completa()) return std::nullopt;
  return std::move(tabla.textos);
}

QString NombreTabla(const QString& familia, int idioma) { return familia + QString::number(idioma); }

}  // namespace zev
