#pragma once

// The settings panels in a row from the data panel, results first: the
// results panel beside the data panel, the exercise's own panel under the
// results panel and the colour panel beside the results panel, from the
// data panel's top and `hueco` apart. What the exercise draws with them (a
// sample under the colour panel) stands on the screen with them. Where the
// screen has no room for that, or the search opening at its right edge
// would cover the colour panel, the shell's arrangement stands instead,
// with the own panel kept under the colour panel where the shell would set
// it past the screen's right edge.

#include "ArregloPaneles.h"
#include "MedidasTema.h"

#include <functional>
#include <optional>

namespace zev {

struct DescripcionResultadosJunto {
  double hueco = 240;
  // What stands with the panels once they are placed (a sample box under
  // the colour panel), to fit on the screen with them; none: the panels
  // alone.
  std::function<std::optional<RectTw>(const PanelesAjustes&)> anexo;
  // Where the palettes open (their left and top) for the panels as placed,
  // in either arrangement; the form keeps them clear of the working panels
  // as ever. None: the shell's places.
  std::function<std::optional<RectTw>(const PanelesAjustes&)> paletas;
};

// On the design's screen or a smaller one; ArregloResultadosJunto brings
// it to a larger one.
PanelesAjustes ColocaResultadosJunto(const EntradaPaneles& e, const DescripcionResultadosJunto& d = {});

// The form's arrangement by that rule, its gaps grown on a screen larger
// than the design's.
class ArregloResultadosJunto : public ArregloEnDiseno {
 public:
  explicit ArregloResultadosJunto(DescripcionResultadosJunto d = {})
      : ArregloEnDiseno([d = std::move(d)](const EntradaPaneles& e) { return ColocaResultadosJunto(e, d); }) {}
};

}  // namespace zev
