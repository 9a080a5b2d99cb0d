#pragma once

// The help slides of the Hess-Lancaster test, Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_Hess of each language's help
// folder (slides only), and the pointer picture of its field. Its side
// toggles show the sound, filter and flash pictures the Worth test's
// generator writes into the same Graficos folder. Drawing uses no
// randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasHess = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaHess(int j, int idioma);

Resultado GrabaDiapositivasHess(const QString& carpetaPrograma);

// PunteroHess.png: a thin cross-hair with an open centre, so that the
// pointer marks where the cross goes without covering the cross itself.
QImage DibujaPunteroHess();
Resultado GrabaGraficosHess(const QString& carpeta);

}  // namespace zev
