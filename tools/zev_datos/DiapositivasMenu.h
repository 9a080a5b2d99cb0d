#pragma once

// The family menu's help slides: Diapositiva1.jpg to Diapositiva20.jpg in
// <program folder>/Ayuda/ZEVVision4 and <program folder>/Help/ZEVVision4.
// The patient manager's help opens slide 16, the patient editing bar's
// slide 19 and the preferences' slide 5. Drawing uses no randomness, so
// every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasMenu = 20;

// Slide j (from 0) in language 0 (Spanish) or 1 (English).
QImage DibujaDiapositivaMenu(int j, int idioma);

Resultado GrabaDiapositivasMenu(const QString& carpetaPrograma);

}  // namespace zev
