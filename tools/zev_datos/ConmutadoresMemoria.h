#pragma once

// The pictures of the visual memory exercise's side toggles, in the
// program's Graficos folder, in the look of the shell's own toggles (a
// rounded cell with light strokes; a state that is off on a darker cell):
// MemoriaPau0/1 (no pause, pause), MemoriaSon0/1 (sound off, on),
// MemoriaCon0..7 (the eight contents, the picture contents with their
// first item), MemoriaTip0..2 (Escala, Posición, Parejas), MemoriaNiv0/1
// (levels 1 and 2 lettered "L", for English) and MemoriaNiv2/3 (lettered
// "N", for Spanish). Drawing uses no randomness.

#include <QImage>
#include <QString>

#include <vector>

#include "Resultado.h"

namespace zev {

struct ConmutadorMemoria {
  QString nombre;
  QImage imagen;
};

std::vector<ConmutadorMemoria> DibujaConmutadoresMemoria();

Resultado GrabaConmutadoresMemoria(const QString& carpeta);

}  // namespace zev
