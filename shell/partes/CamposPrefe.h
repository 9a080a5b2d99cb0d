#pragma once

// The fields of a preferences file as numbers, read the way the puzzle
// programs read them: a bare number as written, a quoted text through the
// locale number parser, a boolean as -1 or 0, an empty field as 0.

#include <optional>

namespace zev {

class LectorRegistros;
class Valor;

// A field as a number; a text that is no number, or no finite number, is
// no value.
std::optional<double> NumeroCampo(const Valor& v);
// The next field as a number no larger than a single-precision value.
std::optional<double> LeeRealCampo(LectorRegistros& l);
// The next field rounded half to even to a whole number within the range
// (by default the 16 bits the programs keep their counts and codes in).
std::optional<int> LeeEnteroCampo(LectorRegistros& l, double menor = -32768, double mayor = 32767);

}  // namespace zev
