#pragma once

// The preferences file PrefeDispar (and every session preset Sta/StaDis<code>):
// line 1 the patient ID; line 2 the distance, cross size, line thickness,
// presentations, pulses, light, gap and length as the data boxes' texts,
// then two values carried through (P0, P2, P3, P1, P4..P9); line 3 the
// nine colour values as texts; line 4 P19..P27; line 5 the letter size,
// clear radius and grey level of the text background; lines 6 to 13 the
// maximum and minimum of each data row. A file that ends after line 5
// takes the default limits.

#include "FicheroPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::dispar {

inline constexpr int kFilasDatos = 8;
using LimitesDispar = std::array<Limites, kFilasDatos>;

struct FicheroDispar {
  QString id;
  ValoresPrefe p;
  // Line 5, kept in the form it was read in.
  std::array<Valor, 3> fondoTexto;
  std::optional<LimitesDispar> limites;
};

const LimitesDispar& LimitesDefecto();
// The built-in settings; the data boxes' texts in the locale's notation.
FicheroDispar DefectoDispar();

// nullopt when the file ends before line 5 is whole, ends inside its
// limits, or a value that becomes a switch, a colour or a number of line 5
// is not a number.
std::optional<FicheroDispar> LeeFicheroDispar(const QByteArray& bytes);
QByteArray BytesFicheroDispar(const FicheroDispar& f);

}  // namespace zev::dispar
