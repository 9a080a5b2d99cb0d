#pragma once

// What the cards report shows, from the play records: one row of texts a
// play (number, condition, wrong blocks and block time, wrong trios and
// trio time, the solution mark, the play's points and the running total)
// and the statistics per condition. From level 1 a timed trio or block
// counts in the row of its pair of attributes and in the rows of each of
// them; at level 0 every play counts in the row of its one attribute,
// whatever its answer, with its wrong trios and its trio time.

#include "BarajaCartas.h"
#include "JuegoCartas.h"

#include <QString>

#include <array>
#include <vector>

namespace zev::cartas {

struct FilaInforme {
  QString num, con, rBlo, lBlo, rTri, lTri, sol, pts, tot;
};

// Rows 1 to 10 the trios, 12 to 21 the blocks (0 and 11 are the headers).
struct FilaEstadistica {
  QString con, num, fal, tie;
  bool visible = false;
};
inline constexpr int kFilasEstadistica = 22;
using Estadisticas = std::array<FilaEstadistica, kFilasEstadistica>;

std::vector<FilaInforme> FilasInforme(const std::vector<Jugada>& jugadas, const NombresAtributos& nombres,
                                      QChar signo);
Estadisticas CalculaEstadisticas(const std::vector<Jugada>& jugadas, int nivel, const NombresAtributos& nombres,
                                 QChar signo);

}  // namespace zev::cartas
