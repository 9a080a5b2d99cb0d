#pragma once

// The three piece shapes of the parquetry and their geometry: the measures
// that follow from the piece size, each piece's corner and snap points in
// its own frame, turned by its rotation index in steps of 22.5 degrees
// (counter-clockwise on the screen, y growing downwards), and placed on a
// picture. Lengths in twips; to round is to take the nearest whole number,
// halves to the even neighbour.

#include <array>
#include <vector>

namespace zev::parquetry {

enum class TipoPieza { Cuadrado = 0, Rombo = 1, Triangulo = 2 };
inline constexpr int kTiposPieza = 3;

struct MedidasPiezas {
  double lado = 0;       // a = 16 x the piece size
  double medioLado = 0;  // a / 2
  int p = 0;             // round(a / sqrt 2): half the triangle's hypotenuse
  double q = 0;          // p / 2
  double h = 0;          // a cos(pi/8): half the rhombus's long diagonal
  double w = 0;          // a sin(pi/8): half its short diagonal
  std::array<double, kTiposPieza> radioAgarre{};  // a/2; a sin(pi/8); 0.75 q
};
MedidasPiezas CalculaMedidasPiezas(double tamanoPiezas);

// The last rotation index (3, 7, 15), the corners (4, 4, 3) and the snap
// points (8, 4, 4) of a type.
int UltimoGiro(TipoPieza t);
int NumeroVertices(TipoPieza t);
int NumeroAjustes(TipoPieza t);

struct Punto {
  int x = 0;
  int y = 0;
  bool operator==(const Punto&) const = default;
};

// The points of a piece in its own frame before turning, each coordinate
// rounded on its own: the corners first, then, with `conAjuste`, the snap
// points beyond them (the square's edge midpoints, the triangle's point on
// its hypotenuse a/2 right of the middle).
std::vector<Punto> PuntosPropios(TipoPieza t, const MedidasPiezas& m, bool conAjuste);

// A point turned by index k: the angle -k pi/8, its cosine and sine held
// in single precision, each coordinate rounded.
Punto Gira(const Punto& p, int k);

// The points of a piece turned by index k, in its own frame.
std::vector<Punto> PuntosGirados(TipoPieza t, int k, const MedidasPiezas& m, bool conAjuste);

// A model piece's points on a picture of middle (cx, cy), at its centre
// (X, Y), scaled by (sx, sy): round(cx + X sx + x' sx), and the same for y.
std::vector<Punto> ColocaModelo(const std::vector<Punto>& girados, int cx, int cy, int X, int Y, double sx = 1,
                                double sy = 1);
// A construction piece's points: round(cx + X + x'), no scale.
std::vector<Punto> ColocaCampo(const std::vector<Punto>& girados, int cx, int cy, int X, int Y);

}  // namespace zev::parquetry
