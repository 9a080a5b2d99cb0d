#pragma once

// The item pictures of the visual memory exercise, in Graficos/Memoria/:
// the ten faces (CM0_1..10, the expressions of their names), two sets of
// 24 figures (AM0_, solid shapes in full colours; FM0_, the same outlines
// drawn as line-work), 26 hand signs (MM0_1..26, a to z) and 28 flags
// (BM0_1..28, in the order of their names). Drawing uses no randomness,
// so every build writes the same bytes.

#include <QImage>
#include <QString>

#include <vector>

#include "Resultado.h"

namespace zev {

struct GraficoMemoria {
  QString nombre;
  QImage imagen;
};

std::vector<GraficoMemoria> DibujaGraficosMemoria();

Resultado GrabaGraficosMemoria(const QString& carpeta);

}  // namespace zev
