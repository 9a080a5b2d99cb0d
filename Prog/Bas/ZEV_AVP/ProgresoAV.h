#pragma once

// The acuity program's progress chart: one point per results file of the
// patient (oldest first), the A.V. of O.D., O.I. and A.O. drawn as three
// lines over the chosen points, each eye shown while its box is ticked.

#include "FicherosAV.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace zev::av {

inline const std::array<QColor, 3> kColoresProgreso = {QColor(0, 128, 0), QColor(0, 0, 128), QColor(192, 0, 0)};
inline const QColor kFondoProgreso(233, 237, 244);

struct RangoProgreso {
  double menor = 0.1;
  double mayor = 1.2;
};
// From the lowest value of the chosen points (at most 0.1) to the highest
// (at least 1.2).
RangoProgreso CalculaRangoProgreso(const std::vector<PuntoProgreso>& puntos);

// The eye boxes after a click on box `pulsada`: a click that leaves none
// ticked ticks box 1 again when it was box 0, else box 0.
std::array<bool, 3> ChkProgreso_Click(std::array<bool, 3> marcadas, int pulsada);

// The line of one eye over the chosen points, in pixels of an area of the
// given size: x from the first to the last chosen point, y from the range's
// bottom to its top. Points whose value is 0 (not measured) are left out.
std::vector<QPointF> LineaProgreso(const std::vector<PuntoProgreso>& puntos, int ojo, QSizeF area, RangoProgreso r);

// The chart area (Pizarra): the background, then the line of each ticked
// eye, pen width 2 in its colour.
void DibujaProgresoAV(QPainter& pintor, QSizeF area, const std::vector<PuntoProgreso>& puntos,
                      const std::array<bool, 3>& marcadas);

}  // namespace zev::av
