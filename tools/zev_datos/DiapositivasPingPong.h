#pragma once

// The help slides of the ping-pong game, Diapositiva1.JPG to
// Diapositiva<n>.JPG in the sub-folder ZEV_PingPong of each language's
// help folder: the field and the pad, the keys, the toggles, the top ten
// and the report. Drawing uses no randomness, so every build writes the
// same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasPingPong = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaPingPong(int j, int idioma);

Resultado GrabaDiapositivasPingPong(const QString& carpetaPrograma);

}  // namespace zev
