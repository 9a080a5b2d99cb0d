#pragma once

// The pictures of the group tachistoscope's side toggles, in the program's
// Graficos folder, drawn in the look of the shell's own toggles (a rounded
// dark cell with light strokes; a state that is off on a darker cell).
// Drawing uses no randomness, so every build writes the same bytes.

#include <QImage>
#include <QString>

#include <vector>

#include "Resultado.h"

namespace zev {

// One picture a file: the name and what it shows.
struct GraficoZodivu {
  QString nombre;
  QImage imagen;
};

// ZodivuPau0/1 (no pause, pause), ZodivuCap0/1 (lower case, capitals),
// ZodivuMar0/1 (no frame, frame), ZodivuAzar0/1 (sequence, random),
// ZodivuAlfa0..4 (arrows, numbers, letters, alphanumeric, towns),
// ZodivuNivel0..2 (levels for the language index 1, "L") and 3..5 (the
// other languages', "N"), Zodivu50/1 (digits 0 and 5 left out, used).
std::vector<GraficoZodivu> DibujaGraficosZodivu();

Resultado GrabaGraficosZodivu(const QString& carpeta);

}  // namespace zev
