#pragma once

// The geometry of the acuity charts, as pure arithmetic: the physical
// screen from Comunes and the working distance turned into twips, the chart
// table of rows and pages, the letter-height table and its whole-pixel form
// for the tumbling E, and the rules that turn what the operator marks into
// a decimal acuity. Nothing here reads the system's DPI: one millimetre is
// the window's twips divided by the screen's millimetres from Comunes.

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zev::av {

// A font size in points is a letter height in twips divided by this.
inline constexpr double kDivisorLetra = 14.33;
// No font of this many points or more reaches the drawing.
inline constexpr double kPuntosMaximos = 2160;
inline constexpr int kFilasAlturaMaximas = 22;
inline constexpr int kCapacidadSerie = 30;

enum class Optotipo { Letras, E, C, Lea };
enum class Vision { Normal, Baja };

double Log10(double x);
// Height in mm of a letter five strokes of mar minutes of arc high at distanciaCm.
double AlturaLetraMm(double marMinutos, double distanciaCm);
// MAR in minutes of arc of a stroke of strokeMm at distanciaCm.
double MarDeTrazo(double trazoMm, double distanciaCm);

struct GeometriaPantalla {
  double anchoMm = 0;
  double altoMm = 0;
  double twipsPorMmH = 0;
  double twipsPorMmV = 0;
  double logMarMaximo = 0;  // a letter 0.9 of the screen height tall
  int filasAltura = 12;     // rows of the letter-height table, at most 22
};

// anchoPantalla and altoPantalla as Comunes holds them: centimetres, or
// inches with the flag.
GeometriaPantalla CalculaGeometria(double anchoVentanaTw, double altoVentanaTw, double anchoPantalla,
                                   double altoPantalla, bool pulgadas, double distanciaCm);

// One row of the letter-height table (rows 1..22, LogMAR -0.2 .. 1.9) or of
// its pixel form (the Px column holds whole pixels per stroke).
struct FilaAltura {
  double logMar = 0;
  double av = 0;
  double alturaMm = 0;
  int pixeles = 0;  // pixel form only
};

struct TablaAltura {
  std::vector<FilaAltura> filas;  // filas[0] is row 1
  int primera = 1;                // the rows shown
  int ultima = 12;
  int distintas = 12;  // pixel form: the distinct rows of the first twelve
};

TablaAltura LlenaTablaAltura(double distanciaCm, int filasAltura, Vision vision);
// Strokes rounded to whole pixels; a LogMAR step that rounds to the same
// pixels as the row before is skipped and the table shortens.
TablaAltura CreaTablaPixeles(double distanciaCm, double pixelesPorMm, int filasAltura, Vision vision);

struct FilaAV {
  double logMar = 0;
  double av = 0;
  double alturaTw = 0;  // the five strokes at the working distance
  double puntos = 0;
  double anchoCelda = 0;  // of "E" at that size, times the row's factor
  double altoTexto = 0;
  int letras = 5;
};

struct PaginaAV {
  int primera = 1;
  int ultima = 1;
};

struct OpcionesTabla {
  double distanciaCm = 500;
  double twipsPorMmH = 0;
  double anchoVentanaTw = 0;
  double altoVentanaTw = 0;
  Vision vision = Vision::Normal;
  bool sesion = false;  // rows of decimal A.V. 0.1 .. 1.2
  Optotipo optotipo = Optotipo::Letras;
  // The E rows take their LogMAR from the pixel table, so that every stroke
  // is a whole number of pixels.
  const TablaAltura* pixeles = nullptr;
};

struct TablaAV {
  std::vector<FilaAV> filas;  // filas[0] is row 1
  std::vector<PaginaAV> paginas;
  int quitadas = 0;      // rows too large for any font, dropped from the top
  bool aviso = false;    // fewer than two rows left: the warning, no chart
  int cifras = 2;        // decimals of the acuity values
  int Filas() const { return static_cast<int>(filas.size()); }
  const FilaAV& Fila(int i) const { return filas[i - 1]; }
};

// Width and height of "E" in twips in the chart's font at a size in points.
using MideE = std::function<std::pair<double, double>(double puntos)>;

TablaAV CreaTablaAV(const OpcionesTabla& o, const MideE& mide);

// The grey of a contrast 0.01..1 (1 black, 0.1 gives 209).
int GrisContraste(double contraste);

// The LogMAR read when the patient read `digito` optotypes of the marked
// row: the row above counts as read entirely. Above the first row there is
// no row; one LogMAR step of the chart above it is taken instead.
double LogMarDigito(const TablaAV& t, int fila, int digito);
// The LogMAR of a click on position `posicion` of n of a row.
double LogMarClic(double logMarFila, int posicion, int n);

// The acuity a key rule gives: round(100 / MAR) / 100.
double AVDeLogMar(double logMar);

// The contrast steps of the chart's keys and buttons: 0.01 .. 0.10 by
// hundredths, then by tenths up to 1.
double SubeContraste(double c);
double BajaContraste(double c);

// The A.V. shown on the chart as text ("0.00", or "0.000" in low vision).
QString TextoAV(double av, int cifras, QChar signo);

}  // namespace zev::av
