#pragma once

// The preferences file PrefeVergencias (and every session preset
// Sta/StaVer<family>): line 1 the patient ID; line 2 the distance, target
// size, speed, pulses, light, line thickness and keyboard step as the data
// boxes' texts, then three values carried through (P0, P1, P5, P3, P4, P2,
// P6, P7, P8, P9); line 3 the colours P10..P18; line 4 P19..P27; lines 5 to
// 11 the maximum and minimum of each data row. A file that ends after
// line 4 takes the default limits.

#include "FicheroPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::vergencias {

inline constexpr int kFilasDatos = 7;
using LimitesVergencias = std::array<Limites, kFilasDatos>;

struct FicheroVergencias {
  QString id;
  ValoresPrefe p;
  std::optional<LimitesVergencias> limites;
};

const LimitesVergencias& LimitesDefecto();
// The built-in settings; the data boxes' texts in the locale's notation.
FicheroVergencias DefectoVergencias();

// nullopt when the file ends before line 4 is whole or inside its limits,
// a colour or a switch (P10..P25) is no whole number, or a limit is no
// number.
std::optional<FicheroVergencias> LeeFicheroVergencias(const QByteArray& bytes);
QByteArray BytesFicheroVergencias(const FicheroVergencias& f);

}  // namespace zev::vergencias
