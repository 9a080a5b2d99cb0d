/*
 * Keeps the two result series in key order while values are recorded. Anota looks a row up through
 * Busca, appends one when the key is new, writes the eye's value and then sorts through Ordena.
 * Pointers from Busca point into the series' vector, so a later Anota, Ordena or Borra can leave
 * them dangling or on another row.
 */
#include "MedidasAV.h"

#include "GeometriaAV.h"

#include <cmath>

namespace zev::av {
namespace {

// Keys reached by different arithmetic, such as 0.1 + 0.2 and 0.3, still count as one.
bool MismaClave(double a, double b) { return std::abs(a - b) < 1e-9; }

}  // namespace

const FilaMedida* TablaMedidas::Busca(TipoSerie tipo, double clave) const {
  const auto& filas = series[static_cast<int>(tipo)].filas;
  for (auto it = filas.rbegin(); it != filas.rend(); ++it)
    if (MismaClave(it->clave, clave)) return &*it;
  return nullptr;
}

bool TablaMedidas::Anota(TipoSerie tipo, double clave, int ojo, double av) {
  if (ojo < 0 || ojo > 2) return false;
  auto& filas = series[static_cast<int>(tipo)].filas;
  FilaMedida* fila = const_cast<FilaMedida*>(Busca(tipo, clave));
  if (!fila) {
    if (static_cast<int>(filas.size()) >= kCapacidadSerie) return false;
    filas.push_back({clave, {}});
    fila = &filas.back();
  }
  fila->clave = clave;
  fila->av[ojo] = av;
  Ordena(tipo);
  return true;
}

void TablaMedidas::Ordena(TipoSerie tipo) {
  auto& filas = series[static_cast<int>(tipo)].filas;
  const bool ascendente = tipo == TipoSerie::Potencia;
  const auto antes = [ascendente](const FilaMedida& a, const FilaMedida& b) {
    return ascendente ? a.clave < b.clave : a.clave > b.clave;
  };
  // A stable exchange sort: only strictly misplaced neighbours swap.
  for (size_t i = 0; i + 1 < filas.size(); ++i)
    for (size_t j = 0; j + 1 < filas.size() - i; ++j)
      if (antes(filas[j + 1], filas[j])) std::swap(filas[j], filas[j + 1]);
}

void TablaMedidas::Borra() {
  for (auto& s : series) s.filas.clear();
}

}  // namespace zev::av
