#pragma once

// The shades of the four piece colours. A construction piece is told by the
// colour of its pixels: each slot has its colour and twenty shades of it,
// and no two of the 84 colours, nor any of them and the background,
// silhouette or outline colour, are the same, so a pixel names one piece.

#include "PrefeParquetry.h"

#include <array>

namespace zev::parquetry {

inline constexpr int kTonos = 21;
// [s][0] is piece colour s; [s][1..20] its shades; RGB values.
using TablaTonos = std::array<std::array<int, kTonos>, 4>;

// The unit steps of shade k (1..20) on red, green and blue.
const std::array<std::array<int, 3>, kTonos>& PasosTonos();

// Each slot's main channels (red; green; blue; red and green) are first
// kept within 2..253; every channel steps towards the middle of its range
// (down above 127, else up) by the steps of the shade. A shade that equals
// a colour already taken steps on, one unit on each channel, until it is
// new.
TablaTonos PreparaTonosPiezas(const ColoresParquetry& colores);

}  // namespace zev::parquetry
