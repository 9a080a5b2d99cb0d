#pragma once

// The identification exercise's installed pictures: its help slides,
// Diapositiva1.jpg to Diapositiva<n>.jpg in the sub-folder ZEV_Identif of
// each language's help folder (the program shows the function-key page
// after them), and the pictures of its shape, type and grid toggles
// (IdeFor0..3, IdeTip0..3, IdeM2o3_0..1) in the pictures folder. Drawing
// uses no randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasIdentif = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaIdentif(int j, int idioma);
Resultado GrabaDiapositivasIdentif(const QString& carpetaPrograma);

// The toggle pictures: shape 0..3 (circle, square, rounded square, none),
// type 0..3 (symbols, colours, numbers, letters), grid 0..1 (2x2, 3x3).
QImage ImagenFormaIdentif(int forma);
QImage ImagenTipoIdentif(int tipo);
QImage ImagenRejillaIdentif(int rejilla);
Resultado GrabaConmutadoresIdentif(const QString& carpeta);

}  // namespace zev
