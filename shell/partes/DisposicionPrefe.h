#pragma once

// The preference values' number and the layout of the preferences file
// after them: colour lines and pairs of limits.

#include <vector>

namespace zev {

inline constexpr int kNumeroPrefe = 28;

// The pairs of limits the shell's preferences file holds.
inline constexpr int kNumeroDatos = 6;

// Kept at the precision they were read or typed in; the file writes them
// as singles.
struct Limites {
  double maximo = 0;
  double minimo = 0;
  bool operator==(const Limites&) const = default;
};

// The layout of the preferences file after the 28 values. TresYMarcos: nine
// colour lines (background, colour A, colour B of modes 0, 1, 2), three frame
// lines that a file may lack, then the pairs of limits; PorModo: twelve colour
// lines (the four roles of mode 0, then 1, then 2), then the pairs, which a
// file may lack as a whole. Pairs beyond the data fields (a font row's) keep
// the values read, or these defaults.
struct DisposicionPrefe {
  enum class Colores { TresYMarcos, PorModo };
  Colores colores = Colores::TresYMarcos;
  int paresLimites = kNumeroDatos;
  std::vector<Limites> limitesSinCampo;
};

}  // namespace zev
