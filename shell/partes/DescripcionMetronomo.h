#pragma once

// The metronome's own settings: which of F11 and F12 speeds it up, and
// whether its rate shows for a second after each key.

namespace zev {

struct AjustesTeclasMetronomo {
  bool f11Acelera = false;
  bool muestraRitmo = true;
};

}  // namespace zev
