#pragma once

// The preview button's settings: what a press does with the preview on
// the settings screen, and what it does where the exercise has nothing to
// preview.

namespace zev {

struct DescripcionVistaPrevia {
  // Propia: the button is the exercise's own (CmdAjustes_Click overridden);
  // Enciende: every press shows the preview; Alterna: a press shows it
  // when hidden and hides it when shown.
  enum class Pulsacion { Propia, Enciende, Alterna };
  // Where the preview does not apply (a content without pictures, a run in
  // progress): the press does nothing at all, or the panels close and the
  // preview goes off.
  enum class SinVista { Nada, Apaga };
  Pulsacion pulsacion = Pulsacion::Propia;
  SinVista sinVista = SinVista::Nada;
};

}  // namespace zev
