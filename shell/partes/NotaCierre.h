#pragma once

// What became of a run left unsaved when the system's session ended: the
// results file it was saved as, or why it could not be saved. The program
// writes it as the session ends, when nothing can be asked; its next start
// reads it, tells the user and removes it.

#include "Resultado.h"

#include <QString>

#include <optional>

namespace zev {

struct NotaCierre {
  QString fichero;  // the results file written; empty when none was
  QString motivo;   // why none was, in the program's language
};

Resultado GrabaNotaCierre(const QString& ruta, const NotaCierre& nota);
// nullopt when there is no note or it cannot be read.
std::optional<NotaCierre> LeeNotaCierre(const QString& ruta);

}  // namespace zev
