#pragma once

// The fields of a results file as the programs check them on reading: a
// bare number as written, a quoted text through the locale number parser
// (a blank text is 0), an empty field 0; each value range-checked before it
// becomes a count, a code or a time.

#include "Registro.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zev {

// What a boolean field stands for where a number is read: no number (a
// damaged field), or -1 and 0 for the programs whose files store flags so.
enum class BooleanoCampo { NoEsNumero, MenosUnoOCero };

std::optional<double> NumeroDeCampo(const Valor& v, BooleanoCampo b = BooleanoCampo::NoEsNumero);
// A finite number within the range, else no value.
std::optional<double> RealCampoEn(const Valor& v, double minimo, double maximo,
                                  BooleanoCampo b = BooleanoCampo::NoEsNumero);
// The same rounded half to even to a whole number.
std::optional<int> EnteroCampoEn(const Valor& v, double minimo, double maximo,
                                 BooleanoCampo b = BooleanoCampo::NoEsNumero);

// Reads the next N fields into campos; false when the file ends first.
template <size_t N>
bool LeeCampos(LectorRegistros& l, std::array<Valor, N>& campos) {
  for (Valor& c : campos) {
    const auto v = l.Lee();
    if (!v) return false;
    c = *v;
  }
  return true;
}

}  // namespace zev
