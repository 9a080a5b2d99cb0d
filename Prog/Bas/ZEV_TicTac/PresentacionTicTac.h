#pragma once

// How a trial is built in the three exercise modes: the shown cells from
// the pattern table (sequence, standard) or drawn (random), the symbol
// count and the operation. Every trial built, samples and previews
// included, moves the pattern index on by one.

#include "PatronesTicTac.h"
#include "TableroTicTac.h"

#include <functional>

namespace zev::tictac {

enum class ModoEjercicio { Secuencia = 0, Azar = 1, Estandar = 2 };

// Where the pattern table stands: 0 after the results are cleared.
struct CursorPatrones {
  int indice = 0;
  int pasada = 0;  // standard mode: 0 as stored, 1 rows exchanged, 2 columns exchanged
  bool operator==(const CursorPatrones&) const = default;
};

struct AjustesPresentacion {
  ModoEjercicio modo = ModoEjercicio::Secuencia;
  int simbolos = 0;      // Int(Dato(4)); 0 draws 3 to 6
  int opcionGiro = kOpcionAzar;
  bool centro = true;    // random mode: the centre cell may carry a symbol
};

struct Presentacion {
  Celdas mostradas{};
  int simbolos = 0;   // the shown cells' count
  int operacion = 0;  // CodigoOperacion
  int objetivo = 0;   // Objetivo(mostradas)
  bool operator==(const Presentacion&) const = default;
};

// `azar` gives uniform numbers in [0, 1). The symbol count never passes
// the cells free to draw, so the random draw always ends.
Presentacion NuevaPresentacion(CursorPatrones& cursor, const Patrones& patrones, const AjustesPresentacion& a,
                               const std::function<double()>& azar);

// The cells the sequence mode shows of a pattern for k symbols.
Celdas CeldasSecuencia(const std::array<int, 4>& patron, int k);

}  // namespace zev::tictac
