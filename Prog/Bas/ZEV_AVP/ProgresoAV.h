#pragma once

// The acuity program's progress chart as a configuration of the shell's:
// the A.V. of O.D., O.I. and A.O. as three series, each shown while its box
// is ticked (never none); the scale from the lowest chosen value (at most
// 0.1) to the highest (at least 1.2); an A.V. of 0 was not measured and
// leaves a gap in its line.

#include "GraficoProgreso.h"

#include <QColor>
#include <QString>

#include <array>

namespace zev::av {

inline const std::array<QColor, 3> kColoresProgreso = {QColor(0, 128, 0), QColor(0, 0, 128), QColor(192, 0, 0)};
inline const QColor kFondoProgreso(233, 237, 244);

// The list shows O.D. as "##0.0" ending at column 30, O.I. and A.O. as
// "##0.00" ending at columns 38 and 46.
ConfigProgreso ConfigProgresoAV(const std::array<QString, 3>& ojos);

}  // namespace zev::av
