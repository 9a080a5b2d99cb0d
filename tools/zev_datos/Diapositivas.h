#pragma once

// The administrator's help slides: one picture a page, Diapositiva<n>.jpg,
// in the help folder of each language (<program folder>/Ayuda/ZEV_Admin and
// <program folder>/Help/ZEV_Admin). Each shows the program's name, the page
// number, the screen it belongs to and that screen's hints. Drawing uses no
// randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasAdmin = 11;

// Slide j (from 0) in language 0 (Spanish) or 1 (English).
QImage DibujaDiapositivaAdmin(int j, int idioma);

// Writes both languages' slides under the program folder.
Resultado GrabaDiapositivas(const QString& carpetaPrograma);

}  // namespace zev
