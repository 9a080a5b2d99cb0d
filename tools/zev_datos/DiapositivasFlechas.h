#pragma once

// The help slides of the arrows exercise, Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_Flechas of each language's help
// folder, each its text over a drawing (an arrow turned and the region it
// answers, the regions and keys, the toggles' pictures, the keys of a
// series), and the pictures of its side toggles in the program's Graficos
// folder. Drawing uses no randomness, so every build writes the same
// bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasFlechas = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaFlechas(int j, int idioma);

Resultado GrabaDiapositivasFlechas(const QString& carpetaPrograma);

// ImgPun0/1 (pointer hidden, shown), ImgHelp0/1 (the shell's help toggle,
// off and on), ImgTipo0..2 (orthogonal, diagonal, all eight directions), ImgFor0/1
// (open head, closed head).
Resultado GrabaConmutadoresFlechas(const QString& carpeta);

}  // namespace zev
