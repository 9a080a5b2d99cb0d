#pragma once

// Where the identification exercise's settings panels stand: the colour
// panel as the shell places it, the options panel (shape, type, divisions)
// right under the data panel, and the palettes at the colour panel's top
// with their right edge 120 left of it. The results panel stands only in
// the results view, which the form lays out itself.

#include "ArregloPaneles.h"

#include <functional>
#include <optional>

namespace zev::identif {

class ArregloIdentif final : public ArregloPaneles {
 public:
  // The results panel's place in the results view (none in the settings
  // view), so that a layout while it shows keeps it there.
  using LugarResultados = std::function<std::optional<RectTw>()>;
  explicit ArregloIdentif(LugarResultados lugar) : m_lugar(std::move(lugar)) {}
  PanelesAjustes Coloca(const EntradaPaneles& e) const override;
  bool PaletasEnSuLugar() const override { return true; }

 private:
  LugarResultados m_lugar;
};

}  // namespace zev::identif
