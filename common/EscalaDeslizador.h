#pragma once

// The arithmetic of a value slider, shared by the menu's preferences editor
// and the exercises' data panel: the scale (track twips per unit) and the
// offset that put a value's knob centre at its place on the track.

#include <optional>

namespace zev {

struct EscalaDeslizador {
  double minimo = 0;
  double maximo = 1;
  double escala = 1;
  double desplazamiento = 0;

  // The knob's left edge for a value, in whole twips (half to even).
  double IzquierdaMando(double valor) const;
  // The whole value (half to even) under a knob's left edge, not clamped.
  double ValorEn(double izquierda) const;
  double Limita(double valor) const;
};

// nullopt when the minimum is not below the maximum (the scale would divide
// by zero or run backwards) or the track has no width. medioMando is what
// the program takes for half the knob's width: the exercises halve its
// width, the menu halves its rounded width.
std::optional<EscalaDeslizador> CalculaEscala(double minimo, double maximo, double pistaIzquierda, double pistaAncho,
                                              double medioMando);

}  // namespace zev
