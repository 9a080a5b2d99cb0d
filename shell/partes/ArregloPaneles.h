#pragma once

// The arrangement of the settings panels right of the data panel (the
// colour, own and results panels, the font chooser and the palettes). The
// form asks its arrangement for their places each time it lays the window
// out. The shell's is the rule of ColocaPanelesAjustes; an exercise that
// places them its own way hands the form its own arrangement
// (FormEjercicio::usaArregloPaneles).

#include "MedidasTema.h"

#include <functional>
#include <utility>

namespace zev {

class ArregloPaneles {
 public:
  virtual ~ArregloPaneles() = default;
  virtual PanelesAjustes Coloca(const EntradaPaneles& e) const {
    return ColocaPanelesAjustes(e.anchoPantallaTw, e.datos, e.color.alto, e.propio, e.resultados, e.conColor,
                                e.color.ancho, e.altoPantallaTw, e.anchoBusca);
  }
  // True: the palettes open at the place Coloca gives them, as it is (kept
  // on the screen), over the panels that stand there. False: there only
  // where that leaves the working panels clear, else in the first clear
  // place.
  virtual bool PaletasEnSuLugar() const { return false; }
};

// An arrangement given by its gaps on the design's screen: on a larger
// screen it is worked out there and the panels are brought back
// (ColocaComoEnDiseno), so its gaps grow as the shell's do.
class ArregloEnDiseno : public ArregloPaneles {
 public:
  using Regla = std::function<PanelesAjustes(const EntradaPaneles&)>;
  explicit ArregloEnDiseno(Regla regla) : m_regla(std::move(regla)) {}
  PanelesAjustes Coloca(const EntradaPaneles& e) const override { return ColocaComoEnDiseno(m_regla, e); }

 private:
  Regla m_regla;
};

}  // namespace zev
