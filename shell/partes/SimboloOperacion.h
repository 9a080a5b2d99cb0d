#pragma once

// The small symbol of an operation on a 3 x 3 layout that the mental
// rotation exercises show beside their stimulus: nothing for 0º, an arc
// with an arrowhead at its start for the turns of 90º, 180º and -90º, a
// double-headed line for the two reflections. Arcs run counter-clockwise
// from the first angle to the second, angles from 3 o'clock, so the head
// at the start makes them read clockwise for 90º and 180º.

#include <QPointF>

class QPainter;

namespace zev {

// The heads' proportions to the head size q: how far a head's side
// reaches across (ancho, 0.6 in the arrows exercise) and along the arc's
// end (alto, 1.33).
struct FactoresPunta {
  double ancho = 0.6;
  double alto = 1.33;
};

// Draws operation 0..5 centred on c with radius r and head size q, in the
// painter's units, pen and brush (the heads are filled with the pen's
// colour).
void DibujaOperacion(QPainter& p, int operacion, QPointF c, double r, double q, FactoresPunta f = {});

}  // namespace zev
