/*
 * Converts between a slider's values and its knob's left edge with a linear scale and offset,
 * which CalculaEscala works out from the track.
 */
#include "EscalaDeslizador.h"

#include "Numeros.h"

#include <algorithm>

namespace zev {

double EscalaDeslizador::IzquierdaMando(double valor) const { return RedondeaPar(valor * escala + desplazamiento); }

double EscalaDeslizador::ValorEn(double izquierda) const { return RedondeaPar((izquierda - desplazamiento) / escala); }

double EscalaDeslizador::Limita(double valor) const { return std::clamp(valor, minimo, maximo); }

std::optional<EscalaDeslizador> CalculaEscala(double minimo, double maximo, double pistaIzquierda, double pistaAncho,
                                              double medioMando) {
  // Written as a negation so that a NaN limit is refused too.
  if (!(minimo < maximo) || pistaAncho <= 0) return std::nullopt;
  const double rango = maximo - minimo;
  EscalaDeslizador e;
  e.minimo = minimo;
  e.maximo = maximo;
  e.escala = pistaAncho / rango;
  // Range 0 to 100, track at 1000 and 3000 wide, half knob 75: scale 30, offset 925. Value 50 puts
  // the knob at 2425, and ValorEn(2425) gives 50 again.
  e.desplazamiento = RedondeaPar((pistaIzquierda * rango - pistaAncho * minimo) / rango) - medioMando;
  return e;
}

}  // namespace zev
