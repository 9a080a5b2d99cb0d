/*
 * Fills the chart's configuration from three eye names: index i gives series i both its name and
 * its colour, so the names must come in the colours' order.
 */
#include "ProgresoAV.h"

namespace zev::av {

ConfigProgreso ConfigProgresoAV(const std::array<QString, 3>& ojos) {
  ConfigProgreso c;
  c.series = {{ojos[0], kColoresProgreso[0], QStringLiteral("##0.00"), 30},
              {ojos[1], kColoresProgreso[1], QStringLiteral("##0.00"), 38},
              {ojos[2], kColoresProgreso[2], QStringLiteral("##0.00"), 46}};
  c.escala = EscalaProgreso::Rango;
  c.menor = 0.1;
  c.mayor = 1.2;
  c.eleccion = EleccionSeries::Varias;
  c.ceroEsHueco = true;
  c.fondo = kFondoProgreso;
  c.suavizada = false;
  return c;
}

}  // namespace zev::av
