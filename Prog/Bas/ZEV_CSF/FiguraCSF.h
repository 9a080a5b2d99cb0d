#pragma once

// The stimulus of the contrast test: a round patch of a sine grating on a
// grey background, drawn pixel by pixel at true size. The grating has a
// spatial frequency in cycles per degree at the working distance, a
// contrast in % of the background level and lines vertical or tilted 15
// degrees to either side; its outer band fades into the background. Pure
// arithmetic on an image, so tests measure what is drawn.

#include <QImage>

#include <vector>

namespace zev::csf {

// The tangent of one degree: millimetres per degree = distance in mm times it.
inline constexpr double kTangenteGrado = 0.0174550649282176;

enum class Orientacion { Ninguna = 0, Izquierda = 1, Vertical = 2, Derecha = 3 };

// The sine and cosine of the tilt: 15 degrees to the left, none, 15 to
// the right. The luminance varies along (c, s); the bars run along (-s, c).
struct Inclinacion {
  float s = 0;
  float c = 1;
};
Inclinacion InclinacionDe(Orientacion o);

double MmPorGrado(double distanciaCm);

// Cycles per pixel of a grating of `frecuencia` cycles per degree: the
// calibrated pixel pitch (screen width over window width, in mm per
// pixel) divided by the X adjustment gives the true pitch on the screen.
double CiclosPorPixel(double frecuencia, double mmPorPixel, double mmPorGrado, double ajusteX);

struct Figura {
  double frecuencia = 6;     // cycles per degree, for the caption
  double contraste = 16;     // % of the background level
  int fondo = 180;           // background grey level 0..255
  double difuminado = 30;    // width of the faded band, % of the radius
  Orientacion orientacion = Orientacion::Vertical;
  double ciclosPorPixel = 0;
};

// Radii of the patch of width W pixels: R = W / 2, the full-contrast disc
// Ri and the faded band o, in whole pixels as the drawing uses them.
struct RadiosFigura {
  double R = 0;
  int m = 0;
  int Ri = 0;
  int o = 0;
};
RadiosFigura RadiosDe(int anchoPixeles, double contraste, double difuminado);

// The pixel of the patch centre: column floor(W / 2), row floor(H / 2).
int CentroPixel(int lado);

// Draws the patch over the whole image (its width is the patch width W):
// the background first, then every pixel of the patch. The vertical
// grating is computed once per pixel of a quarter and set at its four
// mirror images; a tilted one computes every pixel from its own position
// in the grating's frame, so none is left unset.
void DibujaFigura(QImage& imagen, const Figura& f);

// The size of the patch box for a side in mm: the width nearest(side /
// scale x X adjustment) twips, cut down to whole pixels; the height the
// width over the XY ratio. nullopt-like zero sizes when a factor is 0 or less.
struct TamanoFigura {
  int anchoTwips = 0;
  int altoTwips = 0;
  int anchoPixeles = 0;
  int altoPixeles = 0;
};
TamanoFigura DimensionaFigura(double ladoMm, double mmPorTwip, double ajusteX, double relacionXY,
                              double twipsPorPixel);

// The 12 cycles-per-degree strip at 10 % contrast under the patch: the
// grey level of each of its n pixel columns.
std::vector<int> NivelesTira(int n, int fondo, double ciclosPorPixel);

}  // namespace zev::csf
