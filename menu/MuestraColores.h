#pragma once

// The colour preview of the preferences editor: a row of digits and a row
// of letters in frames, a fixation cross, two arrows, two overlapping discs
// and a centimetre ruler, drawn in the three colours of a colour mode. In
// the additive anaglyph mode every shape is ORed, bit by bit, with what lies
// under it, as two coloured lights add up on the glass.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

namespace zev {

enum class Mezcla { Copia, Suma };

struct DatosMuestra {
  QColor fondo;
  QColor primero;
  QColor segundo;
  Mezcla mezcla = Mezcla::Copia;
  // The letter row is drawn in the second colour in the anaglyph modes.
  bool anaglifo = false;
  QFont fuente;
  // From the screen size in Comunes, never from the system's DPI.
  double pixelesPorMmX = 4;
  double pixelesPorMmY = 4;
  double espaciadoPixeles = 0;
};

QImage DibujaMuestra(QSize tamano, const DatosMuestra& d);

// The squares of the ruler: 20, or 15, 10, 5 or 0 when fewer fit.
int CuadrosRegla(double anchoCampo, double cuadro);

}  // namespace zev
