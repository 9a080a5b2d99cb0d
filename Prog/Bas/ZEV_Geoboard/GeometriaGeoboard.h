#pragma once

// The geoboard's numeric core, in the single precision the program counts
// in: the signed angle between two rays and the point-in-polygon test
// built on it, a polygon's area and perimeter in peg units from its
// vertices in board twips, and Pick's formula as the help panel offers it.

#include "Decimales.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace zev::geoboard {

// pi as the program computes it once: 4 Atn(1) in single precision.
float Pi();

// The z component of the cross product of the vectors from b to a and
// from b to c; and their dot product.
float CrossProductLength(float ax, float ay, float bx, float by, float cx, float cy);
float DotProduct(float ax, float ay, float bx, float by, float cx, float cy);
// The angle of (adjacent, opposite): pi / 2 when |adjacent| < 0.0001,
// else |Atn(o / a)|, taken from pi for a negative adjacent, negative for
// a negative opposite. ATan2(0, 0) is pi / 2 and ATan2(0, a < 0) is +pi.
float ATan2(float opuesto, float adyacente);
// The signed angle at b from the ray towards a to the ray towards c.
float GetAngle(float ax, float ay, float bx, float by, float cx, float cy);

// The sum of the angles the polygon's sides span seen from the point, the
// closing side included; the point is inside when its magnitude is above
// pi (2 pi inside a simple polygon, 0 outside).
float SumaAngulos(float x, float y, const std::vector<QPoint>& vertices);
bool PuntoInterior(float x, float y, const std::vector<QPoint>& vertices);

// The shoelace formula as the program sums it: each term
// (X(i+1) - X(i)) (Y(i) + Y(i+1)) in single precision, rounded to a whole
// number and halved by integer division, the sum's magnitude over the
// peg step squared. Fewer than three vertices give 0.
float AreaPoligono(const std::vector<QPoint>& vertices, double paso);
// The sides' lengths, the closing one included, summed and over the step.
float Perimetro(const std::vector<QPoint>& vertices, double paso);

// Pick's formula on the two boxes' texts, interior and boundary pegs. A
// box whose text is no number is to be emptied and nothing is computed;
// otherwise the result label's text "A = " and I + B / 2 - 1 in the local
// notation.
struct ResultadoPick {
  bool vaciaInterior = false;
  bool vaciaBorde = false;
  std::optional<QString> texto;
};
ResultadoPick CalculaPick(const QString& interior, const QString& borde,
                          const SignosDecimales& signos = SignosActuales());

}  // namespace zev::geoboard
