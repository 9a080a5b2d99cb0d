/*
 * Maps values to knob positions on a slider track through a scale and an offset.
 */
#include "Deslizador.h"

#include "Numeros.h"

namespace zev {

double EscalaDeslizador::IzquierdaMando(double valor) const {
  return RedondeaPar(valor * escala + desplazamiento);
}

EscalaDeslizador CalculaEscala(double izquierdaPista, double anchoPista, double minimo, double maximo,
                               double anchoMando) {
  const double rango = maximo - minimo;
  EscalaDeslizador e;
  e.escala = anchoPista / rango;
  // Track at 1000, 2000 wide, limits 0 to 10, knob 200: scale 200, offset 900; value 5 puts the
  // knob's left at 1900, its centre at 2000.
  e.desplazamiento = RedondeaPar((izquierdaPista * rango - anchoPista * minimo) / rango) - anchoMando / 2;
  return e;
}

}  // namespace zev
