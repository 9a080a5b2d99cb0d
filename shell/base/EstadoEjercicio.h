#pragma once

// What the snapshot of the results search and the progress chart keeps of
// the screen: the values that go back through the controls that show
// them. The settings and the run themselves are copied by the form's
// Instantanea.

#include "DescripcionEjercicio.h"
#include "FicheroPrefe.h"
#include "FicheroResultados.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zev {

struct EstadoEjercicio {
  QString id;
  QString captionPrograma;
  QStringList datos;
  std::array<int, kConmutadores> conmutador{};
  std::vector<int> opciones;  // the value of each option toggle
  int modoColor = 0;
  QStringList resumen;
  bool sinGrabar = false;
  TablaColores colores{};
};

}  // namespace zev
