#pragma once

// The options panel's rows, size and stripes.

namespace zev {

// The options panel of the tachistoscopes (none when it has no rows): a
// title band and rows of one height, each a caption and a value; a press
// on a row is reported to the exercise, except on the font row, which the
// shell fills with the chosen font and which opens the font chooser. The
// panel stands where the exercise's own panel does.
struct DescripcionPanelOpciones {
  int filas = 0;
  double anchoTwips = 6975;
  double altoFilaTwips = 615;
  // 0: the title band and the rows, no more.
  double altoTwips = 0;
  // The row that shows the font; -1: none.
  int filaLetra = -1;
  // The value's left edge from the panel's left; 0: the panel's middle.
  double izquierdaValorTwips = 0;
  // The stripes of the first row: 0 the first band colour, 1 the second
  // (a panel that leaves out a row above keeps the others' colours).
  int primeraBanda = 0;
};

}  // namespace zev
