#pragma once

// The help pictures of the exercises: the function-key and toolbar page
// Funciones.bmp in each language's help folder (<program folder>/Ayuda and
// <program folder>/Help), and the slides Diapositiva<n>.jpg of the marking
// exercise in its sub-folder ZEV_Marca. Drawing uses no randomness, so
// every build writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasMarca = 3;

// Language 0 Spanish, 1 English.
QImage DibujaFunciones(int idioma);
QImage DibujaDiapositivaMarca(int j, int idioma);

Resultado GrabaDiapositivasShell(const QString& carpetaPrograma);

}  // namespace zev
