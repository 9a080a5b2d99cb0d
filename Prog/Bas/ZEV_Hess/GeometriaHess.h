#pragma once

// The measuring arithmetic of the Hess-Lancaster test, apart from the form:
// the screen's physical scale per axis, the nine fixation targets and the
// cross in twips, the colour and flicker rules, the conversion of the
// recorded deviations to prism dioptres, the panel's values and the
// summary lines. Every length is in twips of the window, which covers the
// screen; physical sizes come only from Comunes and the working distance.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::hess {

// The settings the geometry is made of, as the data fields hold them.
struct Ajustes {
  double distanciaCm = 250;
  double longitud = 3;       // half-bar length, in bar widths
  double anchura = 2;        // bar width, in half-percent of the screen width
  double horizontal = 85;    // outer columns, percent of half the width
  double vertical = 80;      // outer rows, percent of half the height
};

struct Geometria {
  double anchoCm = 0, altoCm = 0;
  int twipsPorMmH = 0, twipsPorMmV = 0;
  double dpPorTwipH = 0, dpPorTwipV = 0;
  double tx = 0;      // bar width (= ty)
  double largo = 0;   // half-bar length in bar widths
  double sx = 0, sy = 0;
};

// nullopt when Comunes holds no usable screen size or the distance is not
// above 0: nothing is then measured on a guessed scale.
std::optional<Geometria> CalculaGeometria(double anchoVentanaTw, double altoVentanaTw, double anchoPantalla,
                                          double altoPantalla, bool pulgadas, const Ajustes& a);

// Target k = 1 to 9 (index 0 unused), row-major from the top left, around
// the centre (field width − W / 2, field height / 2): on a field that
// starts further right than the screen this is still the screen's centre.
struct Dianas {
  int cx = 0, cy = 0;
  std::array<int, 10> x{}, y{};
};
Dianas ColocaDianas(const Geometria& g, double anchoCampoTw, double altoCampoTw, double anchoVentanaTw);

// The two halves of target k (upper, lower) and of the cross at (x, y)
// (right, left), in the field's twips.
QRectF BarraSuperior(const Geometria& g, const Dianas& d, int k);
QRectF BarraInferior(const Geometria& g, const Dianas& d, int k);
QRectF CruzDerecha(const Geometria& g, double x, double y);
QRectF CruzIzquierda(const Geometria& g, double x, double y);

// What the field shows: the halves of each target (index 1 to 9) and the
// cross, in their colours on the background.
struct VistaCampo {
  std::array<bool, 10> superior{};
  std::array<bool, 10> inferior{};
  bool cruz = false;
  double x = 0, y = 0;
  QColor fondo, dianas, cruzColor;
};
// Draws the field into an image of the field's size in logical pixels,
// `twipsPorPixel` twips to a pixel: filled rectangles without border.
void DibujaCampo(QImage& imagen, const Geometria& g, const Dianas& d, const VistaCampo& v, double twipsPorPixel);

// The targets take colour A when the right eye is measured with filter 0,
// or the left eye with filter 1; the cross the other colour.
bool DianasEnColorA(int ojo, int filtro);
// Flash mode 1 flickers colour A, 2 colour B, 3 both.
struct Parpadean {
  bool dianas = false;
  bool cruz = false;
};
Parpadean ReglaParpadeo(int flash, bool dianasEnA);

// One recorded point: the deviation in twips (cross minus target, y
// downwards) and its two prism-dioptre texts (empty when it has none).
struct Punto {
  double dx = 0, dy = 0;
  QString h, v;
};
using PuntosOjo = std::array<Punto, 10>;  // index 0 takes a throw-away value

// Fills the texts of points 1 to n: one decimal ("###0.0") for every point
// when any value of them is above 9 in size, else two ("##0.00"); rounded
// half to even at that precision, in the locale's decimal sign.
void ConvierteDioptrias(PuntosOjo& puntos, int n, const Geometria& g, QChar signo);

// All nine points have both texts.
bool OjoCompleto(const PuntosOjo& puntos);

// The panel's value of a text in prism dioptres ("##0.00"), and of a
// deviation in millimetres ("##0.0"; the vertical positive upwards).
QString TextoDioptrias(const QString& texto, QChar signo);
QString TextoMmH(double dx, const Geometria& g, QChar signo);
QString TextoMmV(double dy, const Geometria& g, QChar signo);

// The summary written into a results file: "Hess-Lancaster", then for
// each complete eye, right first, its heading and three lines of the
// horizontal and the vertical texts of a target row.
QString CabeceraOjo(const QString& etiquetaOjo, const QString& desviacion);
QStringList Resumen(const std::array<PuntosOjo, 2>& puntos, const std::array<QString, 2>& etiquetasOjo,
                    const QString& desviacion);

// The factors by which the settings of a file of the older layout are
// brought to this screen: f from the screen width of its common line
// (inches or centimetres) and the window's diagonal, g = 2 for the
// vertical place; both 1 for a current file.
struct Factores {
  double f = 1;
  double g = 1;
};
Factores FactoresViejo(double anchoPantalla, bool pulgadas, double anchoVentanaTw, double altoVentanaTw);

// The muscle names at the six places of an enlarged chart (top left,
// middle left, bottom left, top right, middle right, bottom right).
const std::array<QString, 6>& Musculos(int ojo);

}  // namespace zev::hess
