#pragma once

// The viewing screen composed in pixels: the anaglyph of the two filtered
// pictures stretched by the size step and moved apart by the offsets (the
// right picture by (+X, +Y), the left by (-X, -Y)), with the strips where
// only one picture lies filled to match the overlap; the side-by-side view
// for free fusion; the disparity of the offsets in minutes of arc; and the
// small previews of the control screen. Stretches are nearest neighbour,
// with no smoothing, so each shown pixel is one source pixel.

#include "FiltrosAnaglifo.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

namespace zev::vision3d {

// How a source rectangle meets the pixels already there.
enum class Mezcla { Copia, Y, O };

// Paints the source rectangle of `origen`, stretched to the destination
// rectangle, onto `destino` (nearest neighbour, clipped to both pictures).
void PintaEstirado(QImage& destino, const QRect& rectoDestino, const QImage& origen,
                   const QRect& rectoOrigen, Mezcla mezcla);
// A filled box including both corners, given in either order.
void RellenaCaja(QImage& destino, int x1, int y1, int x2, int y2, QRgb color);

// The smallest size step for a picture of that width: the shown width is
// never 16 pixels or less.
int PasoMinimoPara(int anchoPicI);

struct GeometriaAnaglifo {
  int w0 = 0, h0 = 0, w = 0, h = 0;
  int porcentaje = 100;
  QRect derecha;    // the right picture's box, RL..RR-1 x RT..RB-1
  QRect izquierda;  // the left picture's box
  int sx = 0, sy = 0;  // strip widths in source pixels
};

GeometriaAnaglifo CalculaGeometria(QSize picI, QSize ventana, int paso, int x, int y);

// Modes 0..5 onto the window picture (its size is FW x FH): cleared with
// the background colour, the right picture copied, the left one AND-ed
// (mode 0) or OR-ed with the edge strips. Gives the geometry used.
GeometriaAnaglifo ComponeAnaglifo(QImage& ventana, const Filtradas& f, int modo, int paso, int x,
                                  int y);

// Modes 6 and 7 from the loaded pictures, each through the gains last
// computed; columns beyond a cell's source show the background colour.
void ComponeLadoALado(QImage& ventana, const QImage& imagenI, const QImage& imagenD,
                      const Ganancias& g, bool paralelo, int x, int y);

struct Disparidad {
  double x = 0;
  double y = 0;
};

// The screen's size as Comunes stores it: centimetres, or inches when its
// flag says so.
struct Pantalla {
  double ancho = 0;
  double alto = 0;
  bool pulgadas = false;
};

// The disparity of a and b (twice the offsets, in window pixels) for the
// screen shown on a window of fw x fh pixels at the working distance in
// centimetres; minutes of arc to one decimal, half to even. A distance of 0
// keeps the previous values.
Disparidad CalculaDisparidad(Disparidad previa, int a, int b, const Pantalla& pantalla, int fw,
                             int fh, double distanciaCm);

// The disparity line of the viewing screen.
QString TextoDisparidad(const QString& palabra, const Disparidad& d);

// The previews of the control screen, over the whole board.
void PintaVistaAnaglifo(QImage& pizarra, const Filtradas& f);
void PintaVistaOriginal(QImage& pizarra, const QImage& imagenI, const QImage& imagenD);
void PintaVistaLadoALado(QImage& pizarra, const QImage& imagenI, const QImage& imagenD,
                         const Ganancias& g, bool paralelo);

}  // namespace zev::vision3d
