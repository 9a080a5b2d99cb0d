#pragma once

// The arithmetic of the preferences editor, kept apart from its controls:
// the value slider's scale and knob, the joint drag of the anaglyph colour
// boxes, the centimetre/inch switch and the metronome interval.

#include "FicherosMenu.h"

#include "EscalaDeslizador.h"

#include <optional>

namespace zev {

// The anaglyph joint labels: 0 to 2 the subtractive background, red and
// green, 3 to 5 the additive ones.
struct GrupoJunto {
  int primeraCaja = 4;  // the box of the role's red component
  bool fondo = true;    // R, G and B move together; else G and B
};
GrupoJunto GrupoDeJunto(int junto);
// The box the slider shows for a joint label.
int CajaMostradaJunto(int junto);
// Moves the joint group so that its shown box takes the value; the others
// move by the same amount, each kept within 0..255.
void ArrastraJunto(CajasColor& cajas, int junto, int valor);
// One step (+1 or -1) of each box of the group that stays within 0..255.
void PasoJunto(CajasColor& cajas, int junto, int paso);

// The unit switch rounds to one decimal, half to even.
double CentimetrosAPulgadas(double cm);
double PulgadasACentimetros(double pulgadas);

// 60000 / rate ms; nullopt for a rate that is not positive.
std::optional<int> IntervaloMetronomoMs(int ritmo);

// A screen size typed in a box: a positive number, else nullopt.
std::optional<float> MedidaPantalla(const QString& texto);

}  // namespace zev
