#pragma once

// The arithmetic of the data panel's slider: the scale (track twips per
// unit) and offset that put a value's knob centre at
// track left + (value - minimum) * scale.

namespace zev {

struct EscalaDeslizador {
  double escala = 0;
  double desplazamiento = 0;
  // The knob's left edge for a value, in whole twips (half to even).
  double IzquierdaMando(double valor) const;
  // The value under a knob's left edge, before rounding.
  double ValorEn(double izquierda) const { return (izquierda - desplazamiento) / escala; }
};

// Needs maximo > minimo; the panel refuses limits that would not hold that.
EscalaDeslizador CalculaEscala(double izquierdaPista, double anchoPista, double minimo, double maximo,
                               double anchoMando);

}  // namespace zev
