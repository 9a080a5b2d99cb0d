#pragma once

// The tachistoscope's results file, format "v2.5": line 1 the ID, the
// file's name and the count T of summary lines; the T summary lines; the
// common line; P1..P7, P0, P8, P9; P10..P18; P19..P27; the eight active
// positions; the 41 captions of the results panel; the total answer time,
// the screens answered and the repeats; the colour table, nine values a
// mode.

#include "PrefeZedU.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zev::zedu {

struct DatosResultadosZedU {
  QString id;
  QString nombre;
  QStringList resumen;
  std::array<Valor, 6> comun;
  std::array<Valor, 28> p;
  std::array<bool, 8> activa{};
  std::array<QString, 41> resul;
  double tiempoTotal = 0;
  int pantallas = 0;
  int repeticiones = 0;
  ColoresZedU colores{};
};

QByteArray BytesResultadosZedU(const DatosResultadosZedU& d);

}  // namespace zev::zedu
