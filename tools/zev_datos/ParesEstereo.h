#pragma once

// The stereo viewer's three picture sets, drawn as designed pairs: the same
// scene for both eyes, with one object pasted into the left picture
// `disparidad` pixels further right than into the right picture (so it
// stands out in front of the page). The disparity grows with the level.
// ZEV-stereo holds textured shapes on a landscape, ZEV-stereoSV random-dot
// shapes (seen only in depth), ZEV-stereoGabor Gabor patches on grey, its
// files without an extension. The ".jpg" names hold lossless pictures: the
// viewer reads the format from the content, and every shifted pixel is the
// same in both eyes. Deterministic: each picture from its own seed.

#include "Resultado.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace zev {

enum class SetEstereo { Fotos, PuntosAleatorios, Gabor };

inline constexpr int kNivelesPares = 4;
inline constexpr int kFigurasPares = 3;

// Pixels of disparity of each level, 1..kNivelesPares.
int DisparidadNivel(int nivel);

struct DisenoPar {
  QRect objetoIzquierda;  // the object's box in the left picture
  int disparidad = 0;     // left x minus right x, in pixels
};

DisenoPar DisenoDe(SetEstereo set, int nivel, int figura);
// The picture of one eye of a pair.
QImage DibujaPar(SetEstereo set, int nivel, int figura, bool derecha);

// Writes the three sets into the program folder.
Resultado GrabaParesEstereo(const QString& carpetaPrograma);

}  // namespace zev
