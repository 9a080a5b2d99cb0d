#pragma once

// The lines the tachistoscopes' built-in texts share beyond the common
// ones: the toolbar tips, the toggles, the colour modes and the run
// settings they all show alike.

#include "TextosEjercicio.h"

#include <span>

namespace zev {

std::span<const LineaIncorporada> LineasTaquistoscopios();

}  // namespace zev
