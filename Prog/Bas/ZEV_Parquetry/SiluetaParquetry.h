#pragma once

// The parquetry's outline judge, read from the pixels of a picture. The
// corners of the pieces that touch the background are the outline's
// candidate points; two of them are linked when the segment between them
// has different colours on its two sides. The model's outline is traced
// from those links into loops; a construction's outline is followed along
// the model's, point by point in the model's order. Coordinates are twips
// of the picture read (the model picture and the work field have one size
// in the play screen, so their points compare directly).
//
// The working lists hold at most 50 candidates and 10 links a candidate;
// a picture past them gives no outline (the trace) or a wrong answer (the
// following), never a partial one.

#include "PiezasParquetry.h"

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

namespace zev::parquetry {

// The probe radius (the snap distance), the spacing of points and side
// probes, and the limits of the working lists.
inline constexpr int kRadioSondeo = 180;
inline constexpr int kSeparacion = 50;
inline constexpr int kMaximoCandidatos = 50;
inline constexpr int kMaximoEnlaces = 10;
inline constexpr int kMaximoContorno = 50;

struct PuntoContorno {
  int x = 0, y = 0;
  bool plumaArriba = false;  // the first point of a loop
  bool operator==(const PuntoContorno&) const = default;
};
using Contorno = std::vector<PuntoContorno>;

// The colour of the picture at a point in twips.
using LeeColor = std::function<QColor(int x, int y)>;

// The pieces' corners as last drawn, one list a piece in slot order.
using EsquinasPiezas = std::vector<std::vector<Punto>>;

// The candidates in row order and each one's links (indices into them),
// nearest first.
struct Enlaces {
  std::vector<Punto> puntos;
  std::vector<std::vector<int>> enlaces;
};

// Steps A and B: the candidates and their links on a picture; nullopt past
// 50 candidates or 10 links at one point. `lado` is the piece side a.
std::optional<Enlaces> BuscaEnlaces(const EsquinasPiezas& esquinas, const LeeColor& color, const QColor& fondo,
                                    double lado);

// The model's outline traced into loops (pruning, loops, clean-up);
// nullopt when the picture is past the working lists or the outline would
// pass 50 points.
std::optional<Contorno> TrazaContorno(const EsquinasPiezas& esquinas, const LeeColor& color, const QColor& fondo,
                                      double lado);

// An outline scaled about (cx, cy): round(x sx + cx (1 - sx)), likewise y.
Contorno EscalaContorno(const Contorno& c, double sx, double sy, int cx, int cy);
// An outline turned about (cx, cy) by an angle (its cosine and sine held in
// single precision), each coordinate rounded.
Contorno GiraContorno(const Contorno& c, double angulo, int cx, int cy);

struct Sondeo {
  bool correcto = false;
  std::vector<Punto> seguido;  // the construction's points met, in order
};
// The construction's outline followed along the transformed model outline:
// right when every model point is met in order, each within the probe
// radius in x and in y.
Sondeo SondeaContorno(const EsquinasPiezas& esquinas, const LeeColor& color, const QColor& fondo, double lado,
                      const Contorno& modelo);

}  // namespace zev::parquetry
