#pragma once

// The Comunes of the acuity tests: a screen 40 cm wide of the test
// screen's shape, so the chart is drawn in horizontal millimetres and the
// sample measured in vertical ones with the same scale.

#include "InstalacionPrueba.h"

#include "Twips.h"

namespace zev::prueba {

inline void EscribePantalla40(const InstalacionPrueba& inst) {
  const double alto = 40.0 * AltoPantallaTwips() / AnchoPantallaTwips();
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"40\",\"" + QByteArray::number(alto, 'f', 3) +
                                                   "\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
}

}  // namespace zev::prueba
