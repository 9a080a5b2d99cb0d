#pragma once

// The Worth lights target and its arithmetic, apart from the form so that
// the sizes can be checked with exact numbers: the screen scale from the
// screen size of Comunes and the working distance, the target's geometry
// in twips of the field, its drawing into the field's picture, and the
// separation turned into millimetres and prism dioptres.

#include <QColor>
#include <QImage>

#include <optional>

namespace zev::worth {

// The screen scale. Only the horizontal factors are used, for both
// directions of the target's movement.
struct Escala {
  double anchoVentanaTw = 0;
  double anchoPantallaCm = 0;
  double distanciaCm = 0;
  int twipsPorMm = 0;
  double dpPorTwip = 0;  // prism dioptres per twip
  double twipsPorDp = 0;
};

// nullopt when the screen size or the distance gives no scale (0,
// negative or beyond the window): nothing can be measured then.
std::optional<Escala> CalculaEscala(double anchoVentanaTw, double anchoPantalla, bool pulgadas, double distanciaCm);

// The target's place in twips of the field: its size d, its centre and the
// edges of the cross's outline square at thirds.
struct Geometria {
  double d = 0;
  double cx = 0;
  double cy = 0;
  double x1 = 0, x2 = 0, x3 = 0, x4 = 0;
  double y1 = 0, y2 = 0, y3 = 0, y4 = 0;
};

// tamano: the dot size in thousandths of the window's width (the window's,
// not the field's, so the preview shows the full-screen size).
Geometria CalculaGeometria(double tamano, double anchoVentanaTw, double anchoCampoTw, double altoCampoTw);

// The colours of one drawing and which parts show.
struct ColoresLuces {
  QColor fondo;
  QColor cruz;
  QColor circulos;
  QColor cuadro;
};

// Colour A is the red of the glasses, colour B the green. The cross is seen
// by both eyes: A's red with B's green and blue. Option 0: red circles and
// a green square; option 1 the other way round.
ColoresLuces ColoresDe(const QColor& fondo, const QColor& a, const QColor& b, int opcionCirculo);

struct EstadoLuces {
  int separacion = 0;  // s, twips: cross up by s, square down by s, circles ±s
  bool cuadroVisible = true;
  bool circulosVisible = true;
};

// Clears the picture to the background and draws the cross, the square and
// the two circles, every part merged with what lies beneath by bitwise OR
// of the colour values and without antialiasing, so an overlap of a red and
// a green part shows the sum of both.
void DibujaLuces(QImage& imagen, const Geometria& g, const ColoresLuces& c, const EstadoLuces& e,
                 double twipsPorPixel);

// The separation as the results give it: the distance between the circle
// centres (2s) in millimetres, and in prism dioptres to two decimals.
struct Medida {
  double mm = 0;
  double dp = 0;
};
Medida MideSeparacion(int separacion, const Escala& e);

// The drift: the separation after `segundos` at `velocidad` twips a second
// in the direction given (+1 or -1), rounded to whole twips.
int Deriva(int separacion, double sentido, double velocidadTwPorS, double segundos);

// A keyboard step: from the step on the rounded position to the next one in
// the direction given; the length to cover, in twips.
double LargoPaso(int separacion, double medioPaso, int sentido);

}  // namespace zev::worth
