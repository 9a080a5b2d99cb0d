#pragma once

// The help slides of the metronome, Diapositiva1.jpg to Diapositiva4.jpg in
// the sub-folder ZEV_Metronomo of each language's help folder: the four
// tests, the corner training and its keys, the sequence game (the three the
// help button steps through), and the keys that F1 shows. Drawing uses no
// randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasMetronomo = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaMetronomo(int j, int idioma);

Resultado GrabaDiapositivasMetronomo(const QString& carpetaPrograma);

}  // namespace zev
