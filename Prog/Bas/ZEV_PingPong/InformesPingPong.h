#pragma once

// The two read-only views over the ping-pong results folder: the ten best
// games of every patient by points, and a patient's games as a text
// report of fixed-pitch rows, newest first.

#include "ResultadosPingPong.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::pingpong {

struct PuestoDiez {
  double puntos = 0;
  double porMinuto = 0;
  QString id;
  bool operator==(const PuestoDiez&) const = default;
};
using DiezMejores = std::array<PuestoDiez, 10>;

// A game enters at the first place whose points are lower: the places
// below move down and the tenth drops out; equal points keep the order
// read. Games of 0 points or without a time limit are not ranked.
void EntraEnDiez(DiezMejores& diez, const ResultadoPingPong& r);

// Every patient's games of the results folder, in the folder's order, read
// on values of their own; a file that does not read as a results file is
// left out.
DiezMejores LeeDiezMejores(const FormatoResultados& formato, const QString& carpeta);

// The list: an empty line, the title, an empty line, the heading, then a
// line for each place with points.
QStringList LineasDiez(const DiezMejores& diez, const QString& titulo, const QString& cabecera);

// A report row from a file's name and, when it read whole, its values:
// date, 3 blanks, hour, then points, time (m:ss) and points per minute
// right-aligned in 8, 9 and 9 columns; a file that did not read keeps its
// date and hour with the values empty.
QString FilaInforme(const QString& nombre, const std::optional<ResultadoPingPong>& r);

// The title centred on 50 columns; "ID: " + the ID and today's date apart
// by 42 less their lengths; the column heading.
QStringList CabeceraInforme(const QString& titulo, const QString& id, const QString& fechaHoy, const QString& columnas);

}  // namespace zev::pingpong
