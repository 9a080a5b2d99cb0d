#pragma once

// The scores of the arrows exercise from its counters: right and wrong
// answers (time-outs are wrong) and the summed answer time of the right
// ones, kept over every series since the results were last cleared. The
// mean time divides that time by all answers; both roundings take halves
// to the even neighbour.

#include <QString>
#include <QStringList>

namespace zev::flechas {

struct Cuentas {
  int aciertos = 0;
  int fallos = 0;
  double tiempo = 0;  // seconds, right answers only
  bool operator==(const Cuentas&) const = default;
};

struct Puntuacion {
  int respuestas = 0;
  double medio = 0;            // tiempo / respuestas, unrounded
  double medioCentesimas = 0;  // rounded to hundredths
  int porcentaje = 0;          // 1000 R / A rounded, / 10, rounded again
};

// Nothing to score (no answers): zeros.
Puntuacion Puntua(const Cuentas& c);

// The captions and texts the summary lines name.
struct TextosResumen {
  QString programa;       // the program caption
  QString palabraGiro;    // the turn word
  QString operacion;      // the caption of the selected operation option
  QString presentaciones; // caption of the number of presentations
  QString numero;         // the text of that field
  QString aciertos, fallos, medio;        // captions of the results panel
  QString resulAciertos, resulFallos, resulMedio;  // texts shown there
};

// The three lines that head the results file: three blanks in front of
// lines 2 and 3, two between items.
QStringList LineasResumen(const TextosResumen& t);

}  // namespace zev::flechas
