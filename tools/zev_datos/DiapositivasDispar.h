#pragma once

// The help slides of the fixation disparity test, Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_Dispar of each language's help
// folder (the last two are also the in-test help of a plain series and of
// a curve run), and the pictures of its own side toggles in the program's
// Graficos folder. Drawing uses no randomness, so every build writes the
// same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasDispar = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaDispar(int j, int idioma);

Resultado GrabaDiapositivasDispar(const QString& carpetaPrograma);

// ImgPer0/1 (letter background off, on), ImgHor0..2 (horizontal,
// vertical, both), ImgFle0/1 (red arrow, cyan arrow), ImgCur0/1 (no curve,
// curve).
Resultado GrabaGraficosDispar(const QString& carpeta);

}  // namespace zev
