#pragma once

// The progress chart of the vergence test: each results file gives the
// means of the four conditions; the chart shows one condition at a time
// (break, recovery and blur), on one scale over every mean of every file,
// so that changing the condition keeps the scale.

#include "FormatoResultados.h"
#include "GraficoProgreso.h"

#include <vector>

namespace zev::vergencias {

// The sessions of condition c from sessions of twelve means (blur, break,
// recovery of each condition): break, recovery, blur. A session of another
// size gives zeros.
std::vector<SesionProgreso> SesionesCondicion(const std::vector<SesionProgreso>& todas, int c);

// Whole numbers: the highest mean plus 0.9 and the lowest minus 0.9,
// rounded down, both taken with 0; so the top is at least 0 and the bottom
// at most -1.
RangoProgreso EscalaVergencias(const std::vector<SesionProgreso>& todas);

}  // namespace zev::vergencias
