#pragma once

// The tangram's installed figure library Tangram/T1..T16/F<n>: each figure
// designed as the seven pieces placed with the program's own vertex
// tables, its outline the union of the pieces (every point a piece vertex)
// and its solution the pieces' centres and orientations.

#include "FiguraTangram.h"
#include "Resultado.h"

#include <QString>

#include <vector>

namespace zev {

struct FiguraInstalada {
  int grupo = 0;  // 1..16
  const char* nombre = "";
  tangram::FicheroFigura figura;
};

// The designed figures, group by group, numbered in each group from 1.
std::vector<FiguraInstalada> FigurasTangram();
// The outline of pieces placed at these centres and orientations (piece
// size 100 %): one path per connected part or hole, each path's first
// point carrying the move flag and each path but the last closed by
// repeating its first point. Empty when two pieces overlap.
std::optional<tangram::FicheroFigura> ContornoDePiezas(const std::array<QPoint, tangram::kPiezas + 1>& centros,
                                                      const std::array<int, tangram::kPiezas + 1>& codigos);
Resultado GrabaFigurasTangram(const QString& carpetaPrograma);

}  // namespace zev
