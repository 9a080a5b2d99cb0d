#pragma once

// The settings snapshot the results search and the progress chart take
// before they show other results files, and put back when they close:
// everything a read results file can change, and the run as it was.

#include "DescripcionEjercicio.h"
#include "FicheroPrefe.h"
#include "FicheroResultados.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zev {

struct EstadoEjercicio {
  QString id;
  QString captionPrograma;
  QString ficheroResultados;
  QStringList datos;
  ValoresPrefe p;
  int indiceLetra = 0;
  std::array<int, kConmutadores> conmutador{};
  int orden = 0;
  int modoEjercicio = 0;
  int modoColor = 0;
  int ojo = 0;
  float distancia = 0;
  std::array<SerieResultados, 2> series{};
  QStringList resumen;
  bool sinGrabar = false;
  TablaColores colores{};
};

}  // namespace zev
