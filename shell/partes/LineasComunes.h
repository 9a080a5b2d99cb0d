#pragma once

// The lines of the installed tables that every exercise carrying built-in
// texts shows the same: the help folder, the shell's messages, the search
// and the common captions and tips.

#include "TextosEjercicio.h"

#include <span>

namespace zev {

std::span<const LineaIncorporada> LineasComunes();

}  // namespace zev
