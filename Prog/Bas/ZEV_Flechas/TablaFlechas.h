#pragma once

// The vocabulary of the arrows exercise: the direction codes laid out as
// the numeric keypad (7 8 9 on top, 5 the centre, never a direction), the
// direction sets, the operations on the 3 x 3 layout with their captions,
// the answer table, the cell of a press on the arrow box and the cell of a
// key. Built once; nothing here changes while the program runs.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zev::flechas {

// TipoDirecciones: 0 orthogonal, 1 diagonal, 2 all eight.
inline constexpr int kTiposDirecciones = 3;
// CodigoOperacion 0..5; the operation option adds 6, random.
inline constexpr int kOperaciones = 6;
inline constexpr int kOpcionAzar = 6;

// The directions a series draws from, in the order the draw indexes them.
const std::vector<int>& DireccionesDe(int tipo);
// The order the sample box steps through the directions of a set.
const std::vector<int>& SecuenciaMuestra(int tipo);

// The cell 1..9 where the tip of an arrow of direction d (1..9) lies after
// operation op (0..5).
int TablaRespuestas(int direccion, int operacion);

// The caption over the arrow for option 0..6: the turn word before the
// four angles, the two reflections fixed, the random caption as given.
QString CaptionOperacion(int opcion, const QString& palabraGiro, const QString& captionAzar);

// The cell of a press at (x, y) in a box of width W and height H (one
// unit): five vertical slices give three columns (the middle one a fifth
// wide), three bands give the rows from the top; 7 8 9 is the top band.
int CalculaCelda(double x, double y, double ancho, double alto);

// The cell a key answers, from its code in the programs' numbering
// (CodigosTecla.h): the main row's digits but 5, the keypad's 1..9, the
// four arrows; nothing for any other key.
std::optional<int> CeldaDeTecla(int codigo);

}  // namespace zev::flechas
