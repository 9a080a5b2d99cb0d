#pragma once

// The notice a program shows the first time its sound output is lost while
// it runs (the sound server stopped): once, on its message panel, held until
// it is clicked. The sound comes back by itself when a server answers again.

#include <functional>

namespace zev {

class PanelMensaje;

// lengua gives the program's language at the time of the notice (0 Spanish,
// any other English). The panel may be gone by then: nothing is shown.
void AvisaSonidoPerdido(PanelMensaje* panel, std::function<int()> lengua);

}  // namespace zev
