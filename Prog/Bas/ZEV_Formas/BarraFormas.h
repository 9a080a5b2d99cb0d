#pragma once

// The size and shape exercise's toolbar: eleven places and their tips, and
// the row's geometry from the screen's size.

#include "DescripcionBarra.h"

#include <vector>

namespace zev::formas {

// From the right end: start, help, binaural, preferences, print, progress,
// load, save, erase, preview, return.
std::vector<PuestoBarra> PuestosBarraFormas();
// Frames of side s = round(0.09 H), buttons round(0.8 s), top
// round(1.2 round(0.06 H)); frame k (1 at the right) at
// round(W + (n - 1) s) / 2 - k s, halves as integer division.
MedidasBarra MedidasBarraFormas(double anchoTwips, double altoTwips, int puestos);

}  // namespace zev::formas
