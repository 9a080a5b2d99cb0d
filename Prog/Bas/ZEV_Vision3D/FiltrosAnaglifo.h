#pragma once

// The channel balance and the nine filters that turn a stereo pair into
// the two halves of an anaglyph, and AplicaFiltros, which picks them by
// presentation mode and arrangement. Every pass runs over the whole picture
// on its scan lines; results are rounded half to even, grey values divided
// as the integer division "\" does, and clamped to 0..255. The fourth byte
// of a pixel is left as it was.

#include <QImage>
#include <QRgb>

namespace zev::vision3d {

// Presentation modes 0..7; 8 has a name only.
enum Modo { Original, RojoCian, RojoVerde, RojoAzul, Anaglifo, Optimizado, Paralelos, Cruzados };

struct Ganancias {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
};

// What the filters recorded at pixel (0, 0), from which the anaglyph's
// background colour is put together.
struct Esquinas {
  int rojo = 0;
  int verde = 0;
  int azul = 0;
  QRgb optimizado = 0;
  QRgb cian = 0;
};

// The red channel's mean over the picture that takes the red channel, the
// green and blue means over the other (each sum \ pixel count), scaled so
// that their sum over 2.61 is 1; all gains 1 when that sum rounds to 0.
Ganancias EquilibraCanales(const QImage& imagenRojo, const QImage& otra);

enum class Filtro {
  Rojo,
  Verde,
  Cian,
  CianGanancia,
  Ganancias,
  GrisRojo,
  GrisAzul,
  GrisCian,
  RojoOptimizado,
};

// One filter in place on a 32-bit picture, recording its corner.
void AplicaFiltro(Filtro f, QImage& imagen, const Ganancias& g, Esquinas& esquinas);

struct Filtradas {
  QImage izquierda;  // PicI
  QImage derecha;    // PicD
  Ganancias ganancias;
  Esquinas esquinas;
};

// Fresh working copies at the size of the left picture, both pictures
// painted at (0, 0) unscaled, filtered for the mode. `paralelo` is the
// arrangement flag: on, the right picture takes the red channel.
Filtradas AplicaFiltros(const QImage& imagenI, const QImage& imagenD, int modo, bool equilibrio,
                        bool paralelo);

// The anaglyph's background colour for the mode from the filtered pair.
QRgb ColorFondo(const Filtradas& f, int modo);

}  // namespace zev::vision3d
