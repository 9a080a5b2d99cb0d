#pragma once

// The settings the shell's preference values 19 to 27 carry (font, style
// digits, alphabet order, pause, exercise mode, sound digits, eye, colour
// change, colour mode), read as the programs convert them: a text that
// does not give a whole number where one is needed makes the whole array
// unusable, so nothing is put in force from half of it.

#include "FicheroPrefe.h"

#include <optional>

namespace zev {

struct AjustesPrefe {
  int indiceLetra = 0;
  int italica = 0;
  // Absent where the style text holds only its first digit: bold stays.
  std::optional<int> negrita;
  int capital = 0;
  int orden = 0;
  int pausa = 0;
  int modo = 0;
  int sonido = 0;
  int dislexia = 0;
  int ojo = 0;
  bool cambio = false;
  int modoColor = 0;
};

std::optional<AjustesPrefe> LeeAjustesPrefe(const ValoresPrefe& p);

}  // namespace zev
