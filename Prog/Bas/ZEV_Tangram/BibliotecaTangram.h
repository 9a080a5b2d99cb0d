#pragma once

// The installed figure library Tangram/T1..T16 in the program folder: how
// many figures each group holds, and where the figure-times panel lays its
// columns out for those counts.

#include "FiguraTangram.h"
#include "Resultado.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zev::tangram {

// The files of each group's folder (found whatever the case of its name);
// a group whose folder is missing holds none.
std::array<int, 16> CuentaFiguras(const QString& carpetaPrograma);

// The figure-times panel's labels, in twips: a group label per column
// (left 240, then one label's width and 2 further each), under it the
// group's figures, one row a figure, each figure label with its time label
// directly right of it.
struct CeldaEsquema {
  int grupo = 0;
  int figura = 0;
  double izquierda = 0;
  double arriba = 0;
};
struct EsquemaTangram {
  std::array<double, 16> izquierdaGrupo{};
  double arribaGrupos = 0;
  std::vector<CeldaEsquema> figuras;
};
// Figure f of group g as the library holds it (its folders and file found
// whatever their case); nothing when it is missing, far too large or not a
// figure file.
std::optional<FicheroFigura> LeeFiguraInstalada(const QString& carpetaPrograma, int g, int f);

// The figure files (g1, f1) and (g2, f2) trade places in the library, each
// written in the figure file format; a file missing or damaged stops the
// swap with nothing written (IntercambiaFicheros).
Resultado IntercambiaFiguras(const QString& carpetaPrograma, int g1, int f1, int g2, int f2);

EsquemaTangram ColocaEsquema(const std::array<int, 16>& cuenta, double altoFormTw, double anchoGrupoTw,
                             double altoGrupoTw, double altoFiguraTw);

}  // namespace zev::tangram
