#include "CamposPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev {

std::optional<double> NumeroCampo(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  if (v.tipo() == TipoValor::Vacio) return 0.0;
  if (v.tipo() == TipoValor::Booleano) return v.booleano().value_or(false) ? -1.0 : 0.0;
  const Decimal d = Rdecimal(v.texto(), kDecimalVacio);
  if (d.numero && std::isfinite(*d.numero)) return d.numero;
  return std::nullopt;
}

std::optional<double> LeeRealCampo(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  const auto n = NumeroCampo(*v);
  if (!n || std::abs(*n) > 3.4e38) return std::nullopt;
  return n;
}

std::optional<int> LeeEnteroCampo(LectorRegistros& l, double menor, double mayor) {
  const auto n = LeeRealCampo(l);
  if (!n) return std::nullopt;
  const double r = RedondeaPar(*n);
  if (r < menor || r > mayor) return std::nullopt;
  return static_cast<int>(r);
}

}  // namespace zev
