#pragma once

// The font a tachistoscope's preferences name, found in the 16-name font
// table of Pref/Fuentes: the last equal entry; a font that is installed but
// not listed takes entry 15 for this run (Fuentes itself is not changed);
// any other gives way to entry 0, whose name it then takes.

#include <QString>

#include <vector>

namespace zev {

// The index found; -1, and nothing changed, when the table is not the 16 names.
int BuscaTipoLetra(std::vector<QString>& fuentes, QString& nombre);

}  // namespace zev
