#pragma once

// The help slides of the Worth lights test, Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_Worth of each language's help
// folder, and the pictures of its side toggles in the program's Graficos
// folder. The program shows the last slide (the test keys) also as its
// function-key page. Drawing uses no randomness, so every build writes the
// same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasWorth = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaWorth(int j, int idioma);

Resultado GrabaDiapositivasWorth(const QString& carpetaPrograma);

// The toggles' pictures: ImgAuto0/1 (manual, automatic), ImgSon0/1,
// ImgLey0/1 (legends), ImgFil0/1 (red filter on the right or left eye),
// ImgFla0..3 (no flash, red, cyan, both); and PunteroWorth.png, the
// pointer over the field.
Resultado GrabaGraficosWorth(const QString& carpeta);

}  // namespace zev
