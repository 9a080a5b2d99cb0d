#pragma once

// The stimulus of the fixation disparity test at its true size: a cross in
// one colour of the anaglyph glasses, an arrow in the other pointing at an
// arm of the cross, each made of straight lines of one width with flat
// ends. Lengths are in twips of the form; the screen's size in centimetres
// and the working distance turn them into millimetres and prism dioptres.

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

class QImage;

namespace zev {
class Azar;
}

namespace zev::dispar {

// Twips per millimetre across and down, and prism dioptres per twip for
// horizontal (kH) and vertical (kV) readings.
struct Escala {
  double twipsPorMmX = 0;
  double twipsPorMmY = 0;
  double kH = 0;
  double kV = 0;
};

// nullopt when a screen length, the form's size or the distance is not
// positive: no true size can be drawn then.
std::optional<Escala> CalculaEscala(double anchoFormaTw, double altoFormaTw, double anchoCm, double altoCm,
                                    double distanciaCm);

// The sizes of the cross and arrow from the data fields: half an arm s,
// the line width w (whole pixels), the arrow's length L (a percentage of
// the whole arm 2s) and the gap fraction g of the half arm between the
// arrow's tip and the end of the arm.
struct Figura {
  double s = 0;
  int w = 1;
  double L = 0;
  double g = 0;
};
Figura CalculaFigura(double cruzMm, double grosor, double separacionPorCien, double longitudPorCien,
                     double twipsPorMmX);

struct Trazo {
  QPointF a, b;
  bool operator==(const Trazo&) const = default;
};

// The lines of the cross (vertical arm, horizontal arm), of the arrow under
// it pointing up (shaft, two head strokes; read for horizontal disparity)
// and of the arrow left of it pointing right (read for vertical
// disparity). Each vertical line's x and each horizontal line's y is
// shifted by -w/2, as every line is; readings compare centres, so the
// shift cancels.
struct Trazos {
  std::array<Trazo, 2> cruz;
  std::array<Trazo, 3> flechaArriba;
  std::array<Trazo, 3> flechaDerecha;
};
Trazos ColocaTrazos(const Figura& f, QPointF centro, double ax, double ay);

// Positive when the arrow stands right of the cross centre, and above it.
inline double LecturaHorizontal(double ax, double cx, double kH) { return (ax - cx) * kH; }
inline double LecturaVertical(double ay, double cy, double kV) { return (cy - ay) * kV; }

// The base direction code of a mean (0 "B Ext"/"B Sup", 1 "B Int"/"B Inf"),
// from its sign, whether the background is darker than colour A (sums of
// R, G and B) and whether the arrow-colour setting equals the filter
// setting; 0 for a mean of 0.
int CodigoBase(double media, bool fondoOscuro, bool flechaIgualFiltro);

// Where a presentation puts the cross centre and the arrow: the centre up
// to 5 % of the half width and 10 % of the half height off the field's
// centre, the arrow 3 % to 10 % of the half width and height off the
// centre, the vertical offset's sign following the horizontal one's when
// that is negative.
struct Posicion {
  double cx = 0, cy = 0, ax = 0, ay = 0;
};
Posicion SorteaPosicion(Azar& azar, double anchoCampoTw, double altoCampoTw);

// What a drawing of the stimulus shows.
struct Vista {
  QColor fondo, cruz, flecha;
  bool cruzVisible = true;
  bool flechaArriba = false;
  bool flechaDerecha = false;
};

// The lines into the picture, unsmoothed, w pixels wide with flat ends;
// twipsPorPixel converts the twips of the trazos into the picture's
// logical pixels. The picture is not cleared.
void DibujaEstimulo(QImage& imagen, double twipsPorPixel, const Figura& f, const Trazos& t, const Vista& v);

// The fixed text of the letter background.
extern const QString kTextoFondo;

// The text background: rows and columns of letters at a pitch of twice a
// "W"'s height, none closer to the cross centre than the clear radius
// (percent of the field's height); points inside the disc use no letter.
struct FondoTexto {
  double letraPuntos = 14;
  double radioPorCien = 28;
  int gris = 160;
};
void DibujaFondoTexto(QImage& imagen, double twipsPorPixel, double anchoCampoTw, double altoCampoTw,
                      QPointF centro, const FondoTexto& fondo);

}  // namespace zev::dispar
