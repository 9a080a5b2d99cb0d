#pragma once

// The help slides of the tic-tac exercise, Diapositiva1.JPG to
// Diapositiva<n>.JPG in the sub-folder ZEV_TicTac of each language's help
// folder, each its text over a drawing (the board and the flash, the
// operations, the marking, the keys), and the pictures of its own side
// toggles in the program's Graficos folder. Drawing uses no randomness, so
// every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasTicTac = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaTicTac(int j, int idioma);

Resultado GrabaDiapositivasTicTac(const QString& carpetaPrograma);

// ImgAzar0..2 (sequence, random, standard), ImgSimbolo0..2 (square,
// circle, X), ImgCentro0/1 (centre cell left out, taken).
QImage DibujaModoTicTac(int modo);
QImage DibujaSimboloTicTac(int forma);
QImage DibujaCentroTicTac(bool con);
Resultado GrabaConmutadoresTicTac(const QString& carpeta);

}  // namespace zev
