#pragma once

// The lines of the installed tables that every exercise carrying built-in
// texts shows the same: the help folder, the shell's messages, the search
// and the common captions and tips.

#include "TextosEjercicio.h"

#include <span>

namespace zev {

std::span<const LineaIncorporada> LineasComunes();
// The data panel's working-time caption where the built-in texts stand in
// for the tables: the line it comes from there names another time.
QString CaptionTiempoTrabajoIncorporado(int lengua);

}  // namespace zev
