#pragma once

// The results table of the acuity chart: two series (0 contrast, 1 lens
// power), each up to 30 rows of a key and one decimal A.V. per eye
// (0 O.D., 1 O.I., 2 A.O.; 0 means not measured).

#include <array>
#include <vector>

namespace zev::av {

struct FilaMedida {
  double clave = 0;
  std::array<double, 3> av{};
};

struct SerieMedidas {
  std::vector<FilaMedida> filas;
};

enum class TipoSerie { Contraste = 0, Potencia = 1 };

struct TablaMedidas {
  std::array<SerieMedidas, 2> series;

  // Records the A.V. of an eye under a key: the last row with that key, or
  // a new row. False when the series is full and the key is new; nothing
  // is changed then. The series is sorted afterwards.
  bool Anota(TipoSerie tipo, double clave, int ojo, double av);
  // Exchange sort by key: ascending powers, descending contrasts; equal
  // keys keep their order.
  void Ordena(TipoSerie tipo);
  // The last row of the series with the key; nullptr when there is none.
  const FilaMedida* Busca(TipoSerie tipo, double clave) const;
  void Borra();
};

}  // namespace zev::av
