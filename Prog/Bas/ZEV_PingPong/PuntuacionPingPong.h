#pragma once

// The four figures of a ping-pong game (points, playing time, lost balls,
// points per minute) and the two summary lines that open its results file.

#include <QString>

#include <array>
#include <cstdint>

namespace zev::pingpong {

struct Figuras {
  int64_t puntos = 0;
  double segundos = 0;
  int perdidas = 0;
  QString tiempo;        // minutes ":" two-digit seconds
  double minutos = 0;
  int64_t porMinuto = 0; // whole number, halves to even; 0 without play time
};

Figuras CalculaFiguras(int64_t puntos, double segundos, int perdidas);

// The words the summary lines are made of, from the language tables.
struct PalabrasResumen {
  QString titulo;        // the program title
  QString modo;          // the colour mode's name
  QString tiempo;        // the time word
  QString unidadTiempo;  // "m:s"
  QString puntos;        // the points caption
  QString porMinuto;     // points per minute
};

std::array<QString, 2> LineasResumen(const Figuras& f, const PalabrasResumen& p);

}  // namespace zev::pingpong
