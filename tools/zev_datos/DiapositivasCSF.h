#pragma once

// The help slides of the contrast sensitivity test: Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_CSF of each language's help
// folder. What is measured, the seating, checking the patch with a ruler,
// the patient's answer keys; the last is the operator's key page, which
// the program also shows on F1 during a test. No randomness: every build
// writes the same bytes.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasCSF = 5;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaCSF(int j, int idioma);

Resultado GrabaDiapositivasCSF(const QString& carpetaPrograma);

// The pointer toggle's pictures of the contrast test (program folder,
// Graficos/): PunteroSi/PunteroNo.png, the arrow pointer, struck through
// when it is hidden during a test.
QImage DibujaConmutadorCSF(bool activo);
Resultado GrabaConmutadoresCSF(const QString& carpetaGraficos);

// Pref/CSFdefecto: 25 zeros, then the built-in tables through the
// program's own writer.
Resultado GrabaCSFdefecto(const QString& carpetaPref);

}  // namespace zev
