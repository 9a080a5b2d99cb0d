#pragma once

// What makes one counting screen, apart from the form so that it can be
// checked with exact numbers: the letter sets, the random text and its
// target, the fitting of the letter size, lines and characters to the
// window, the places of the letters, and the scoring of an answer.

#include "FicheroResultados.h"
#include "TamanoReal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev {

class Azar;

namespace cuenta {

// The set the text is drawn from: 25 letters (no w) in the case of the
// capital toggle, or the six dyslexia letters in lower case.
QString JuegoLetras(bool capital, bool dislexia);
// The set the preview shows: the same, but the dyslexia letters four times.
QString LetrasMuestra(bool capital, bool dislexia);

struct Texto {
  // lineas × columnas letters, line by line.
  QStringList letras;
  QString objetivo;
  int esperado = 0;  // how often the target stands in the text
};

// The letters drawn uniformly from the set, and the target: the letter
// drawn most often, the first of the set on ties; when that is the previous
// target, the most frequent of the others, again the first on ties. With no
// other letter in the text the previous target stays.
Texto GeneraTexto(const QString& juego, int lineas, int columnas, const QString& anterior, Azar& azar);
// The target of a text by that rule; an empty target when no letter of the
// set stands in the text.
Texto EligeObjetivo(QStringList letras, const QString& juego, const QString& anterior);

// The width of "W" and the height of one text line, in twips, of the
// field's font at a size in points.
using MideLetra = std::function<std::array<double, 2>(double puntos)>;

struct Ajuste {
  double tamanoMm = 0;      // the letter size that fits (the field shows it)
  double puntos = 0;
  double espacioH = 0;      // twips
  double espacioV = 0;
  double cw = 0;            // cell width and height, twips
  double ch = 0;
  int maximoLineas = 0;     // fitted maxima
  int maximoCaracteres = 0;
  int lineas = 0;           // the fields lowered to the maxima
  int caracteres = 0;
  // Set when the size had to come down: the new maximum of the size row.
  std::optional<double> maximoTamano;
  bool error = false;       // no size of 1 mm or more fits
};

// The letter size comes down 1 mm at a time until one line of one
// character fits the window (W × H twips); lines and characters above
// what fits come down to it.
Ajuste AjustaMedidas(double W, double H, const EscalaReal& escala, double tamanoMm, double espacioHPorc,
                     double espacioVPorc, int lineas, int caracteres, const MideLetra& mide);

struct Lugar {
  int x = 0;  // top-left corner of the letter, twips
  int y = 0;
};

// The letters of L lines of C, the block centred across and down with one
// empty cell above it for the target row; and the top of that row.
struct Disposicion {
  std::vector<Lugar> lugares;
  int arriba = 0;  // t0
  int abajo = 0;   // bottom of the last line
};
Disposicion DisponeLetras(double W, double H, int L, int C, double cw, double ch, double espacioH);

// An answer typed in: its first four characters, a number in either
// decimal sign, rounded half to even; nullopt when it is no number.
std::optional<int> LeeRespuesta(const QString& texto);

// One answer scored into the counting result set.
void Puntua(SerieResultados& s, int esperado, int respuesta, double segundos);

// Resul(0) .. Resul(6): mean error, right, wrong, mean time, screens,
// % right, % wrong; all empty without answers.
std::array<QString, 7> ValoresPanel(const SerieResultados& s, QChar signo);

}  // namespace cuenta
}  // namespace zev
