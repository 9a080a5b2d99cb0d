#pragma once

// The parquetry's texts: the lines it reads of General and Idioma, in
// Spanish and English, for when its language tables cannot be read; the
// figure groups, from the tables or from the figure folder's own group file
// Parquetry/Grupos; the fixed transformation names; the tip pairs of its
// toggles and the board-game caption.

#include "TextosEjercicio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zev::parquetry {

inline constexpr int kLineasGeneral = 307;
inline constexpr int kLineasIdioma = 565;
inline constexpr int kMaximoGrupos = 10;

TextosEjercicio TextosIncorporadosParquetry(int lengua);

// The groups: their number, their names (entry g for group g, entry 0 the
// tables' line 560) and their folders under Parquetry/ (entry g for group
// g); from the group file also the English names.
struct GruposParquetry {
  int numero = 0;
  QStringList nombres;
  QStringList carpetas;
  QStringList ingles;
};
// From the tables: nine groups, "2 Piezas" to "7 Piezas" and lines 562 to
// 565 for the groups after them, folders P0 to P9.
GruposParquetry GruposDeTablas(const TextosEjercicio& t);
// The group file: the count n (1 to 10), then per group its Spanish name,
// its folder and its English name. nullopt for a file that does not read
// whole, or whose folder names are not plain names (a separator, "." or
// "..").
std::optional<GruposParquetry> LeeGrupos(const QByteArray& bytes);
// The group names in the language: the Spanish ones for 0, the English
// ones for any other.
QStringList NombresEnLengua(const GruposParquetry& g, int lengua);

// A group's folder must be one entry of the figure folder: no separator,
// not "." or "..".
bool EsCarpetaSimple(const QString& nombre);

// The figures of each group 1..n: the run of files F1, F2, ... in the
// group's folder up to the first number missing (names found whatever
// their case); a group whose folder is missing holds none. Entry 0 is
// group 1.
std::vector<int> CuentaFiguras(const QString& carpetaFiguras, const GruposParquetry& grupos);

// "Rot 0" ... "Random": the same in every language.
QString NombreTransformacion(int k);

// The tip pairs of the sound, silhouette and board-game toggles and the
// board-game caption, indexed by the toggle's state.
struct TextosOpciones {
  std::array<QString, 2> sonido;
  std::array<QString, 2> silueta;
  std::array<QString, 2> mesa;
  std::array<QString, 2> juego;
};
TextosOpciones TextosDeOpciones(const TextosEjercicio& t, bool incorporados);

// Messages 21 to 23: each line preceded by the blanks that right-align the
// three on the longest plus one.
std::array<QString, 3> AlineaResumen(const std::array<QString, 3>& lineas);

}  // namespace zev::parquetry
