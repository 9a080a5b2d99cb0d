/*
 * Turns stored field values into numbers in three layers: NumeroDeCampo converts by type,
 * RealCampoEn checks the limits, and EnteroCampoEn rounds what passed.
 */
#include "CamposFichero.h"

#include "Decimales.h"
#include "Numeros.h"

#include <cmath>

namespace zev {

std::optional<double> NumeroDeCampo(const Valor& v, BooleanoCampo b) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  if (v.tipo() == TipoValor::Vacio) return 0.0;
  if (v.tipo() == TipoValor::Booleano) {
    if (b == BooleanoCampo::NoEsNumero) return std::nullopt;
    return v.booleano().value_or(false) ? -1.0 : 0.0;
  }
  if (v.texto().trimmed().isEmpty()) return 0.0;
  return Rdecimal(v.texto(), kDecimalVacio).numero;
}

std::optional<double> RealCampoEn(const Valor& v, double minimo, double maximo, BooleanoCampo b) {
  const auto n = NumeroDeCampo(v, b);
  // NaN would slip through both comparisons, hence the isfinite test.
  if (!n || !std::isfinite(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return n;
}

std::optional<int> EnteroCampoEn(const Valor& v, double minimo, double maximo, BooleanoCampo b) {
  const auto n = RealCampoEn(v, minimo, maximo, b);
  if (!n) return std::nullopt;
  // The limits were applied before rounding: with a maximum of 10, 10.4 is already refused.
  return static_cast<int>(RedondeaPar(*n));
}

}  // namespace zev
