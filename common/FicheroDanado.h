#pragma once

// A settings file that could not be read is copied aside before its
// defaults are written over it, so the clinic can still recover it.

#include "Resultado.h"

#include <QString>

#include <optional>

namespace zev {

// Copies the file at ruta beside it as "<name>.dañado" ("<name>.dañado2",
// "…3" when that name is taken: an earlier copy is never replaced). The
// suffix is not six ASCII letters or digits, so the start-up never takes
// the copy for a leftover temporary. A missing file needs no copy.
Resultado GuardaDanado(const QString& ruta);

// The same copy of an existing file; the path of the copy, or nullopt when
// it could not be made.
std::optional<QString> CopiaDanado(const QString& ruta);

}  // namespace zev
