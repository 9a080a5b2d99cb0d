#pragma once

// The layout numbers of the exercise window, computed from the screen's
// size in twips: the header strip, the toolbar cells and buttons, and the
// unit of the data panel. Pure arithmetic, so the layout is the same on
// every screen of the same size.

#include <vector>

namespace zev {

struct MedidasTema {
  int Y = 0;  // header strip height
  int Z = 0;  // side of a toolbar cell
  int B = 0;  // side of a button
  int m = 0;  // margin of a button in its cell
  int b = 0;  // unit of the data panel, slider and toggle column
  int T = 0;  // top of the toolbar row
};

MedidasTema CalculaMedidasTema(int altoTwips);

// Left edges of n toolbar cells centred on a screen of width W, cell 0 at
// the right end: cell k (from 0) has its left at (W + n Z) / 2 - (k + 1) Z.
std::vector<int> IzquierdasBarra(int anchoTwips, int Z, int n);

}  // namespace zev
