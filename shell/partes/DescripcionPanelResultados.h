#pragma once

// The results panel's rows and size.

#include <vector>

namespace zev {

// One row of the results panel: the LabelR caption and the Resul value
// beside it, and the Resul of its percentage (-1: none).
struct FilaResultados {
  int caption = 0;
  int valor = 0;
  int porcentaje = -1;
  // A row of a table of results (one column per series): its Resul values
  // left to right from the value's column, in place of value and
  // percentage; the caption -1 makes a row of column heads.
  std::vector<int> columnas{};
};

// The results panel's rows top down, under its title LabelR(5). A panel
// of a designed size (both above 0) keeps it, its rows sharing the height
// under the title; otherwise it is 4575 twips wide and each row 600 high.
struct DescripcionPanelResultados {
  std::vector<FilaResultados> filas{{2, 0}, {0, 1, 4}, {1, 2, 5}, {3, 3}};
  double anchoTwips = 0;
  double altoTwips = 0;
  // The width of a table's column, the last one included.
  double anchoColumnaTwips = 840;
  // Where the first row stands: lower leaves room for a caption the
  // program sets over a column, under the title.
  double arribaFilasTwips = 720;
  // A table whose columns differ: the width of each, left to right (the
  // columns beyond take anchoColumnaTwips); and the width of the row
  // captions, the table starting 60 twips right of them.
  std::vector<double> anchosColumnasTwips{};
  double anchoCaptionTwips = 2700;
  // The row captions the panel holds: LabelR(0..4) by default; above five
  // the further ones are LabelR(6) on, LabelR(5) staying the title.
  int captions = 5;
  // A press on the panel or on one of its captions shows the exercise's
  // preview again (FrmResultados_Click); false: the panel takes no clicks.
  bool pulsarMuestra = false;
};

}  // namespace zev
