#pragma once

// Where the identification exercise's settings panels stand: the colour
// panel as the shell places it, the options panel (type, shape, divisions,
// target) under the data panel, so that it fits on the smallest screens.
// The results panel stands only in the results view, which the form lays
// out itself.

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

 private:
  LugarResultados m_lugar;
};

}  // namespace zev::identif
