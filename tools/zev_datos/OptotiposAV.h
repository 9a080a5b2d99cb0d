#pragma once

// The optotype pictures of the acuity chart (program folder, Graficos/):
// for the tumbling E (Snel), the Landolt ring (Land) and the four symbols
// (Lea), pictures 1..4 in the four orientations or symbols on white, 5..8
// the same on red RGB(255,0,0) and 9..12 on green RGB(0,255,0). Each is
// drawn black on a square five strokes wide, 100 pixels to the stroke, so
// that scaled to any whole number of pixels per stroke its edges stay on
// the stroke grid.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

enum class TipoOptotipoAV { E, C, Lea };

inline constexpr int kTrazoOptotipoAV = 100;

// k = 1..12.
QImage DibujaOptotipoAV(TipoOptotipoAV tipo, int k);

// Snel<k>.png, Land<k>.png, Lea<k>.png.
Resultado GrabaOptotiposAV(const QString& carpeta);

}  // namespace zev
